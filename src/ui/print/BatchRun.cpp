/*
 * Runs a batch print or export of the open document's card, once for each chosen row of the linked
 * data table. Both runs check the table, get rows and options from a hook or the batch dialog, and
 * then either confirm the printer or ask for a target file. The rows then go to the platform's
 * batch printer or exporter, with a progress window that is polled between cards. Outcomes are
 * reported through the module's message box.
 */
#include "ui/print/BatchRun.h"

#include "editing/Editor.h"
#include "platform/Printing.h"
#include "ui/print/Preview.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>

namespace zep {

// The hooks are a function-local static, built on first use and shared by every caller; when a
// hook is empty, the modal window is used instead.
BatchHooks& batchHooks() {
    static BatchHooks hooks;
    return hooks;
}

namespace {

// The table the run takes its rows from; tells the user when there is none.
const DataTable* runTable(Editor& editor, const QString& title) {
    const DataTable* t = editor.merge().table();
    if (!t) {
        editor.module.ask(title,
                          QStringLiteral("연결된 데이터가 없습니다. 먼저 파일 > 데이터 열기…로 "
                                         "상품 목록(CSV 파일)을 연결하십시오."),
                          IconExclamation, ButtonsOK, DefaultFirst);
        return nullptr;
    }
    // An empty table also stops the run here, so the later steps can count on at least one row.
    if (t->rowCount() == 0) {
        editor.module.ask(title,
                          QStringLiteral("데이터에 행이 없습니다. 목록에 상품을 한 줄에 하나씩 "
                                         "적어 저장한 다음 다시 여십시오."),
                          IconExclamation, ButtonsOK, DefaultFirst);
        return nullptr;
    }
    return t;
}

std::optional<BatchChoice> choose(QWidget* parent, const Document& doc, const DataTable& t,
                                  bool forPrint) {
    // A set choose hook replaces the dialog completely; if it returns nothing, the run is
    // cancelled.
    if (batchHooks().choose) return batchHooks().choose(doc, t, forPrint);
    return runBatchDialog(parent, doc, t, forPrint);
}

// A progress window that appears when a run takes a while; its cancel
// button stops the run between cards.
struct RunProgress {
    QProgressDialog dialog;
    RunProgress(QWidget* parent, const QString& title, int total)
        : dialog(QStringLiteral("가격표를 만들고 있습니다…"), QStringLiteral("취소"), 0, total,
                 parent) {
        dialog.setWindowTitle(title);
        dialog.setObjectName(QStringLiteral("frm일괄진행"));
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setMinimumDuration(500);
    }
    BatchProgress progress() {
        // The callbacks capture this, so the RunProgress must outlive the run that calls them;
        // both runs keep it on the stack until the batch call has returned.
        return [this](int done, int total) {
            dialog.setMaximum(total);
            dialog.setValue(done); // a modal progress window handles its events here
        };
    }
    BatchCancel cancel() {
        return [this] { return dialog.wasCanceled(); };
    }
};

} // namespace

bool runBatchPrint(QWidget* parent, Editor& editor) {
    const QString title = QStringLiteral("일괄 인쇄");
    const DataTable* t = runTable(editor, title);
    if (!t) return false;
    const auto c = choose(parent, editor.doc(), *t, true);
    if (!c) return false;
    // The printer is confirmed only after rows are chosen, so cancelling the choice never opens
    // the printer dialog.
    if (!confirmPrinter(parent, editor)) return false;
    RunProgress run(parent, title, static_cast<int>(c->rows.size()));
    QString error;
    const PrintStatus status = printBatch(programPrinter(), editor.doc(), *t, c->rows, c->options,
                                          run.progress(), run.cancel(), &error);
    run.dialog.reset();
    if (status == PrintStatus::Printed) return true;
    if (status == PrintStatus::Cancelled) return false;
    // The run's own error text takes precedence; otherwise the generic message for this status and
    // printer is shown.
    const QString text = error.isEmpty() ? printMessage(status, programPrinter()) : error;
    editor.module.ask(title, text, IconExclamation, ButtonsOK, DefaultFirst);
    return false;
}

bool runBatchExport(QWidget* parent, Editor& editor) {
    const QString title = QStringLiteral("일괄 내보내기");
    const DataTable* t = runTable(editor, title);
    if (!t) return false;
    const auto c = choose(parent, editor.doc(), *t, false);
    if (!c) return false;

    const QFileInfo named(editor.fileName);
    // With no file name, the suggestion is the home folder and a default base name. Otherwise it
    // uses the document's folder and its name without the last suffix, so "/d/shop.card" suggests
    // "/d/shop.pdf".
    const QString folder = editor.fileName.isEmpty() ? QDir::homePath() : named.absolutePath();
    const QString base =
        editor.fileName.isEmpty() ? QStringLiteral("가격표") : named.completeBaseName();
    QString path;
    if (batchHooks().target) {
        path = batchHooks().target(c->png);
    } else if (c->png) {
        path = QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(base + ".png"),
                                            QStringLiteral("PNG 그림 (*.png)"));
    } else {
        path = QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(base + ".pdf"),
                                            QStringLiteral("PDF 문서 (*.pdf)"));
    }
    // An empty path, from a cancelled dialog or from the hook, ends the run without a message.
    if (path.isEmpty()) return false;

    RunProgress run(parent, title, static_cast<int>(c->rows.size()));
    BatchResult r;
    if (c->png) {
        const QFileInfo out(path);
        // For PNG, the chosen name supplies a folder and a prefix: "/d/shop.png" gives the folder
        // "/d" and the prefix "shop-".
        r = exportBatchPng(editor.doc(), *t, c->rows, c->options, out.absolutePath(),
                           out.completeBaseName() + QLatin1Char('-'), run.progress(), run.cancel());
    } else {
        r = exportBatchPdf(editor.doc(), *t, c->rows, c->options, path, run.progress(),
                           run.cancel());
    }
    run.dialog.reset();
    // A cancelled run returns quietly; only failure and success are reported.
    if (r.cancelled) return false;
    if (!r.ok) {
        editor.module.ask(title, r.error, IconExclamation, ButtonsOK, DefaultFirst);
        return false;
    }
    QString text = c->png ? QStringLiteral("가격표 %1장을 PNG 그림 %2개로 내보냈습니다.\n%3")
                                .arg(r.cards)
                                .arg(r.files.size())
                                .arg(QFileInfo(path).absolutePath())
                          : QStringLiteral("가격표 %1장을 %2쪽짜리 PDF로 내보냈습니다.\n%3")
                                .arg(r.cards)
                                .arg(r.pages)
                                .arg(path);
    // Warnings from a successful run are appended below the summary, one per line.
    if (!r.warnings.isEmpty()) text += QStringLiteral("\n\n") + r.warnings.join(QLatin1Char('\n'));
    editor.module.ask(title, text, IconNone, ButtonsOK, DefaultFirst);
    return true;
}

} // namespace zep
