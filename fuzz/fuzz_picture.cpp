// Any picture file's bytes through Picture::fromData (Qt's raster readers or
// our metafile player), then drawn onto a small canvas.
#include "FuzzSupport.h"
#include "model/Picture.h"

#include <QPainter>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    zep::fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const zep::Picture pic = zep::Picture::fromData(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), QStringLiteral("f"));
    if (pic.isNull()) return 0;
    QImage img = zep::fuzz::canvas(48, 48);
    QPainter p(&img);
    pic.draw(p, QRectF(2, 2, 44, 30));
    return 0;
}
