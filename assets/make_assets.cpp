// Writes the program folder's sample files: pictures, pointer icons, a font.
// Everything is drawn here; a file is only rewritten when its bytes differ, so
// reruns leave the folder (and its timestamps) alone.
#include "model/PictureWriters.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "base/Fonts.h"
#include "model/Page.h"
#include "model/TextLayout.h"
#include "model/ZepFile.h"
#include "render/SheetPicture.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QtMath>
#include <cstdio>

namespace {

using zep::WmfWriter;

// Returns true without touching the file when it already holds exactly these bytes; the size check
// avoids reading a file that cannot match. A missing or unreadable file falls through to the
// write. QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
// write leaves the old file in place. Any failure prints the path and returns false.
bool writeIfChanged(const QString& path, const QByteArray& bytes) {
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.size() == bytes.size() && old.readAll() == bytes)
        return true;
    // The read handle is closed before QSaveFile replaces the file at the same path.
    old.close();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Encodes into memory rather than to disk, so writeIfChanged can compare bytes first. A quality of
// -1 lets Qt use the format's default.
QByteArray encoded(const QImage& img, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format, quality);
    return bytes;
}

QImage canvas(int w, int h, QColor fill = Qt::transparent) {
    // Premultiplied ARGB lets the default fill be fully transparent; images meant for formats
    // without alpha are converted after drawing.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// Builds 2 × points vertices that alternate between the outer and inner radius, π/points apart,
// starting straight up at −π/2. For the default 5 points that is 10 vertices 36° apart, with outer
// tips at −90°, −18°, 54°, 126° and 198°.
QPolygonF star(QPointF c, qreal outer, qreal inner, int points = 5) {
    QPolygonF poly;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / points;
        const qreal r = i % 2 ? inner : outer;
        poly << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return poly;
}

QImage sky() {
    QImage img = canvas(480, 320);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, QColor(20, 70, 170));
    g.setColorAt(1, QColor(160, 210, 250));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    // Each cloud is a few overlapping puffs with a soft edge.
    const struct {
        // x and y place the cloud's centre; s scales both the puff offsets and the 36-pixel puff
        // radius.
        qreal x, y, s;
    } clouds[] = {{90, 90, 1.0}, {300, 60, 0.8}, {380, 190, 1.2}, {150, 230, 0.7}};
    for (const auto& c : clouds) {
        for (const QPointF d :
             {QPointF(-40, 8), QPointF(0, -12), QPointF(38, 4), QPointF(10, 14)}) {
            // The first cloud (90, 90, 1.0) with offset (−40, 8) puts a puff at (50, 98) of radius
            // 36; the third cloud's scale of 1.2 makes its radius 43.2.
            const QPointF at = QPointF(c.x, c.y) + d * c.s;
            QRadialGradient puff(at, 36 * c.s);
            puff.setColorAt(0, QColor(255, 255, 255, 235));
            puff.setColorAt(0.7, QColor(255, 255, 255, 200));
            // Alpha falls to zero exactly at the drawn ellipse's edge, so overlapping puffs blend
            // without a hard rim.
            puff.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(puff);
            p.drawEllipse(at, 36 * c.s, 36 * c.s);
        }
    }
    p.end();
    // JPEG stores no alpha, so the image is made opaque before main encodes it.
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage sale() {
    QImage img = canvas(240, 96, QColor(200, 20, 30));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A 6-pixel pen on a rectangle inset by 3 puts the border's outer edge on the image edge: 3 −
    // 3 = 0 and 3 + 234 + 3 = 240 across, 0 to 96 down.
    p.setPen(QPen(QColor(255, 220, 0), 6));
    p.drawRect(QRectF(3, 3, 234, 90));
    // If this family is not installed, Qt draws with a substitute, so the pixels depend on the
    // machine's fonts.
    QFont f(QStringLiteral("NanumGothic"));
    f.setPixelSize(48);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("SALE"));
    p.setBrush(QColor(255, 220, 0));
    p.setPen(Qt::NoPen);
    // The stars sit symmetrically, 28 pixels in from each side (240 − 28 = 212), centred on the
    // middle height of 48.
    p.drawPolygon(star(QPointF(28, 48), 16, 7));
    p.drawPolygon(star(QPointF(212, 48), 16, 7));
    p.end();
    return img;
}

QImage arrow() {
    // Drawn on opaque white and converted to 24-bit RGB888 with no alpha for the BMP file.
    QImage img = canvas(128, 64, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 80, 30), 2));
    p.setBrush(QColor(30, 150, 60));
    p.drawPolygon(QPolygonF({QPointF(8, 22), QPointF(80, 22), QPointF(80, 6), QPointF(120, 32),
                             QPointF(80, 58), QPointF(80, 42), QPointF(8, 42)}));
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

QImage starIcon(int size) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline grows with size but never goes below 1 pixel: 16 and 24 give 1, 48 gives 2.
    p.setPen(QPen(QColor(150, 90, 0), qMax(1.0, size / 24.0)));
    p.setBrush(QColor(255, 200, 0));
    // The centre sits at 53 % of the height, slightly below the middle. With an outer radius of
    // 0.48 × size, the top tip lands at 5 % and the lower tips near 92 %, inside the canvas.
    p.drawPolygon(star(QPointF(size / 2.0, size * 0.53), size * 0.48, size * 0.2));
    p.end();
    return img;
}

// The usual arrow pointer, tip at the top left.
QImage pointer() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // The vertex (1, 1) is the tip, and main gives this cursor the same point as its hotspot.
    p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(1, 22), QPointF(6.5, 17), QPointF(10, 25),
                             QPointF(13, 24), QPointF(9.5, 16), QPointF(16, 16)}));
    p.end();
    return img;
}

// A pen lying from top right to the nib at the bottom left (the hotspot).
QImage pen() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves to (2, 29), the hotspot main gives this cursor, and a −45° turn makes local
    // +x run toward the top right. The nib drawn at the local origin therefore lands on the
    // hotspot.
    p.translate(2, 29);
    p.rotate(-45);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(40, 90, 200));
    // The body spans 9 to 34 along the axis; 34 × cos 45° ≈ 24 pixels puts its far end near (26,
    // 5), inside the 32-pixel canvas.
    p.drawRect(QRectF(9, -3.5, 25, 7));
    p.setBrush(QColor(240, 220, 170));
    // The cone fills the gap from the nib to where the body starts at 9; the small black triangle
    // over its first 3 units is the nib itself.
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(9, -3.5), QPointF(9, 3.5)}));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(3, -1.2), QPointF(3, 1.2)}));
    p.end();
    return img;
}

// An eyedropper: bulb at the top right, tip at the bottom left (the hotspot).
QImage eyedrop() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Same transform as pen(), so the tip drawn at the local origin lands on the (2, 29) hotspot
    // set in main.
    p.translate(2, 29);
    p.rotate(-45);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(230, 240, 250));
    p.drawPolygon(
        QPolygonF({QPointF(0, 0), QPointF(4, -2), QPointF(20, -2), QPointF(20, 2), QPointF(4, 2)}));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(20, -4, 4, 8));
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(24, -5, 12, 10), 4, 4);
    p.end();
    return img;
}

// A placeable metafile, 2 x 1 inch in twips: a yellow panel with a red disc
// saying 할인 and a green arrow. Strings are CP949, as written on Windows.
QByteArray frameWmf() {
    // Both are built with an explicit length of 4, so each array holds exactly its two 2-byte
    // characters as raw bytes.
    const QByteArray hal_in("\xC7\xD2\xC0\xCE", 4); // 할인
    const QByteArray gulim("\xB1\xBC\xB8\xB2", 4);  // 굴림
    WmfWriter w;
    w.record(0x0103, {8});          // SETMAPMODE anisotropic
    w.record(0x020B, {0, 0});       // SETWINDOWORG
    w.record(0x020C, {1440, 2880}); // SETWINDOWEXT
    w.record(0x0102, {1});          // SETBKMODE transparent
    w.record(0x02FA, QVector<int>{0, 30, 0} + WmfWriter::colour(qRgb(20, 30, 110)));
    w.record(0x02FC, QVector<int>{0} + WmfWriter::colour(qRgb(255, 220, 60)) + QVector<int>{0});
    w.record(0x012D, {0});
    w.record(0x012D, {1});
    w.record(0x041B, {1380, 2820, 60, 60}); // RECTANGLE
    w.record(0x02FC, QVector<int>{0} + WmfWriter::colour(qRgb(210, 30, 40)) + QVector<int>{0});
    w.record(0x012D, {2});
    w.record(0x0418, {1260, 1260, 180, 180}); // ELLIPSE
    w.record(0x02FC, QVector<int>{0} + WmfWriter::colour(qRgb(30, 150, 60)) + QVector<int>{0});
    w.record(0x012D, {3});
    // The list is a count of 7 followed by 7 coordinate pairs; the count must change whenever
    // points are added or removed.
    w.record(0x0324, {7, 1500, 560, 2100, 560, 2100, 300, 2640, 720, 2100, 1140, 2100, 880, 1500,
                      880}); // POLYGON
    w.record(0x02FB, QVector<int>{-420, 0, 0, 0, 700, 0, 129 << 8, 0, 0} +
                         WmfWriter::bytes(gulim, 32)); // CREATEFONTINDIRECT
    w.record(0x012D, {4});
    w.record(0x0209, WmfWriter::colour(qRgb(255, 255, 255))); // SETTEXTCOLOR
    w.record(0x012E, {6 | 24});                               // TA_CENTER | TA_BASELINE
    w.record(0x0521, QVector<int>{4} + WmfWriter::bytes(hal_in) + QVector<int>{870, 720});
    for (int i = 0; i < 5; ++i)
        w.record(0x01F0, {i}); // DELETEOBJECT
    return w.finish(5, QRect(0, 0, 2880, 1440), 1440);
}

// The program's icon: a red sign board with a yellow star and two lines of
// writing, in shapes only so it reads the same at 16 and 256 pixels.
void paintAppIcon(QPainter& p, qreal s) {
    p.setRenderHint(QPainter::Antialiasing);
    // Border width is size / 32 with a 1-pixel floor, so 16 gives 1 and 256 gives 8; the star's
    // outline uses three quarters of it.
    const qreal edge = qMax(1.0, s / 32.0);
    p.setPen(QPen(QColor(120, 10, 20), edge));
    p.setBrush(QColor(210, 30, 40));
    // All geometry is a fraction of s, so one routine serves every icon size and the scaled copy
    // inside the document icon.
    p.drawRoundedRect(QRectF(s * 0.06, s * 0.14, s * 0.88, s * 0.72), s * 0.12, s * 0.12);
    p.setPen(QPen(QColor(150, 90, 0), edge * 0.75));
    p.setBrush(QColor(255, 210, 0));
    p.drawPolygon(star(QPointF(s * 0.3, s * 0.42), s * 0.17, s * 0.07));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A short bar to the right of the star and a wider bar below it.
    p.drawRoundedRect(QRectF(s * 0.52, s * 0.33, s * 0.32, s * 0.1), s * 0.03, s * 0.03);
    p.drawRoundedRect(QRectF(s * 0.18, s * 0.62, s * 0.66, s * 0.1), s * 0.03, s * 0.03);
}

QImage appIcon(int size) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    paintAppIcon(p, size);
    p.end();
    return img;
}

// A document's icon: a sheet with a folded corner carrying the sign.
QImage documentIcon(int size) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The folded corner takes 22 % of the size; the sheet runs from 14 % to 86 % across and from 4
    // % to 96 % down.
    const qreal s = size, fold = s * 0.22;
    const qreal l = s * 0.14, r = s * 0.86, t = s * 0.04, b = s * 0.96;
    p.setPen(QPen(QColor(110, 110, 110), qMax(1.0, s / 32.0)));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF(
        {QPointF(l, t), QPointF(r - fold, t), QPointF(r, t + fold), QPointF(r, b), QPointF(l, b)}));
    p.setBrush(QColor(225, 225, 225));
    // The grey triangle is drawn after the sheet, so it covers the corner cut off by the sheet
    // outline.
    p.drawPolygon(
        QPolygonF({QPointF(r - fold, t), QPointF(r - fold, t + fold), QPointF(r, t + fold)}));
    // The sign is drawn at 60 % size from (0.2s, 0.3s), so it spans 0.2s–0.8s across and 0.3s–0.9s
    // down, inside the sheet. At 32 pixels that is a 19.2-pixel sign starting at (6.4, 9.6).
    p.translate(s * 0.2, s * 0.3);
    paintAppIcon(p, s * 0.6);
    p.end();
    return img;
}

// hicolor/NxN/apps/zephyra.png and the document type's icon at the usual sizes.
bool writeIcons(const QDir& root) {
    bool ok = true;
    // ok &= keeps going after a failure, so every size is still attempted and the result is false
    // if any write failed.
    for (const int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("hicolor/%1x%1/").arg(n);
        // mkpath results are not checked; a folder that could not be made shows up as a failed
        // write below.
        root.mkpath(dir + "apps");
        root.mkpath(dir + "mimetypes");
        ok &= writeIfChanged(root.filePath(dir + "apps/zephyra.png"), encoded(appIcon(n), "PNG"));
        ok &= writeIfChanged(root.filePath(dir + "mimetypes/application-x-zephyra-sign.png"),
                             encoded(documentIcon(n), "PNG"));
    }
    return ok;
}

} // namespace

// The sample sign the README's start command opens.
QByteArray sampleSign(const QString& home) {
    using namespace zep;
    Document d;
    ApplyPageSize(d.page, 210, 297);
    // Whole-twip margins (13 mm), as the reader keeps them.
    d.page.marginLeft = d.page.marginTop = d.page.marginRight = d.page.marginBottom = 737;
    // Every shape gets border style 1; back style and fill are passed through. These helpers
    // append to d in call order.
    auto shape = [&](int code, double l, double t, double w, double h, int border, ColourValue line,
                     int back, ColourValue fill) {
        ShapeObject s;
        s.shape = code;
        s.borderStyle = 1;
        s.borderColour = line;
        s.borderWidth = border;
        s.backStyle = back;
        s.backColour = fill;
        s.left = l, s.top = t, s.width = w, s.height = h;
        d.add(s);
    };
    auto text = [&](const QString& caption, const QString& font, double size, bool bold,
                    ColourValue colour, double l, double t, bool vertical = false) {
        TextObject e;
        // A vertical caption goes through verticalCaption before storing, and the flag is set to
        // match.
        e.caption = vertical ? verticalCaption(caption) : caption;
        e.vertical = vertical;
        e.fontName = font;
        e.fontSize = size;
        e.bold = bold;
        e.colour = colour;
        e.left = l, e.top = t;
        d.add(e);
    };
    auto picture = [&](const QString& file, double l, double t, double w, double h) {
        PictureObject p;
        p.path = file;
        // Picture::load reads the file now, which is why main writes sky.jpg and sale.gif before
        // calling sampleSign.
        p.picture = Picture::load(file);
        p.left = l, p.top = t, p.width = w, p.height = h;
        d.add(p);
    };
    // This is the same 이미지 folder that main creates and fills with pictures.
    const QString pics = home + QStringLiteral("/이미지/");
    shape(ShapeRoundedRectangle, 1134, 1134, 9639, 14572, 4, RGBValue(200, 20, 20), 0, 0xFFFFFF);
    shape(ShapeRectangle, 1134, 4200, 9639, 2600, 1, RGBValue(250, 210, 60), 1,
          RGBValue(255, 236, 140));
    picture(pics + "sky.jpg", 1700, 1600, 8505, 2300);
    text(QStringLiteral("오늘의 특가"), QStringLiteral("굴림"), 48, true, RGBValue(30, 30, 120),
         3000, 4600);
    text(QStringLiteral("9,900원"), QStringLiteral("굴림"), 96, true, RGBValue(210, 20, 20), 2600,
         7600);
    text(QStringLiteral("신선식품"), QStringLiteral("평붓"), 40, false, RGBValue(20, 110, 40), 1600,
         6900, true);
    picture(pics + "sale.gif", 7600, 11600, 2400, 2400);
    text(QStringLiteral("1인 2개 한정 · 재고 소진 시 마감"), QStringLiteral("굴림체"), 18, false, 0,
         1900, 14700);
    LineObject line;
    line.borderStyle = 1;
    line.colour = RGBValue(200, 20, 20);
    line.borderWidth = 2;
    line.x1 = 1700, line.y1 = 10900, line.x2 = 10200, line.y2 = 10900;
    d.add(line);
    shape(ShapeCircle, 1800, 11500, 2600, 2600, 2, RGBValue(200, 20, 20), 1,
          RGBValue(255, 255, 255));
    text(QStringLiteral("할인"), QStringLiteral("굴림"), 36, true, RGBValue(200, 20, 20), 2420,
         12380);
    return serializeDocument(d, home);
}

// The sample price card: an A6 card whose texts and barcode take their
// values from the sample list of twenty products beside it.
QByteArray sampleCard(const QString& home) {
    using namespace zep;
    Document d;
    // A6, 105 × 148 mm; a 340-twip margin is about 6 mm at 56.7 twips per mm.
    ApplyPageSize(d.page, 105, 148);
    d.page.marginLeft = d.page.marginTop = d.page.marginRight = d.page.marginBottom = 340;
    const QString work = home + QStringLiteral("/WORK/");
    // Braces in the captions below name fields of this list; text after a colon, such as #,##0, is
    // a number pattern for that field.
    d.dataFile = work + QStringLiteral("sample.csv");
    ShapeObject frame;
    frame.shape = ShapeRectangle;
    frame.borderColour = RGBValue(200, 20, 20);
    frame.borderWidth = 3;
    frame.left = 400, frame.top = 400, frame.width = 5153, frame.height = 7591;
    d.add(frame);
    ShapeObject band;
    band.borderStyle = 0;
    band.backStyle = 1;
    band.backColour = RGBValue(200, 20, 20);
    // Same left, top and width as the frame but 1000 tall: a filled red strip across the top,
    // drawn with no border.
    band.left = 400, band.top = 400, band.width = 5153, band.height = 1000;
    d.add(band);
    auto text = [&](const QString& caption, double size, bool bold, ColourValue colour, double l,
                    double t, bool vertical = false) {
        TextObject e;
        e.caption = vertical ? verticalCaption(caption) : caption;
        e.vertical = vertical;
        e.fontName = QStringLiteral("굴림");
        e.fontSize = size;
        e.bold = bold;
        e.colour = colour;
        e.left = l, e.top = t;
        d.add(e);
    };
    // White text placed inside the red band, which runs from 400 to 1400 down.
    text(QStringLiteral("오늘의 특가"), 20, true, RGBValue(255, 255, 255), 1300, 560);
    text(QStringLiteral("{상품명}"), 22, true, 0, 700, 1700);
    text(QStringLiteral("{단위}"), 12, false, RGBValue(90, 90, 90), 700, 2450);
    text(QStringLiteral("정가 {정가:#,##0}원"), 12, false, RGBValue(90, 90, 90), 700, 3000);
    text(QStringLiteral("{가격:#,##0}원"), 36, true, RGBValue(200, 20, 20), 700, 3500);
    // The vertical origin text sits at x 5000, just inside the frame's right edge at 400 + 5153 =
    // 5553.
    text(QStringLiteral("{원산지}"), 11, false, RGBValue(20, 110, 40), 5000, 1700, true);
    LineObject rule;
    rule.colour = RGBValue(200, 20, 20);
    rule.borderWidth = 1;
    rule.x1 = 700, rule.y1 = 5000, rule.x2 = 5250, rule.y2 = 5000;
    d.add(rule);
    BarcodeObject code;
    code.symbology = BarcodeEan13;
    // The EAN-13 digits come from the 바코드 field of each row.
    code.data = QStringLiteral("{바코드}");
    code.left = 1300, code.top = 5300, code.width = 3400, code.height = 2300;
    d.add(code);
    return serializeDocument(d, home, work + QStringLiteral("sample-card.zep"));
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Without HOME nothing is written and the exit code is 2, distinct from 1 for a failed write.
    // Icons, when ICONS is given, are written first, and any failure there returns 1 before HOME
    // is touched.
    if (argc < 2) return 2;
    // zephyra_make_assets HOME [ICONS]: ICONS gets the desktop's icon theme folders.
    if (argc >= 3 && !writeIcons(QDir(QString::fromLocal8Bit(argv[2])))) return 1;
    const QDir home(QString::fromLocal8Bit(argv[1]));
    // All three subfolders are made up front, because the writes below assume they exist.
    for (const char* sub : {"커서", "이미지", "WORK"})
        home.mkpath(QString::fromUtf8(sub));
    const QString pictures = home.filePath(QString::fromUtf8("이미지")) + '/';
    const QString cursors = home.filePath(QString::fromUtf8("커서")) + '/';

    bool ok = true;
    // JPEG at quality 90; PNG-style lossless encoders are not used here, so this file's bytes
    // depend on Qt's JPEG encoder.
    ok &= writeIfChanged(pictures + "sky.jpg", encoded(sky(), "JPG", 90));
    ok &= writeIfChanged(pictures + "sale.gif", zep::encodeGif(sale()));
    ok &= writeIfChanged(pictures + "arrow.bmp", encoded(arrow(), "BMP"));
    // One .ico holding the same star at 16, 32 and 48 pixels, each with an empty hotspot.
    ok &= writeIfChanged(
        pictures + "star.ico",
        zep::encodeIcon({{starIcon(16), {}}, {starIcon(32), {}}, {starIcon(48), {}}}, false));
    ok &= writeIfChanged(pictures + "frame.wmf", frameWmf());
    // Each cursor holds one image with its hotspot at the drawn tip: (1, 1) for the pointer and
    // (2, 29) for the pen and eyedropper. The last argument is true only for these .cur files. The
    // two orientation .ico files that follow each hold 16 and 32-pixel pictures.
    ok &= writeIfChanged(pictures + "pointer.cur", zep::encodeIcon({{pointer(), {1, 1}}}, true));
    ok &= writeIfChanged(cursors + "pen.cur", zep::encodeIcon({{pen(), {2, 29}}}, true));
    ok &= writeIfChanged(cursors + "eyedrop.cur", zep::encodeIcon({{eyedrop(), {2, 29}}}, true));
    // The printer setup's orientation pictures.
    for (const bool landscape : {false, true})
        ok &= writeIfChanged(cursors + (landscape ? "landscap.ico" : "portrait.ico"),
                             zep::encodeIcon({{zep::sheetPicture(landscape, 16), {}},
                                              {zep::sheetPicture(landscape, 32), {}}},
                                             false));

    // A hand-writing face for the editor to register; optional.
    QFile font(QStringLiteral("/usr/share/fonts/truetype/nanum/NanumPen.ttf"));
    // If the font file cannot be opened, it is skipped without affecting the exit code.
    if (font.open(QIODevice::ReadOnly))
        ok &= writeIfChanged(cursors + "NanumPen.ttf", font.readAll());
    zep::installFontSubstitutions();
    // The samples come last, after the pictures they load have been written and the font
    // substitutions installed.
    ok &= writeIfChanged(home.filePath(QStringLiteral("WORK/sale-sign.zep")),
                         sampleSign(home.absolutePath()));
    ok &= writeIfChanged(home.filePath(QStringLiteral("WORK/sample-card.zep")),
                         sampleCard(home.absolutePath()));
    // 0 only if every write succeeded.
    return ok ? 0 : 1;
}
