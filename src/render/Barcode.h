#pragma once
// Barcodes and QR codes, encoded by zint and painted from its vector output
// into the object's box. What cannot be encoded is drawn as a crossed box
// that says why.
#include "model/Objects.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QPainter;

namespace zep {

// "EAN-13", "EAN-8", "코드 128", "QR 코드".
QString barcodeSymbologyName(int symbology);

// Why the barcode cannot be drawn, in Korean, saying what to do; empty when
// it can. Merge fields such as {바코드} are a problem until they are filled.
QString barcodeProblem(const BarcodeObject& b);

// Paints the barcode into its box (page twips, as renderObject's painter).
void drawBarcode(QPainter& p, const BarcodeObject& b);

// How many times zint has encoded since the program started; repainting the
// same barcodes takes them from a bounded cache instead.
std::uint64_t barcodeEncodeCount();
void clearBarcodeCache();

} // namespace zep
