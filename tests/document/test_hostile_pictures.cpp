// Pictures built to hurt: each case once crashed, hung or ate memory.
#include "document/Picture.h"
#include "document/PictureWriters.h"
#include "document/WmfPlayer.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using zep::WmfPlayer;
using zep::WmfWriter;

namespace {

enum Fn : quint16 {
    CreateFont = 0x02FB,
    Select = 0x012D,
    TextOut = 0x0521,
};

QImage canvas(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

// Plays onto a white canvas, as exporting to PNG does.
QImage played(const WmfPlayer& wmf, QSize size, const QRectF& target) {
    QImage img = canvas(size);
    QPainter p(&img);
    wmf.play(p, target);
    return img;
}

bool hasInk(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) return true;
    return false;
}

// "AB" at the frame's top left in a font of the given height and width,
// turned by escapement tenths of a degree.
QByteArray textIn(QSize frame, int height, int width = 0, int escapement = 0) {
    WmfWriter w;
    w.record(CreateFont, QVector<int>{height, width, escapement, 0, 400, 0, 0, 0, 0} +
                             WmfWriter::bytes("NanumGothic", 32));
    w.record(Select, {0});
    w.record(TextOut, {2, 'A' | 'B' << 8, 0, 0});
    return w.finish(1, QRect(QPoint(0, 0), frame), 1440);
}

} // namespace

// FreeType, asked for glyphs thousands of times wider than high, crashed
// inside Qt. Such text is left out; text stretched within reason still shows.
TEST(HostilePictures, StretchedMetafileTextIsDrawnOnlyWithinReason) {
    zep::test::pinFonts();
    const struct {
        const char* what;
        QSize frame;
        int height, width, escapement;
        bool shows;
    } cases[] = {
        {"tall frame", {1, 30000}, -12, 0, 0, false},
        {"less tall frame", {1, 10000}, -12, 0, 0, false},
        {"wide frame, turned a quarter", {30000, 1}, -12, 0, 900, false},
        {"wide font in a 1:50 frame", {1, 50}, -1, 32767, 0, false},
        {"ordinary", {1000, 1000}, -200, 0, 0, true},
        {"stretched 1:4", {1000, 250}, -50, 0, 0, true},
        {"wide font", {1000, 1000}, -100, 2000, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WmfPlayer wmf;
        ASSERT_TRUE(wmf.load(textIn(c.frame, c.height, c.width, c.escapement)));
        const QImage out = played(wmf, {400, 400}, QRectF(0, 0, 400, 400));
        EXPECT_EQ(hasInk(out), c.shows);
    }
}
