/*
 * Builds a 10,000-object page, round-trips it through serialization, and times reading, zooming,
 * painting and repeated hit-testing against a ten-second limit.
 */
#include "editing/Editor.h"
#include "model/Page.h"
#include "model/ZepFile.h"
#include "render/Export.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zep;

// 10,000 objects: opening, zooming, painting and hit-testing stay linear.
TEST(LargePage, TenThousandObjectsStayUsable) {
    test::pinFonts();
    Document d;
    ApplyPageSize(d.page, 420, 297);
    for (int i = 0; i < 10000; ++i) {
        // Multipliers 37 and 53 spread positions over a 20000 by 14000 area; i % 3 cycles shape,
        // line and text, so each kind gets about a third of the objects.
        const double x = (i * 37) % 20000, y = (i * 53) % 14000;
        switch (i % 3) {
        case 0: {
            ShapeObject s;
            s.left = x, s.top = y, s.width = 300, s.height = 200;
            d.add(s);
            break;
        }
        case 1: {
            LineObject l;
            l.x1 = x, l.y1 = y, l.x2 = x + 400, l.y2 = y + 100;
            d.add(l);
            break;
        }
        default: {
            TextObject t;
            t.caption = QStringLiteral("가격 %1").arg(i);
            t.fontName = "굴림";
            t.fontSize = 12;
            t.left = x, t.top = y;
            d.add(t);
        }
        }
    }
    const QByteArray bytes = serializeDocument(d, "/nowhere");

    // The timer starts after serializing, so only reading the page back and using it is measured.
    QElapsedTimer t;
    t.start();
    Document read;
    ASSERT_TRUE(parseDocument(read, "/nowhere", bytes));
    ASSERT_EQ(read.count(), 10000);
    Editor ed;
    ed.replaceDocument(std::move(read));
    ed.applyZoom(75);
    ed.applyZoom(200);
    QImage img(800, 600, QImage::Format_RGB32);
    {
        QPainter p(&img);
        paintPageAt(p, ed.doc(), 20);
    }
    for (int i = 0; i < 200; ++i) {
        // Deselecting first makes each of the 200 hits a fresh pick; points step by (150, 100),
        // reaching (29850, 19900), past the placed objects.
        ed.deselect();
        ed.selectAt(QPointF(i * 150, i * 100));
    }
    EXPECT_LT(t.elapsed(), 10000) << "ms";
}
