#include "model/Page.h"
#include "model/TextLayout.h"
#include "render/Export.h"
#include "render/PageRenderer.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// A 2 x 2 inch page at 96 dpi: one pixel is 15 twips.
Document page() {
    Document d;
    ApplyPageSize(d.page, 2 * 25.4, 2 * 25.4);
    return d;
}

ObjectId addShape(Document& d, int code, double l, double t, double w, double h) {
    ShapeObject s;
    s.shape = code, s.backStyle = 1, s.backColour = 0, s.borderColour = 0;
    s.left = l, s.top = t, s.width = w, s.height = h;
    return d.add(s);
}

QImage render(const Document& d) {
    QImage img(192, 192, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    paintPageAt(p, d, 96);
    return img;
}

// The page as the screen shows it at zoom z: z / 15 pixels per twip.
QImage renderOnScreen(const Document& d, double z, const RenderOptions& extra = {}) {
    QImage img(192, 192, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(z / 15, z / 15);
    RenderOptions o = extra;
    o.screen = true;
    o.zoom = z;
    renderPage(p, d, o);
    return img;
}

bool dark(const QImage& img, int x, int y) {
    return qGray(img.pixel(x, y)) < 100;
}

// Dark pixels in a column within 12 pixels of a row.
int darkAround(const QImage& img, int x, int y) {
    int n = 0;
    for (int r = std::max(0, y - 12); r < std::min(img.height(), y + 12); ++r)
        n += dark(img, x, r);
    return n;
}

} // namespace

TEST(Renderer, SquareShapesSitCentredInAWideBox) {
    // A 1500 x 600 twip box: squares of side 600 in its middle.
    for (int code : {ShapeSquare, ShapeRoundedSquare, ShapeCircle}) {
        Document d = page();
        addShape(d, code, 0, 0, 1500, 600);
        const QImage img = render(d);
        EXPECT_TRUE(dark(img, 50, 20)) << code;  // centre of the square
        EXPECT_FALSE(dark(img, 5, 20)) << code;  // left of it
        EXPECT_FALSE(dark(img, 95, 20)) << code; // right of it
    }
    Document d = page();
    addShape(d, ShapeRectangle, 0, 0, 1500, 600);
    EXPECT_TRUE(dark(render(d), 5, 20));
}

TEST(Renderer, LineOfBorderStyleZeroDrawsNothing) {
    Document d = page();
    LineObject l;
    l.borderStyle = 0, l.borderWidth = 3, l.x1 = 0, l.y1 = 750, l.x2 = 2880, l.y2 = 750;
    const ObjectId id = d.add(l);
    EXPECT_FALSE(dark(render(d), 96, 50));
    l.borderStyle = 1;
    d.replace(id, l);
    EXPECT_TRUE(dark(render(d), 96, 50));
}

TEST(Renderer, ScreenBordersFollowTheZoomWhilePrintUsesTheStoredWidth) {
    // A 3 pixel line: on screen ScaledBorderWidth's whole pixels at the zoom
    // (2 at 50 %, 6 at 200 %), in print 3 pixels' worth of twips whatever the
    // zoom it was last shown at.
    Document d = page();
    LineObject l;
    l.borderWidth = 3, l.x1 = 0, l.y1 = 757.5, l.x2 = 2880, l.y2 = 757.5;
    d.add(l);
    EXPECT_EQ(darkAround(renderOnScreen(d, 0.5), 10, 25), 2);
    EXPECT_EQ(darkAround(renderOnScreen(d, 1.0), 10, 50), 3);
    EXPECT_EQ(darkAround(renderOnScreen(d, 2.0), 10, 101), 6);
    EXPECT_EQ(darkAround(render(d), 10, 50), 3);
}

TEST(Renderer, HiddenObjectsAndObjectsOutsideTheClipAreLeftOut) {
    Document d = page();
    const ObjectId left = addShape(d, ShapeRectangle, 0, 0, 600, 600);
    addShape(d, ShapeRectangle, 2000, 0, 600, 600);
    RenderOptions hideLeft;
    hideLeft.hidden = left;
    QImage img = renderOnScreen(d, 1.0, hideLeft);
    EXPECT_FALSE(dark(img, 20, 20));
    EXPECT_TRUE(dark(img, 150, 20));

    RenderOptions clipLeft;
    clipLeft.clip = QRectF(0, 0, 900, 900);
    img = renderOnScreen(d, 1.0, clipLeft);
    EXPECT_TRUE(dark(img, 20, 20));
    EXPECT_FALSE(dark(img, 150, 20));
}

TEST(Renderer, VerticalTextStacksOneCharacterPerRowWithoutGaps) {
    test::pinFonts();
    TextObject t;
    t.caption = verticalCaption("가나다");
    t.vertical = true;
    t.fontSize = 12;
    t.left = t.top = 150;
    EXPECT_EQ(textRows(t), (QStringList{"가", "나", "다"}));
    // The rows fill the measured box from top to bottom.
    Document d = page();
    d.add(t);
    const QImage img = render(d);
    const QSizeF box = textBoxSize(t);
    int first = -1, last = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (dark(img, x, y)) {
                if (first < 0) first = y;
                last = y;
            }
    ASSERT_GE(first, 0);
    EXPECT_GE(first, 10);
    EXPECT_LE(last, (150 + box.height()) / 15);
    EXPECT_GT(last, (150 + box.height() * 2 / 3) / 15); // the third row is there
}

// On pixels a text is drawn from glyphs shaped once and kept; it must land
// exactly where drawing the string itself would put it.
TEST(Renderer, TextFromKeptGlyphsMatchesTheStringDrawn) {
    test::pinFonts();
    struct Case {
        const char* caption;
        bool bold, italic, underline;
    };
    const Case cases[] = {
        {"할인 9,900원", false, false, false},
        {"SALE 1+1", true, false, false},
        {"오늘만", false, true, true},
        {"漢字 → ©", false, false, false}, // characters other fonts may fill in
    };
    for (const double z : {0.75, 1.5}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.caption) + " at " + std::to_string(z));
            TextObject t;
            t.caption = QString::fromUtf8(c.caption);
            t.fontSize = 14;
            t.bold = c.bold, t.italic = c.italic, t.underline = c.underline;
            t.left = 90, t.top = 300;
            Document d = page();
            d.add(t);
            const QImage drawn = renderOnScreen(d, z);

            QImage expected = renderOnScreen(page(), z);
            QPainter p(&expected);
            p.scale(z / 15, z / 15);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            const DrawingFont& f = drawingFont(t, 280, &expected);
            p.setFont(f.font);
            p.setPen(Qt::black);
            p.drawText(QPointF(t.left, t.top + f.ascent), t.caption);
            p.end();
            EXPECT_EQ(drawn, expected);
        }
    }
}
