/*
 * Holds the page-setup dialog's state as text: a paper entry, an orientation, two size strings and
 * four margin strings, each a number followed by mm. openPageSetup fills the state from a page.
 * chooseEntry, chooseOrientation and leaveBoxText keep it current as the user edits.
 * confirmPageSetup checks the state and turns it back into a PageSetup, converting millimetres to
 * twips with kTwipsPerMm.
 */
#include "editing/PageSetupLogic.h"

#include "base/Numbers.h"
#include "base/Units.h"
#include "editing/ZepModule.h"
#include "model/Page.h"
#include "model/PaperSizes.h"

#include <algorithm>
#include <cmath>

namespace zep {

QString PageSetupState::entryText() const {
    return entry >= 0 && entry < entries.size() ? entries[entry] : QString();
}

QString plainNumber(double v) {
    if (!std::isfinite(v) || v == 0) return QStringLiteral("0");
    const double a = std::abs(v);
    // Keeps 15 significant digits: 1234.5 has four digits before the point, so eleven decimals are
    // printed and the trailing zeros are then stripped, giving 1234.5.
    const int before = a >= 1 ? static_cast<int>(std::floor(std::log10(a))) + 1 : 0;
    QString t = QString::number(v, 'f', std::clamp(15 - before, 0, 15));
    if (t.contains('.')) {
        while (t.endsWith('0'))
            t.chop(1);
        if (t.endsWith('.')) t.chop(1);
    }
    // A tiny negative such as -1e-16 prints as -0.000000000000000, strips to -0 and becomes 0
    // here.
    if (t == QStringLiteral("-0")) t = QStringLiteral("0");
    return t;
}

QString mmText(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding is half to even at the given decimals: 25.25 to one decimal gives 252.5, which
    // rounds to 252 and shows as 25.2mm.
    return plainNumber(roundHalfEven(v * scale) / scale) + QStringLiteral("mm");
}

namespace {

// The number after the first occurrence of marker in text.
double numberAfter(const QString& text, QChar marker) {
    const int at = text.indexOf(marker);
    return at < 0 ? 0.0 : leadingNumber(text.mid(at + 1));
}

} // namespace

PageSetupState openPageSetup(const PageSetup& page) {
    PageSetupState s;
    s.entries = PaperSizeTable::listEntries();
    const double w = page.width / kTwipsPerMm;
    const double h = page.height / kTwipsPerMm;
    const QString code = PaperSizeTable::recognise(w, h, page.landscape);
    // Orientation is set before the entry so that chooseEntry writes the listed size the right way
    // round.
    chooseOrientation(s, page.landscape ? 1 : 0);
    int found = -1;
    for (int i = 0; i < s.entries.size(); ++i)
        if (s.entries[i].left(2) == code) {
            found = i;
            break;
        }
    if (found >= 0) chooseEntry(s, found);
    // An unmatched size, or one recognised as custom, selects the custom entry and shows the
    // page's own size to two decimals.
    if (found < 0 || code == kCustomPaperCode) {
        chooseEntry(s, static_cast<int>(s.entries.indexOf(kCustomPaperEntry)));
        s.size[0] = mmText(w, 2);
        s.size[1] = mmText(h, 2);
    }
    s.margin[0] = mmText(page.marginTop / kTwipsPerMm, 1);
    s.margin[1] = mmText(page.marginBottom / kTwipsPerMm, 1);
    s.margin[2] = mmText(page.marginLeft / kTwipsPerMm, 1);
    s.margin[3] = mmText(page.marginRight / kTwipsPerMm, 1);
    return s;
}

void chooseEntry(PageSetupState& s, int entry) {
    if (entry < 0 || entry >= s.entries.size()) {
        s.entry = -1;
        return;
    }
    s.entry = entry;
    const QString text = s.entries[entry];
    // Entries starting with CS open the size boxes and keep whatever the boxes hold.
    if (text.startsWith(QStringLiteral("CS"))) {
        s.sizeEnabled = true;
        return;
    }
    s.sizeEnabled = false;
    // A listed entry gives its width as the number after its first '(' and its height as the
    // number after its first 'X'; landscape swaps them.
    const QString a = plainNumber(numberAfter(text, '(')) + QStringLiteral("mm");
    const QString b = plainNumber(numberAfter(text, 'X')) + QStringLiteral("mm");
    if (s.orientation == 1) {
        s.size[0] = b;
        s.size[1] = a;
    } else {
        s.size[0] = a;
        s.size[1] = b;
    }
}

void chooseOrientation(PageSetupState& s, int option) {
    if (option != 0 && option != 1) return;
    if (option == s.orientation) return;
    s.orientation = option;
    const QString oldWidth = s.size[0];
    s.size[0] = s.size[1];
    // The old width becomes the height, normalised through plainNumber.
    s.size[1] = plainNumber(leadingNumber(oldWidth)) + QStringLiteral("mm");
}

QString leaveBoxText(const QString& text) {
    return plainNumber(leadingNumber(text)) + QStringLiteral("mm");
}

bool pageSizeRefused(const PageSetupState& s) {
    return s.custom() && (leadingNumber(s.size[0]) * kTwipsPerMm > kMaxPaperTwips ||
                          leadingNumber(s.size[1]) * kTwipsPerMm > kMaxPaperTwips);
}

namespace {

// The page the state describes.
PageSetup pageOf(const PageSetupState& s, PageSetup page) {
    page.marginTop = static_cast<float>(leadingNumber(s.margin[0]) * kTwipsPerMm);
    page.marginBottom = static_cast<float>(leadingNumber(s.margin[1]) * kTwipsPerMm);
    page.marginLeft = static_cast<float>(leadingNumber(s.margin[2]) * kTwipsPerMm);
    page.marginRight = static_cast<float>(leadingNumber(s.margin[3]) * kTwipsPerMm);
    // Single precision, as the file keeps the paper.
    ApplyPageSize(page, static_cast<float>(leadingNumber(s.size[0])),
                  static_cast<float>(leadingNumber(s.size[1])));
    if (s.orientation == 1) page.landscape = true;
    return page;
}

} // namespace

QString pageSetupRefusal(const PageSetupState& s) {
    const double w = leadingNumber(s.size[0]), h = leadingNumber(s.size[1]);
    // Written as "not at least" so a NaN is refused too.
    if (!(w >= kMinPaperMm && h >= kMinPaperMm)) return kPaperTooSmall;
    // Margins are checked on a default page built from the state alone, so each pair's sum must
    // stay below the page's width or height.
    const PageSetup page = pageOf(s, {});
    if (!(page.marginLeft + page.marginRight < page.width &&
          page.marginTop + page.marginBottom < page.height))
        return kNoPrintableArea;
    return {};
}

std::optional<PageSetup> confirmPageSetup(const PageSetupState& s, const PageSetup& current,
                                          ZepModule& module) {
    // The size limit is checked first, and its message offers OK and Cancel; either way nothing is
    // returned.
    if (pageSizeRefused(s)) {
        module.ask(kPageSetupTitle, kCannotEditSize, IconNone, ButtonsOKCancel, DefaultFirst);
        return std::nullopt;
    }
    if (const QString why = pageSetupRefusal(s); !why.isEmpty()) {
        module.ask(kPageSetupTitle, why, IconExclamation, ButtonsOK, DefaultFirst);
        return std::nullopt;
    }
    // The result starts from the current page, so fields that pageOf does not set carry over.
    return pageOf(s, current);
}

} // namespace zep
