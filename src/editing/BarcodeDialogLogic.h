#pragma once
// The rules of the barcode dialog and tool without their widgets: what the
// dialog starts from, what OK makes of the object and the box a click
// without a drag gets.
#include "editing/DialogValues.h"
#include "model/Objects.h"

#include <QSizeF>

namespace zep {

BarcodeChoice barcodeChoiceFrom(const BarcodeObject& b);

// OK: the object with the choice; its box is left alone.
BarcodeObject applyBarcodeChoice(BarcodeObject b, const BarcodeChoice& choice);

// A symbology's usual printed size in twips at 100 % (an EAN-13 about
// 38 x 26 mm, a QR code 25 mm square), for a barcode placed by a click.
QSizeF defaultBarcodeSize(int symbology);

// Whether the QR code ignores the human-readable text switch (it has none).
inline bool offersBarcodeText(int symbology) {
    return symbology != BarcodeQr;
}

} // namespace zep
