/*
 * Holds the printing entry points and the hooks they work through. printHooks starts out with real
 * Qt print dialogs and the system printer list, and tests may replace them. confirmPrinter checks
 * for a usable printer and runs the setup hook. PrintDocument then draws the shown page under a
 * busy pointer and prints it on the program's printer. ShowPreview replaces any open preview
 * window with a new one.
 */
#include "ui/print/Preview.h"

#include "editing/Editor.h"
#include "platform/Printing.h"
#include "ui/print/PreviewWindow.h"

#include <QApplication>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace zep {

namespace {

bool runPrintDialog(QWidget* parent, QPrinter& printer, const QString& title) {
    QPrintDialog dlg(&printer, parent);
    dlg.setWindowTitle(title);
    dlg.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dlg.exec() == QDialog::Accepted;
}

PrintHooks defaultHooks() {
    PrintHooks h;
    h.printerSetup = [](QWidget* parent, Editor& editor, QPrinter& printer) {
        // Offer the page's own paper, upright; its orientation decides at print.
        const PageSetup& d = editor.doc().page;
        if (d.width > 0 && d.height > 0) {
            // A twip is 1/20 point, so a page of 12000 by 16000 twips becomes 600 by 800 points,
            // with the smaller side as the width.
            const QSizeF upright(std::min(d.width, d.height) / 20.0,
                                 std::max(d.width, d.height) / 20.0);
            printer.setPageSize(
                QPageSize(upright, QPageSize::Point, QString(), QPageSize::FuzzyMatch));
            printer.setPageOrientation(d.landscape ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
        }
        return runPrintDialog(parent, printer, kPrintTitle);
    };
    h.systemPrinterDialog = [](QWidget* parent, QPrinter& printer) {
        return runPrintDialog(parent, printer, QStringLiteral("프린터설정"));
    };
    h.printerNames = [] { return QPrinterInfo::availablePrinterNames(); };
    return h;
}

} // namespace

PrintHooks& printHooks() {
    static PrintHooks hooks = defaultHooks();
    return hooks;
}

PreviewWindow* ShowPreview(QWidget* parent, Editor& editor) {
    BusyPointer busy;
    const QString name = QStringLiteral("frm미리보기");
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Any window still carrying the preview's name is hidden and deleted later, so only the
        // new window remains.
        if (w->objectName().trimmed() != name) continue;
        w->setObjectName(QString()); // gone for the next search already
        w->hide();
        w->deleteLater();
    }
    auto* window = new PreviewWindow(editor, DrawPage(editor.shown(), editor.module), parent);
    window->showMaximized();
    return window;
}

bool confirmPrinter(QWidget* parent, Editor& editor) {
    QPrinter& printer = programPrinter();
    const QStringList names =
        printHooks().printerNames ? printHooks().printerNames() : QStringList();
    // Without a usable printer, the user is told and the setup hook never runs.
    if (!canPrint(printer, names)) {
        editor.module.ask(kPrintTitle, kNoPrinterMessage, IconExclamation, ButtonsOK, DefaultFirst);
        return false;
    }
    // The flag reads as cancelled while the setup runs, and it stays so unless the hook exists and
    // returns true.
    editor.module.gPrintCancelled = true;
    const bool ok = printHooks().printerSetup && printHooks().printerSetup(parent, editor, printer);
    editor.module.gPrintCancelled = !ok;
    return ok;
}

bool PrintDocument(QWidget* parent, Editor& editor) {
    if (!confirmPrinter(parent, editor)) return false;
    DrawnPage page;
    {
        BusyPointer busy;
        // The busy pointer is scoped to the drawing alone and is released before printing.
        page = DrawPage(editor.shown(), editor.module);
    }
    return PrintDrawnPage(editor.module, programPrinter(), *page);
}

} // namespace zep
