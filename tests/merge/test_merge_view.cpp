#include "canvas/WindowDriver.h"
#include "model/Geometry.h"
#include "model/Page.h"
#include "model/TextLayout.h"
#include "model/ZepFile.h"
#include "ui/print/BatchRun.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zep;
using zep::test::WindowDriver;

namespace {

QString writeCsv(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("prices.csv"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

const QString& captionOf(const Document& d, ObjectId id) {
    return d.find(id)->as<TextObject>()->caption;
}

} // namespace

// The page shows the chosen row while the document keeps its fields; opening
// the data is one step, and the row chooser steps through the rows.
TEST(MergeView, ThePageShowsTheRowTheDocumentKeepsTheFields) {
    WindowDriver w(100);
    QTemporaryDir dir;
    const QString csv = writeCsv(dir, "상품명,가격\r\n사과,9900\r\n배,12000\r\n딸기,5500\r\n");
    Document d = w.doc();
    TextObject t;
    t.caption = QStringLiteral("{상품명} {가격:#,##0}원");
    t.left = 1500, t.top = 1500;
    const ObjectId id = d.add(t);
    TextObject v = t;
    v.vertical = true;
    v.caption = verticalCaption(QStringLiteral("{상품명}"));
    v.left = 6000;
    const ObjectId vid = d.add(v);
    w.ed().replaceDocument(d);

    w.win->fileDialogOverride = [&](bool, const QString&) { return csv; };
    w.win->action(QStringLiteral("mnu데이터열기"))->trigger();
    EXPECT_EQ(w.doc().dataFile, csv);
    EXPECT_EQ(w.ed().undoStack().count(), 1);
    EXPECT_TRUE(w.ed().isModified());
    EXPECT_EQ(captionOf(w.doc(), id), t.caption);
    EXPECT_EQ(captionOf(w.ed().shown(), id), QStringLiteral("사과 9,900원"));
    EXPECT_EQ(captionOf(w.ed().shown(), vid), verticalCaption(QStringLiteral("사과")));

    auto* chooser = w.win->findChild<QToolBar*>(QStringLiteral("tlb행선택"));
    ASSERT_TRUE(chooser);
    auto* next = chooser->findChild<QToolButton*>(QStringLiteral("cmd다음행"));
    auto* last = chooser->findChild<QToolButton*>(QStringLiteral("cmd마지막행"));
    auto* number = chooser->findChild<QSpinBox*>(QStringLiteral("txt행번호"));
    ASSERT_TRUE(next && last && number);
    next->click();
    EXPECT_EQ(captionOf(w.ed().shown(), id), QStringLiteral("배 12,000원"));
    EXPECT_EQ(number->value(), 2);
    last->click();
    EXPECT_EQ(captionOf(w.ed().shown(), id), QStringLiteral("딸기 5,500원"));
    EXPECT_FALSE(next->isEnabled());
    number->setValue(1);
    EXPECT_EQ(captionOf(w.ed().shown(), id), QStringLiteral("사과 9,900원"));
    // Showing a row is no edit.
    EXPECT_EQ(w.ed().undoStack().count(), 1);

    // A click on the filled-in text's far end selects it: hit-testing uses
    // what is shown, which is wider than the field.
    const QRectF shownBox = boundsAt(w.ed().shown().find(id)->data, w.ed().z());
    const QRectF typedBox = boundsAt(w.doc().find(id)->data, w.ed().z());
    ASSERT_NE(shownBox, typedBox);
    w.ed().deselect();
    w.ed().selectAt(QPointF(shownBox.right() - 20, shownBox.center().y()));
    EXPECT_EQ(w.ed().selection(), id);

    // Saved: the fields as typed and the data file's key.
    const QByteArray bytes = w.saved();
    EXPECT_TRUE(bytes.contains("DataFile="));
    EXPECT_FALSE(bytes.contains(QStringLiteral("사과").toLocal8Bit()));

    // Undo unlinks the data: the page shows the fields again.
    w.ed().undoStack().undo();
    EXPECT_TRUE(w.doc().dataFile.isEmpty());
    EXPECT_FALSE(w.ed().merge().active());
    EXPECT_EQ(captionOf(w.ed().shown(), id), t.caption);
    w.ed().undoStack().redo();
    EXPECT_EQ(captionOf(w.ed().shown(), id), QStringLiteral("사과 9,900원"));
}

// A document whose data file is gone opens all the same, naming the file; a
// field with no such column is drawn as typed and named once.
TEST(MergeView, MissingDataAndUnknownFieldsAreToldAndTheDocumentOpens) {
    WindowDriver w(100);
    QTemporaryDir dir;
    Document d = w.doc();
    TextObject t;
    t.caption = QStringLiteral("{품목} {가격}");
    const ObjectId id = d.add(t);
    d.dataFile = dir.filePath(QStringLiteral("gone.csv"));
    w.prompts.clear();
    w.ed().replaceDocument(d);
    ASSERT_EQ(w.prompts.size(), 1);
    EXPECT_TRUE(w.prompts[0].contains(QStringLiteral("gone.csv")));
    EXPECT_EQ(w.doc().count(), 1);
    EXPECT_FALSE(w.ed().merge().active());

    const QString csv = writeCsv(dir, "상품명,가격\r\n사과,9900\r\n배,12000\r\n");
    w.prompts.clear();
    ASSERT_TRUE(w.ed().openDataFile(csv));
    EXPECT_EQ(captionOf(w.ed().shown(), id), QStringLiteral("{품목} 9900"));
    ASSERT_EQ(w.prompts.size(), 1);
    EXPECT_TRUE(w.prompts[0].contains(QStringLiteral("품목")));
    w.ed().showRow(1);
    EXPECT_EQ(w.prompts.size(), 1) << "told once per name";
}

// 파일 > 일괄 내보내기… through its dialog's boxes: the rows typed, four to a
// sheet, into one PDF; without data the user is told what to do first.
TEST(MergeView, BatchExportFromTheMenuWritesTheChosenRows) {
    WindowDriver w(100);
    QTemporaryDir dir;
    QAction* run = w.win->action(QStringLiteral("mnu일괄내보내기"));
    ASSERT_TRUE(run);
    w.prompts.clear();
    run->trigger();
    ASSERT_EQ(w.prompts.size(), 1);
    EXPECT_TRUE(w.prompts[0].contains(QStringLiteral("데이터 열기")));

    QByteArray csv = "상품명,가격\r\n";
    for (int i = 1; i <= 9; ++i)
        csv += QStringLiteral("상품%1,%2\r\n").arg(i).arg(i * 100).toUtf8();
    ASSERT_TRUE(w.ed().openDataFile(writeCsv(dir, csv)));
    Document d = w.doc();
    ApplyPageSize(d.page, 105, 148); // A6: four to an A4 sheet
    TextObject t;
    t.caption = QStringLiteral("{상품명}");
    d.add(t);
    w.ed().replaceDocument(d);

    std::optional<BatchChoice> picked;
    QString summary;
    batchHooks().choose = [&](const Document& doc, const DataTable& table, bool forPrint) {
        BatchDialog dlg(doc, table, forPrint);
        auto* range = dlg.findChild<QLineEdit*>(QStringLiteral("txt행범위"));
        range->setText(QStringLiteral("2-x"));
        dlg.findChild<QRadioButton*>(QStringLiteral("opt행범위"))->setChecked(true);
        QString error;
        EXPECT_FALSE(dlg.choice(&error));
        EXPECT_TRUE(error.contains(QStringLiteral("2-x"))) << error.toStdString();
        range->setText(QStringLiteral("2-7"));
        dlg.findChild<QRadioButton*>(QStringLiteral("opt한장에여러개"))->setChecked(true);
        summary = dlg.findChild<QLabel*>(QStringLiteral("lbl요약"))->text();
        picked = dlg.choice();
        return picked;
    };
    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    batchHooks().target = [&](bool png) { return png ? QString() : pdf; };
    w.prompts.clear();
    run->trigger();
    batchHooks() = BatchHooks{};
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->rows, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(summary.contains(QStringLiteral("한 장에 4개"))) << summary.toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    ASSERT_EQ(w.prompts.size(), 1);
    EXPECT_TRUE(w.prompts[0].contains(QStringLiteral("2쪽"))) << w.prompts[0].toStdString();
}
