/*
 * Turns the run-wide print settings into Qt page sizes and printer state, and holds the rules of
 * the printer setup dialog apart from any widgets. openPrinterSetup builds a PrinterSetupState
 * from the page setup and current settings. choosePaper, the number-box helpers and
 * printSizeRefused then keep that state as the user edits it. confirmPrinterSetup checks the state
 * and writes it back into the shared PrintSettings only when every check passes.
 * applyPrintSettings later copies those settings onto a QPrinter.
 */
#include "platform/PrinterSetupLogic.h"

#include "base/Numbers.h"
#include "base/Units.h"
#include "editing/PageSetupLogic.h"
#include "editing/ZepModule.h"
#include "model/Document.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace zep {

// ---------------------------------------------------------------- settings

QPageSize PrintSettings::pageSize() const {
    if (paperCode != PaperUser) return PaperSizeTable::pageSizeOfCode(paperCode);
    // A custom paper with a side of zero or less yields an invalid size, which makes
    // applyPrintSettings return false and confirmPrinterSetup fail.
    if (customWidthTwips <= 0 || customHeightTwips <= 0) return QPageSize();
    // Twips are 1/20 point.
    return QPageSize(QSizeF(customWidthTwips / 20.0, customHeightTwips / 20.0), QPageSize::Point,
                     QString(), QPageSize::ExactMatch);
}

QString effectivePrinterName(const PrintSettings& s) {
    // A named printer is used only while the system still lists it; otherwise the default is
    // returned, which may itself be empty.
    if (!s.printerName.isEmpty() && QPrinterInfo::availablePrinterNames().contains(s.printerName))
        return s.printerName;
    return QPrinterInfo::defaultPrinterName();
}

bool applyPrintSettings(QPrinter& printer, const PrintSettings& s) {
    const QString name = effectivePrinterName(s);
    // An empty name leaves the printer's current choice untouched, and an unchanged name is not
    // set again.
    if (!name.isEmpty() && printer.printerName() != name) printer.setPrinterName(name);
    printer.setCopyCount(s.copies > 0 ? s.copies : 1);
    printer.setPageOrientation(s.pageOrientation());
    const QPageSize size = s.pageSize();
    // The && skips setPageSize for an invalid size, but the printer, copies and orientation above
    // are already written.
    return size.isValid() && printer.setPageSize(size);
}

// ---------------------------------------------------------------- dialog rules

PrinterSetupState openPrinterSetup(const PageSetup& page, const QString& appPath,
                                   const PrintSettings& printer) {
    PrinterSetupState s;
    s.programPath = appPath;
    if (!s.programPath.endsWith('/')) s.programPath += '/';
    if (page.landscape) {
        s.orientationCaption = QStringLiteral("가로");
        s.orientationPicture = s.programPath + QStringLiteral("커서/landscap.ico");
        s.orientation = OrientationLandscape;
    } else {
        s.orientationCaption = QStringLiteral("세로");
        s.orientationPicture = s.programPath + QStringLiteral("커서/portrait.ico");
        s.orientation = OrientationPortrait;
    }
    s.entries = PaperSizeTable::listEntries();
    // Each entry is matched by its first two characters against the code recogniseTwips returns.
    const QString code = PaperSizeTable::recogniseTwips(page.width, page.height, page.landscape);
    int found = -1;
    for (int i = 0; i < s.entries.size(); ++i)
        if (s.entries[i].left(2) == code) {
            found = i;
            break;
        }
    // When no entry matches, the last entry is chosen.
    choosePaper(s, found >= 0 ? found : static_cast<int>(s.entries.size()) - 1);
    s.copies = printer.copies > 0 ? QString::number(printer.copies) : QStringLiteral("1");
    return s;
}

namespace {
double numberAfter(const QString& text, QChar marker) {
    const int at = text.indexOf(marker);
    return at < 0 ? 0.0 : leadingNumber(text.mid(at + 1));
}
} // namespace

void choosePaper(PrinterSetupState& s, int entry) {
    // Out-of-range indexes are ignored, leaving the state unchanged.
    if (entry < 0 || entry >= s.entries.size()) return;
    s.entry = entry;
    s.paperText = s.entries[entry];
    // Entries starting with "CS" let the user type the size, so the size boxes keep their text.
    if (s.paperText.startsWith(QStringLiteral("CS"))) {
        s.sizeEnabled = true;
        return;
    }
    s.sizeEnabled = false;
    // The width is read after the first '(' and the height after the first uppercase 'X'; a
    // missing marker gives 0.
    s.size[0] = plainNumber(numberAfter(s.paperText, '('));
    s.size[1] = plainNumber(numberAfter(s.paperText, 'X'));
}

bool numberBoxAccepts(QChar c, bool sizeBox) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return true;
    // 8 and 9 are backspace and tab, so editing keys pass.
    if (u == '.' || u == 8 || u == 9) return true;
    return sizeBox && u == 'n';
}

std::optional<QString> numberBoxChanged(const QString& text) {
    // Text whose leading number is not positive, such as "" or "0", is replaced by "1".
    if (leadingNumber(text) > 0) return std::nullopt;
    return QStringLiteral("1");
}

std::optional<QString> stepNumberBox(const QString& text, int delta, int maxLength) {
    const double v = leadingNumber(text);
    if (delta < 0) {
        // A step down is refused when it would reach 0, so "1" stays "1".
        if (v - 1 > 0) return plainNumber(v - 1);
        return std::nullopt;
    }
    const QString up = plainNumber(v + 1);
    // A step up is refused when the new text would be longer than maxLength.
    if (up.size() <= maxLength) return up;
    return std::nullopt;
}

bool printSizeRefused(const PrinterSetupState& s) {
    return s.paperText.startsWith(QStringLiteral("CS")) &&
           (leadingNumber(s.size[0]) * kTwipsPerMm > kMaxPaperTwips ||
            leadingNumber(s.size[1]) * kTwipsPerMm > kMaxPaperTwips);
}

PrinterSetupResult confirmPrinterSetup(PrinterSetupState& s, ZepModule& module,
                                       PrintSettings& settings,
                                       const std::function<bool(const PrintSettings&)>& accepts) {
    // The size check comes first and shows its message; nothing in the state or settings changes.
    if (printSizeRefused(s)) {
        module.ask(kPageSetupTitle, kCannotPrintSize, IconNone, ButtonsOKCancel, DefaultFirst);
        return PrinterSetupResult::Refused;
    }
    const int code = PaperSizeTable::paperCodeOfEntry(s.paperText);
    if (code == 0) return PrinterSetupResult::Failed;
    // Changes go into a copy, so any failure below leaves settings as they were.
    PrintSettings next = settings;
    next.paperCode = code;
    if (code == PaperUser) {
        next.customWidthTwips =
            static_cast<int>(roundHalfEven(leadingNumber(s.size[0]) * kTwipsPerMm));
        next.customHeightTwips =
            static_cast<int>(roundHalfEven(leadingNumber(s.size[1]) * kTwipsPerMm));
    }
    if (!next.pageSize().isValid()) return PrinterSetupResult::Failed;
    if (accepts && !accepts(next)) return PrinterSetupResult::Failed;
    // The box holds at most four characters; a pasted text is kept in range.
    next.copies = static_cast<int>(std::clamp(roundHalfEven(leadingNumber(s.copies)), 1.0, 9999.0));
    next.orientation = s.orientation;
    // The state and the shared settings change only here, after every check has passed.
    s.paperCode = code;
    settings = next;
    module.gPrintCancelled = false;
    return PrinterSetupResult::Accepted;
}

} // namespace zep
