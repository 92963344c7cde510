#pragma once
// Barcodes read back from a drawn image with zxing-cpp, as a scanner would.
#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QString>

namespace zep::test {

struct ReadCode {
    bool ok = false;
    ZXing::BarcodeFormat format = ZXing::BarcodeFormat::None;
    QString text;
};

inline ReadCode readCode(const QImage& rgb) {
    const QImage grey = rgb.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    return {r.isValid(), r.format(), QString::fromStdString(r.text())};
}

} // namespace zep::test
