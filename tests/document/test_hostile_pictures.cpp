// Pictures built to hurt: each case once crashed, hung or ate memory.
#include "model/Picture.h"
#include "model/PictureWriters.h"
#include "model/WmfPlayer.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <malloc.h>
#include <vector>

using zep::Picture;
using zep::WmfPlayer;
using zep::WmfWriter;

namespace {

enum Fn : quint16 {
    SaveDc = 0x001E,
    RestoreDc = 0x0127,
    ExcludeClipRect = 0x0415,
    CreatePen = 0x02FA,
    CreateFont = 0x02FB,
    Select = 0x012D,
    Delete = 0x01F0,
    Rectangle = 0x041B,
    PolyPolygon = 0x0538,
    TextOut = 0x0521,
    CreateBrush = 0x02FC,
    StretchDib = 0x0F43,
};

// Heap the process holds (glibc): small blocks plus the mapped large ones,
// counted whether or not their pages were touched yet.
qint64 heapBytes() {
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}
constexpr qint64 kMB = 1024 * 1024;

void put(QByteArray& d, quint32 v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        d.append(char(v >> (8 * i)));
}

// A bitmap header claiming side x side pixels, followed by tail and no more.
QByteArray dibHeader(int side, int bpp, int compression, const QByteArray& tail) {
    QByteArray d;
    put(d, 40, 4), put(d, side, 4), put(d, side, 4), put(d, 1, 2), put(d, bpp, 2);
    put(d, compression, 4), put(d, 0, 4), put(d, 0, 4), put(d, 0, 4);
    put(d, bpp <= 8 ? 1 : 0, 4), put(d, 0, 4);
    if (bpp <= 8) put(d, 0xFF0000, 4); // one palette entry
    if (compression == 3) put(d, 0xFF0000, 4), put(d, 0xFF00, 4), put(d, 0xFF, 4);
    return d + tail;
}

QByteArray stretchDibs(int count, const QByteArray& dib, int side) {
    WmfWriter w;
    for (int i = 0; i < count; ++i)
        w.record(StretchDib, {0x0020, 0x00CC, 0, side, side, 0, 0, 100, 100, 0, 0}, dib);
    return w.finish(0, QRect(0, 0, 100, 100), 1440);
}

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

// Sizes and counts in the file must not decide what the player allocates:
// whether such a file loads or is refused, it holds little.
TEST(HostilePictures, MetafileAllocationsAreBoundedWhateverTheFileClaims) {
    const QByteArray text(32766, 'A');
    WmfWriter texts;
    for (int i = 0; i < 256; ++i) {
        QByteArray tail = text;
        put(tail, 0, 2), put(tail, 0, 2); // y, x
        texts.record(TextOut, {int(text.size())}, tail);
    }
    QByteArray records;
    for (int i = 0; i < 12'000'000; ++i)
        records.append("\x03\0\0\0\x1E\0", 6); // SaveDC
    WmfWriter empties;
    empties.raw(records);

    const struct {
        const char* what;
        QByteArray bytes;
        bool loads; // else refused with a reason
    } cases[] = {
        // 846 bytes: ten 130 MB bitmaps of 32-bit pixels that are not there.
        // Such bitmaps are skipped like any other unreadable one.
        {"bitmaps without pixels", stretchDibs(10, dibHeader(5700, 32, 3, {}), 5700), true},
        {"16-bit bitmaps without pixels", stretchDibs(10, dibHeader(5000, 16, 3, {}), 5000), true},
        // Run-length data that ends at once: 16 MB each.
        {"empty run-length bitmaps",
         stretchDibs(40, dibHeader(4000, 8, 1, QByteArray("\0\x01", 2)), 4000), false},
        {"8 MB of text", texts.finish(0, QRect(0, 0, 100, 100)), false},
        {"12 million records", empties.finish(0, QRect(0, 0, 100, 100)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 before = heapBytes();
        WmfPlayer wmf;
        QString error;
        const bool loaded = wmf.load(c.bytes, &error);
        EXPECT_LT(heapBytes() - before, 150 * kMB);
        EXPECT_EQ(loaded, c.loads);
        if (loaded) {
            played(wmf, {100, 100}, QRectF(0, 0, 100, 100));
        } else {
            EXPECT_TRUE(error.startsWith(QString::fromUtf8("메타파일"))) << error.toStdString();
        }
    }
}

// Objects take the lowest free slot. Filling and emptying a table of 65535
// once took 9 s of searching it.
TEST(HostilePictures, FullObjectTableIsFastToFillAndEmpty) {
    WmfWriter w;
    for (int i = 0; i < 65535; ++i)
        w.record(CreatePen, {0, 1, 0, 0, 0});
    for (int i = 0; i < 65535; i += 2)
        w.record(Delete, {i});
    for (int i = 0; i < 65535; i += 2)
        w.record(CreatePen, {0, 1, 0, 0, 0});
    w.record(Select, {65534});
    w.record(Rectangle, {90, 90, 10, 10});
    QElapsedTimer clock;
    clock.start();
    WmfPlayer wmf;
    ASSERT_TRUE(wmf.load(w.finish(65535, QRect(0, 0, 100, 100), 1440)));
    EXPECT_TRUE(hasInk(played(wmf, {100, 100}, QRectF(0, 0, 100, 100))));
    EXPECT_LT(clock.elapsed(), 5000);
}

// A record with no polygon count made qBound(0, 0, -1) assert in debug
// builds. Such records draw nothing and the rest of the file still plays.
TEST(HostilePictures, EmptyPolyPolygonsDrawNothing) {
    const struct {
        const char* what;
        QVector<int> words;
    } cases[] = {
        {"no count", {}},
        {"no polygons", {0}},
        {"counts without points", {2, 3, 3}},
        {"more polygons than words", {60000, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WmfWriter w;
        w.record(CreateBrush, {0, 0, 0, 0}); // black
        w.record(Select, {0});
        w.record(PolyPolygon, c.words);
        w.record(Rectangle, {90, 90, 60, 60});
        WmfPlayer wmf;
        ASSERT_TRUE(wmf.load(w.finish(1, QRect(0, 0, 100, 100), 1440)));
        const QImage out = played(wmf, {100, 100}, QRectF(0, 0, 100, 100));
        EXPECT_EQ(qGray(out.pixel(30, 30)), 255);
        EXPECT_LT(qGray(out.pixel(75, 75)), 128);
    }
}

// Converting a double beyond int's range is undefined: the missing picture's
// name once got a font size from qRound of the frame, so on a frame of 1e12
// units (at a scale that makes it 100 pixels) it vanished. Targets that are
// not finite, or absurdly large, draw nothing.
TEST(HostilePictures, ExtremeTargetsDrawSanely) {
    zep::test::pinFonts();
    WmfWriter shapes;
    shapes.record(CreateBrush, {0, 0, 0, 0});
    shapes.record(Select, {0});
    shapes.record(Rectangle, {100, 100, 0, 0});
    shapes.record(TextOut, {2, 'A' | 'B' << 8, 50, 50});
    WmfPlayer wmf;
    ASSERT_TRUE(wmf.load(shapes.finish(1, QRect(0, 0, 100, 100), 1440)));
    const Picture missing = Picture::placeholder(QStringLiteral("/gone/sign.wmf"));

    const qreal inf = qInf(), nan = qQNaN();
    const struct {
        const char* what;
        QRectF target;
        qreal scale;
        bool ink;
    } cases[] = {
        {"1e12 units seen at 1e-10", {0, 0, 1e12, 1e12}, 1e-10, true},
        {"1e12 units seen as they are", {-5e11, -5e11, 1e12, 1e12}, 1, true},
        {"beyond any int", {-1e300, -1e300, 2e300, 2e300}, 1, false},
        {"infinite", {0, 0, inf, inf}, 1, false},
        {"not a number", {nan, 0, 10, 10}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto draw = [&](auto&& paint) {
            QImage img = canvas({100, 100});
            QPainter p(&img);
            p.scale(c.scale, c.scale);
            paint(p);
            p.end();
            return img;
        };
        const QImage label = draw([&](QPainter& p) { missing.draw(p, c.target); });
        // "sign.wmf" spans the middle; left of centre, clear of both
        // diagonals, only the name leaves ink.
        const QImage nameArea = label.copy(26, 44, 14, 12);
        if (c.scale < 1) {
            EXPECT_TRUE(hasInk(nameArea));
        }
        if (!c.ink) {
            EXPECT_FALSE(hasInk(label));
        }
        const QImage vector = draw([&](QPainter& p) { wmf.play(p, c.target); });
        EXPECT_EQ(hasInk(vector), c.ink);
    }
}

namespace {

QByteArray encoded(const QImage& img) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

// A white 1-bit PNG: side 5000 is 100 MB once decoded for drawing, in a file
// of a few kilobytes.
QByteArray whitePng(int side) {
    QImage img(side, side, QImage::Format_Mono);
    img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    img.fill(1);
    return encoded(img);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

// Twenty objects showing one such picture once held 2 GB. A file is decoded
// once while any picture from it lives, however its path is spelt, and freed
// with the last of them.
TEST(HostilePictures, OneFileIsDecodedOnceForAllItsPictures) {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.png");
    writeFile(path, whitePng(5000));
    ASSERT_TRUE(QFile::link(path, dir.filePath("link.png")));
    const QString spellings[] = {path, dir.filePath("./big.png"), dir.filePath("link.png"),
                                 dir.path() + "/../" + QFileInfo(dir.path()).fileName() +
                                     "/big.png"};

    const qint64 before = heapBytes();
    std::vector<Picture> pictures;
    for (int i = 0; i < 20; ++i)
        pictures.push_back(Picture::load(spellings[i % 4]));
    EXPECT_LT(heapBytes() - before, 150 * kMB);
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(pictures[i].image().size(), QSize(5000, 5000));
        EXPECT_EQ(pictures[i].image().constBits(), pictures[0].image().constBits());
        EXPECT_EQ(pictures[i].path(), spellings[i % 4]);
    }
    pictures.clear();
    EXPECT_LT(heapBytes() - before, 10 * kMB);
}

// A file changed on disk is read again, even at the same size; pictures of
// the old content keep it.
TEST(HostilePictures, ChangedFileIsDecodedAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sign.png");
    auto solid = [](QColor c) {
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(c);
        return encoded(img);
    };
    writeFile(path, solid(Qt::red));
    const Picture red = Picture::load(path);

    writeFile(path, solid(Qt::blue));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    f.close();
    const Picture blue = Picture::load(path);

    ASSERT_FALSE(red.isNull());
    ASSERT_FALSE(blue.isNull());
    EXPECT_EQ(red.image().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(blue.image().pixelColor(1, 1), QColor(Qt::blue));
}

// Qt's readers refuse to allocate more than 128 MB (counted at 4 bytes a
// pixel), but give their reason in English. The pixel count is checked first,
// in a file or in bytes.
TEST(HostilePictures, PicturesWithTooManyPixelsAreRefusedInKorean) {
    const QByteArray huge = whitePng(8000); // 64 M pixels in a few kilobytes
    QTemporaryDir dir;
    writeFile(dir.filePath("huge.png"), huge);
    QString fromFile, fromBytes;
    EXPECT_TRUE(Picture::load(dir.filePath("huge.png"), &fromFile).isNull());
    EXPECT_TRUE(Picture::fromData(huge, "huge.png", &fromBytes).isNull());
    const QString tooLarge = QString::fromUtf8("그림 파일을 읽을 수 없습니다: 그림이 너무 큽니다");
    EXPECT_EQ(fromFile, tooLarge);
    EXPECT_EQ(fromBytes, tooLarge);
}

// Qt's BMP reader keeps the file's short palette while pixels index past it;
// converting or drawing then read beyond the table (found by fuzzing: a
// metafile bitmap). Such pixels are black, in metafiles and in .bmp files.
TEST(HostilePictures, BitmapPixelsBeyondThePaletteAreBlack) {
    // 2 x 1, 8 bits, a palette of red and green; the second pixel is 200.
    QByteArray dib;
    put(dib, 40, 4), put(dib, 2, 4), put(dib, 1, 4), put(dib, 1, 2), put(dib, 8, 2);
    put(dib, 0, 4), put(dib, 0, 4), put(dib, 0, 4), put(dib, 0, 4), put(dib, 2, 4), put(dib, 0, 4);
    put(dib, 0xFF0000, 4), put(dib, 0x00FF00, 4);
    put(dib, 200 << 8, 4);
    QByteArray bmp("BM");
    put(bmp, 14 + dib.size(), 4), put(bmp, 0, 4), put(bmp, 14 + 48, 4);
    bmp += dib;

    WmfWriter w;
    w.record(StretchDib, {0x0020, 0x00CC, 0, 1, 2, 0, 0, 100, 100, 0, 0}, dib);
    WmfPlayer wmf;
    ASSERT_TRUE(wmf.load(w.finish(0, QRect(0, 0, 100, 100), 1440)));
    const QImage played = ::played(wmf, {100, 100}, QRectF(0, 0, 100, 100));
    EXPECT_EQ(played.pixelColor(20, 50), QColor(Qt::red));
    EXPECT_EQ(played.pixelColor(80, 50), QColor(Qt::black));

    QString error;
    const Picture file = Picture::fromData(bmp, "short.bmp", &error);
    ASSERT_FALSE(file.isNull()) << error.toStdString();
    EXPECT_EQ(file.image().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(file.image().pixelColor(1, 0), QColor(Qt::black));
}

// Every excluded rectangle made the clip's path operations slower by far more
// than its share: 1000 in a row took 23 s, 3000 minutes. One clip now takes
// at most 32 and a play a bounded amount of such work, whether the file piles
// them up or repeats short piles between saving and restoring the state.
TEST(HostilePictures, ClipRecordsCannotStallPlayback) {
    auto pile = [](int saves, int perSave) {
        WmfWriter w;
        for (int i = 0, s = 0; s < saves; ++s) {
            w.record(SaveDc, {});
            for (int k = 0; k < perSave; ++k, ++i) {
                const int x = (i * 37) % 1000, y = (i * 91) % 1000;
                w.record(ExcludeClipRect, {y + 7, x + 5, y, x});
            }
            w.record(Rectangle, {1000, 1000, 0, 0});
            w.record(RestoreDc, {-1});
        }
        return w.finish(0, QRect(0, 0, 1000, 1000), 1440);
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"3000 in a row, 42 KB", pile(1, 3000)},
        {"2000 piles of 32, 950 KB", pile(2000, 32)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QElapsedTimer clock;
        clock.start();
        WmfPlayer wmf;
        ASSERT_TRUE(wmf.load(c.bytes));
        played(wmf, {400, 400}, QRectF(0, 0, 400, 400));
        EXPECT_LT(clock.elapsed(), 5000);
    }
}

// Inputs the fuzzers (fuzz/) found, as they found them, put through the same
// steps: loaded, then played or drawn onto small canvases. Their faults were
// reads past a buffer inside Qt, which no sanitizer watches, so an unfixed run
// may or may not crash; the cases above check the effects.
TEST(HostilePictures, FuzzFindingsLoadAndDrawCleanly) {
    const struct {
        const char* what;
        bool metafile; // else any picture
        const char* base64;
    } cases[] = {
        {"8-bit bitmap with pixels past a two-entry palette", true,
         "183GmgAAAAAAAGQAZADoAwAAAAD5VAEACQAAA7QAAAABACoAAAAAACoAAABDDyAAzAACAC4AAgAAAAAAMgAyAAAA"
         "AAAoADEAAgAAAAIAAAABABgAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA/wAAAP8AAAAAAP////8AACcAAABACSAA"
         "zAAAAAAAAgACADwAPAAoAAAAAgAAAP7///8BAAgAAAAAAAAAAAAAAAAAAAAAAAIAAAAAAAAAAP8AAP8AAAAAAAsC"
         "yAAAAAQAAAAMAjb/yAAwAwAAAAA="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = QByteArray::fromBase64(c.base64);
        QImage img = canvas({64, 64});
        QPainter p(&img);
        if (c.metafile) {
            WmfPlayer wmf;
            if (!wmf.load(bytes)) continue;
            wmf.play(p, QRectF(0, 0, 64, 64));
            wmf.play(p, QRectF(60, 2, -56, 12));
        } else {
            Picture::fromData(bytes, "f").draw(p, QRectF(2, 2, 44, 30));
        }
    }
}
