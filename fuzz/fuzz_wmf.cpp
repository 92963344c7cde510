// Metafile bytes through WmfPlayer::load, and what loads played onto small
// canvases: square, and stretched and flipped so text and bitmaps take the
// other paths.
#include "FuzzSupport.h"
#include "model/WmfPlayer.h"

#include <QPainter>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    zep::fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zep::WmfPlayer wmf;
    if (!wmf.load(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)))) return 0;
    QImage img = zep::fuzz::canvas(64, 64);
    QPainter p(&img);
    wmf.play(p, QRectF(0, 0, 64, 64));
    wmf.play(p, QRectF(60, 2, -56, 12));
    return 0;
}
