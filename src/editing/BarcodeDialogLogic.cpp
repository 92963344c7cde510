/*
 * Carries a barcode object's settings to the dialog's choice and back, and gives each symbology a
 * default size in twips for a barcode placed by a click.
 */
#include "editing/BarcodeDialogLogic.h"

#include "base/Units.h"

namespace zep {

BarcodeChoice barcodeChoiceFrom(const BarcodeObject& b) {
    BarcodeChoice c;
    c.symbology = b.symbology;
    c.data = b.data;
    c.showText = b.showText;
    c.colour = b.colour;
    return c;
}

BarcodeObject applyBarcodeChoice(BarcodeObject b, const BarcodeChoice& choice) {
    b.symbology = choice.symbology;
    b.data = choice.data;
    b.showText = choice.showText;
    // Masked to the low 24 bits, so nothing above the RGB value is kept.
    b.colour = choice.colour & 0xFFFFFF;
    return b;
}

QSizeF defaultBarcodeSize(int symbology) {
    switch (symbology) {
    case BarcodeEan8:
        // 27 mm is 27 * 56.7 = 1530.9 twips. Any symbology not listed gets the 38 x 26 mm size.
        return {27 * kTwipsPerMm, 21 * kTwipsPerMm};
    case BarcodeCode128:
        return {50 * kTwipsPerMm, 20 * kTwipsPerMm};
    case BarcodeQr:
        return {25 * kTwipsPerMm, 25 * kTwipsPerMm};
    default:
        return {38 * kTwipsPerMm, 26 * kTwipsPerMm};
    }
}

} // namespace zep
