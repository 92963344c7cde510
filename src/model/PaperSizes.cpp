/*
 * Holds a fixed table of named paper sizes in millimetres, short side first, and matches sizes
 * against it. Only listed entries appear in the size list, where they are found again by their
 * exact list text. A size is recognised by comparing its long and short sides within
 * kPaperTolerance, so orientation does not matter. Paper codes are also turned into Qt page sizes
 * for printing.
 */
#include "model/PaperSizes.h"

#include "base/Units.h"

#include <QPageSize>
#include <cmath>

namespace zep {

// Short side as width and long side as height, which is the portrait shape.
QSizeF PaperSize::uprightTwips() const {
    return QSizeF(shortMm * kTwipsPerMm, longMm * kTwipsPerMm);
}

const std::vector<PaperSize>& PaperSizeTable::named() {
    // A0 to A2 are recognised but not listed, and have paper code 0.
    static const std::vector<PaperSize> table = {
        {QStringLiteral("A0"), 840, 1188, false, 0},
        {QStringLiteral("A1"), 594, 840, false, 0},
        {QStringLiteral("A2"), 420, 594, false, 0},
        {QStringLiteral("A3"), 297, 420, true, PaperA3},
        {QStringLiteral("A4"), 210, 297, true, PaperA4},
        {QStringLiteral("A5"), 148, 210, true, PaperA5},
        {QStringLiteral("B4"), 257, 364, true, PaperB4},
        {QStringLiteral("B5"), 182, 257, true, PaperB5},
    };
    return table;
}

const PaperSize* PaperSizeTable::find(const QString& code) {
    for (const PaperSize& s : named())
        if (s.code == code) return &s;
    return nullptr;
}

QString PaperSizeTable::listText(const PaperSize& s) {
    return s.code + QStringLiteral(" (") + QString::number(s.shortMm) + QStringLiteral("X") +
           QString::number(s.longMm) + QStringLiteral("mm)");
}

QStringList PaperSizeTable::listEntries() {
    QStringList entries;
    for (const PaperSize& s : named())
        if (s.listed) entries << listText(s);
    entries << kCustomPaperEntry;
    return entries;
}

// The first entry whose long side matches decides: a landscape A4 of w=297, h=210 gives L=297 and
// S=210, skips A3 (long side 420) and matches A4 on both sides.
QString PaperSizeTable::recognise(double w, double h, bool landscape) {
    const double L = landscape ? w : h;
    const double S = landscape ? h : w;
    for (const PaperSize& s : named()) {
        if (std::abs(s.longMm - L) <= kPaperTolerance) {
            // When the long side matches but the short side does not, the size is custom; later
            // entries are not tried.
            return std::abs(s.shortMm - S) <= kPaperTolerance ? s.code : kCustomPaperCode;
        }
    }
    return kCustomPaperCode;
}

QString PaperSizeTable::recogniseTwips(double wt, double ht, bool landscape) {
    return recognise(wt / kTwipsPerMm, ht / kTwipsPerMm, landscape);
}

int PaperSizeTable::paperCodeOfEntry(const QString& text) {
    if (text == kCustomPaperEntry) return PaperUser;
    for (const PaperSize& s : named())
        if (s.listed && listText(s) == text) return s.paperCode;
    // Unknown text gets 0, the same code as the unlisted sizes.
    return 0;
}

QPageSize PaperSizeTable::pageSizeOfCode(int code) {
    switch (code) {
    case PaperA3:
        return QPageSize(QPageSize::A3);
    case PaperA4:
        return QPageSize(QPageSize::A4);
    case PaperA5:
        return QPageSize(QPageSize::A5);
    case PaperB4:
        // B4 and B5 are the JIS sizes, whose 257 × 364 and 182 × 257 mm match the table.
        return QPageSize(QPageSize::JisB4);
    case PaperB5:
        return QPageSize(QPageSize::JisB5);
    default:
        // Any other code gets a default-constructed QPageSize, which is invalid.
        return QPageSize();
    }
}

} // namespace zep
