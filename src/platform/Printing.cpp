/*
 * Makes snapshots of pages for preview and print, keeps one program-wide printer, prints a single
 * page or a batch of cards on it, turns the outcome into a message for the user, and holds the
 * preview's zoom rules. Every print sets orientation and full-page mode before the painter begins,
 * because the job starts at QPainter::begin. printBatch lets prepareBatch and paintBatch do the
 * layout and drawing, and only handles pages, cancelling and the result.
 */
#include "platform/Printing.h"

#include "base/Numbers.h"
#include "editing/ZepModule.h"
#include "render/Export.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace zep {

// The progress strip counts n + 1 steps. With n = 0 the total is 1, so the first call already
// shows 1 of 1 and the second call is skipped.
DrawnPage DrawPage(const Document& doc, ZepModule& module) {
    const int n = doc.count();
    module.ShowProgress(kPreviewCaption, n + 1, 1);
    auto page = std::make_shared<const Document>(doc);
    if (n > 0) module.ShowProgress(kPreviewCaption, n + 1, n + 1);
    return page;
}

namespace {
// Stays null until the first programPrinter call. After that, every caller gets the same printer
// and sees the settings the last caller left on it.
QPrinter* gPrinter = nullptr;
}

QPrinter& programPrinter() {
    if (!gPrinter) {
        gPrinter = new QPrinter(QPrinter::HighResolution);
        // Freed with the application: a printer outliving it would reach a
        // print system that is already gone.
        qAddPostRoutine([] {
            delete gPrinter;
            gPrinter = nullptr;
        });
    }
    return *gPrinter;
}

// begin fails → NotStarted; end fails → NotFinished. Drawing uses the printer's resolution so that
// page twips land at true size.
PrintStatus printPage(QPrinter& printer, const Document& page) {
    printer.setPageOrientation(page.page.landscape ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
    printer.setFullPage(true);
    QPainter p;
    if (!p.begin(&printer)) return PrintStatus::NotStarted;
    paintPageAt(p, page, printer.resolution());
    return p.end() ? PrintStatus::Printed : PrintStatus::NotFinished;
}

PrintStatus printBatch(QPrinter& printer, const Document& doc, const DataTable& table,
                       const std::vector<int>& rows, const BatchOptions& options,
                       const BatchProgress& progress, const BatchCancel& cancel, QString* error) {
    Imposition layout;
    const QString why = prepareBatch(doc, table, rows, options, &layout);
    if (!why.isEmpty()) {
        if (error) *error = why;
        return PrintStatus::NotStarted;
    }
    // layout.sheet is in twips and is turned upright (short side first), so the page size is the
    // same for either turn and the orientation carries the turn. For example, 16838 × 11906
    // becomes 11906 × 16838, which is 8.27 × 11.69 inches.
    if (options.perSheet) {
        const QSizeF upright(std::min(layout.sheet.width(), layout.sheet.height()),
                             std::max(layout.sheet.width(), layout.sheet.height()));
        printer.setPageSize(QPageSize(upright / 1440.0, QPageSize::Inch, QString(),
                                      QPageSize::FuzzyOrientationMatch));
        printer.setPageOrientation(layout.landscape ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait);
    } else {
        printer.setPageOrientation(doc.page.landscape ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait);
    }
    printer.setFullPage(true);
    QPainter p;
    if (!p.begin(&printer)) return PrintStatus::NotStarted;
    BatchResult counts;
    const BatchEnd end = paintBatch(
        doc, table, rows, layout, printer.resolution(),
        [&](int sheet) { return sheet == 0 || printer.newPage() ? &p : nullptr; },
        [](int) { return true; }, progress, cancel, &counts);
    // Abort comes before end so the spooled job is dropped rather than finished. The result is
    // Cancelled whatever end returns.
    if (end == BatchEnd::Cancelled) {
        printer.abort();
        p.end();
        return PrintStatus::Cancelled;
    }
    const bool ended = p.end();
    // Printed requires both that every card was painted and that the painter ended cleanly.
    return end == BatchEnd::Done && ended ? PrintStatus::Printed : PrintStatus::NotFinished;
}

bool canPrint(const QPrinter& printer, const QStringList& printerNames) {
    return !printerNames.isEmpty() || !printer.outputFileName().isEmpty();
}

QString printMessage(PrintStatus status, const QPrinter& printer) {
    // A file the printer was pointed at is named in preference to the queue name.
    const QString where =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    switch (status) {
    case PrintStatus::Printed:
        return {};
    case PrintStatus::NotStarted:
        return QStringLiteral("인쇄를 시작할 수 없습니다. 프린터 '%1'을(를) 확인하십시오.")
            .arg(where);
    case PrintStatus::NotFinished:
        return QStringLiteral("인쇄를 마치지 못했습니다. 프린터 '%1'을(를) 확인하십시오.")
            .arg(where);
    case PrintStatus::Cancelled:
        return QStringLiteral("인쇄를 취소했습니다. 이미 프린터로 보낸 장은 프린터에서 "
                              "확인하십시오.");
    }
    return {};
}

bool PrintDrawnPage(ZepModule& module, QPrinter& printer, const Document& page) {
    // The busy pointer is scoped to the print alone, so it is back to normal before the message
    // box opens.
    PrintStatus s;
    {
        BusyPointer busy;
        s = printPage(printer, page);
    }
    if (s == PrintStatus::Printed) return true;
    module.ask(kPrintTitle, printMessage(s, printer), IconExclamation, ButtonsOK, DefaultFirst);
    return false;
}

QStringList previewZoomModeItems() {
    return {QStringLiteral("0.Percentage"), QStringLiteral("3.WholePage"),
            QStringLiteral("4.PageWidth"), QStringLiteral("5.Stretch")};
}

QStringList previewPercentItems() {
    return {QStringLiteral("25"),  QStringLiteral("50"),  QStringLiteral("75"),
            QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200")};
}

QString previewZoomText(double zoom) {
    return QString::number(zoom, 'g', 10);
}

std::optional<double> zoomForTypedPercent(const QString& text, double lastZoom) {
    const double v = leadingNumber(text);
    // Equal to lastZoom gives nothing, so retyping the current zoom does not apply it again.
    if (v > 10 && v != lastZoom) return v;
    return std::nullopt;
}

std::optional<double> zoomForChosenPercent(const QString& text, double lastZoom) {
    const double v = leadingNumber(text);
    // Zero or less is nothing a page can be shown at.
    if (v > 0 && v != lastZoom) return v;
    return std::nullopt;
}

QString percentAfterZoomButton(int button, const QString& boxText) {
    const double v = leadingNumber(boxText);
    if (button == 0) return wholeText(fix(v) + 10);
    // The test uses the unrounded value: a box of "20" or "18" gives "10".
    return v - 10 > 10 ? wholeText(fix(v) - 10) : QStringLiteral("10");
}

FitZoom fitPreviewZoom(int mode, QSizeF pageTwips, QSizeF available, double dpi) {
    // An empty page or a zero dpi gives the default 100 %.
    if (pageTwips.width() <= 0 || pageTwips.height() <= 0 || dpi <= 0) return {};
    // Pixels of the page at 100 %.
    const double w = pageTwips.width() * dpi / 1440.0, h = pageTwips.height() * dpi / 1440.0;
    auto floor10 = [](double z) {
        // The 1e-9 keeps a tenth that floating point computes just under its value (74.99999…)
        // from dropping to 74.9.
        return std::clamp(std::floor(z * 10 + 1e-9) / 10, kMinPreviewZoom, kMaxPreviewZoom);
    };
    // Example: an 11906-twip page at 96 dpi is 793.7 px wide. In 600 px that is 75.59 %, floored
    // to 75.5. A zero-sized area is treated as 1 px so the zoom stays positive.
    const double zx = floor10(100 * std::max(available.width(), 1.0) / w);
    const double zy = floor10(100 * std::max(available.height(), 1.0) / h);
    switch (mode) {
    case ZoomWholePage:
        return {std::min(zx, zy), std::min(zx, zy)};
    case ZoomPageWidth:
        return {zx, zx};
    case ZoomStretch:
        return {zx, zy};
    // ZoomPercentage and unknown modes fit nothing and return 100 %.
    default:
        return {};
    }
}

} // namespace zep
