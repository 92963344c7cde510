#include "canvas/WindowDriver.h"
#include "editing/Commands.h"
#include "model/Geometry.h"
#include "render/PageRenderer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace zep;
using zep::test::WindowDriver;

namespace {

// The page as a first paint would show it, drawn afresh from the document.
QImage drawnAfresh(WindowDriver& w) {
    const double z = w.ed().z();
    QImage img(w.page()->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(z / 15, z / 15);
    RenderOptions o;
    o.screen = true;
    o.zoom = z;
    renderPage(p, w.ed().shown(), o);
    return img;
}

QImage shown(WindowDriver& w) {
    QApplication::processEvents();
    return w.page()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The kept page catches up: waits for the parts drawn between events.
bool settlesTo(WindowDriver& w, const QImage& want) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 20000) {
        if (shown(w) == want) return true;
        QTest::qWait(20);
    }
    return false;
}

} // namespace

// After any edit, undo, redo or zoom the page shows exactly what drawing it
// afresh shows: the kept picture and its partial updates never go stale.
// With data, texts show values far longer than their fields, so an area
// repainted for the field alone would leave the value's tail behind.
static void editsUndoAndZoomShowAFreshDrawing(bool withData) {
    WindowDriver w(100);
    QTemporaryDir dir;
    if (withData) {
        const QString csv = dir.filePath(QStringLiteral("data.csv"));
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("이름,값\r\n아주 긴 상품 이름이 들어가는 칸입니다,1234567\r\n짧은,1\r\n");
        f.close();
        ASSERT_TRUE(w.ed().openDataFile(csv));
    }
    std::mt19937 rng(7);
    auto at = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<ObjectId> ids;
    Document d = w.doc();
    for (int i = 0; i < 40; ++i) {
        const double x = at(60, 600) * 15, y = at(60, 600) * 15;
        if (i % 3 == 0) {
            ShapeObject s;
            s.left = x, s.top = y, s.width = at(20, 200) * 15, s.height = at(20, 200) * 15;
            s.backStyle = 1, s.backColour = RGBValue(at(0, 255), 100, 50);
            s.shape = i % 4;
            ids.push_back(d.add(s));
        } else if (i % 3 == 1) {
            LineObject l;
            l.x1 = x, l.y1 = y, l.x2 = x + at(-100, 100) * 15, l.y2 = y + at(-100, 100) * 15;
            ids.push_back(d.add(l));
        } else {
            TextObject t;
            t.caption =
                withData ? QStringLiteral("{이름} {값:#,##0}") : QStringLiteral("가격 %1").arg(i);
            t.fontName = QStringLiteral("굴림체");
            t.fontSize = at(10, 40), t.left = x, t.top = y;
            ids.push_back(d.add(t));
        }
    }
    if (withData) d.dataFile = w.doc().dataFile;
    w.ed().replaceDocument(d);
    ASSERT_EQ(shown(w), drawnAfresh(w));
    for (int step = 0; step < 60; ++step) {
        const ObjectId id = ids[static_cast<size_t>(at(0, static_cast<int>(ids.size()) - 1))];
        if (withData && step % 7 == 6) {
            w.ed().showRow(step % 2);
            ASSERT_EQ(shown(w), drawnAfresh(w)) << "row at step " << step;
        }
        switch (step % 5) {
        case 0: // a drag by the mouse
            w.ed().select(id);
            {
                const QRectF b = boundsAt(w.ed().shown().find(id)->data, w.ed().z());
                const QPointF c = b.center();
                // Far enough to leave the area it was in.
                w.dragFromTo(c.x(), c.y(), c.x() + at(-300, 300) * 15, c.y() + at(-300, 300) * 15,
                             Qt::AltModifier);
            }
            break;
        case 1:
            w.ed().undoStack().undo();
            break;
        case 2:
            w.ed().undoStack().redo();
            break;
        case 3:
            w.ed().select(id);
            w.ed().bringToFront();
            break;
        case 4:
            w.ed().applyZoom(at(0, 1) ? 50 : 100);
            break;
        }
        w.ed().deselect();
        ASSERT_EQ(shown(w), drawnAfresh(w)) << "step " << step;
    }
}

TEST(PageCache, EditsUndoAndZoomShowWhatAFreshDrawingShows) {
    editsUndoAndZoomShowAFreshDrawing(false);
}

TEST(PageCache, WithDataRowsTheFilledInPageNeverGoesStale) {
    editsUndoAndZoomShowAFreshDrawing(true);
}

// An area repainted inside a filled rectangle starts drawing at that
// rectangle; under an oval or a rounded corner, or at the rectangle's own
// edge, what lies below must still be drawn.
TEST(PageCache, AreasUnderFilledShapesShowWhatAFreshDrawingShows) {
    WindowDriver w(100);
    Document d = w.doc();
    auto shape = [&](int kind, double l, double t, double wd, double ht, int back) {
        ShapeObject s;
        s.shape = kind, s.left = l, s.top = t, s.width = wd, s.height = ht;
        s.backStyle = back, s.backColour = RGBValue(40, 120, 200);
        s.borderWidth = 2;
        return d.add(s);
    };
    auto line = [&](double x, double y, double dx, double dy) {
        LineObject l;
        l.x1 = x, l.y1 = y, l.x2 = x + dx, l.y2 = y + dy;
        l.borderWidth = 3;
        return d.add(l);
    };
    // Below the shapes: lines in the middles, near the edges, and in the
    // corners an oval and a rounded rectangle leave open.
    const std::vector<ObjectId> below = {line(3000, 3000, 600, 450),
                                         line(1900, 1900, 300, 200),
                                         line(5400, 5500, 150, 100),
                                         line(8300, 1800, 200, 150),
                                         line(6900, 3900, 100, 100),
                                         line(1400, 8900, 50, 50),
                                         shape(ShapeOval, 3500, 3200, 900, 600, 0)};
    shape(ShapeRectangle, 1500, 1500, 4500, 4500, 1); // covers
    shape(ShapeSquare, 6500, 1000, 4000, 2000, 1);    // a 2000 square in a wide box
    shape(ShapeOval, 6500, 3500, 5000, 5000, 1);      // not covers: corners show through
    shape(ShapeRoundedRectangle, 1000, 8500, 8000, 8000, 1);
    TextObject t;
    t.caption = QStringLiteral("위에");
    t.fontName = QStringLiteral("굴림체");
    t.fontSize = 20, t.left = 2600, t.top = 2600;
    const ObjectId above = d.add(t);
    w.ed().replaceDocument(d);
    ASSERT_EQ(shown(w), drawnAfresh(w));

    auto move = [&](ObjectId id, double dx, double dy) {
        const ObjectData before = w.ed().doc().find(id)->data;
        ObjectData after = before;
        translate(after, dx, dy);
        w.ed().push(
            new ChangeObjectCommand(w.ed().commandTarget(), id, before, after, step::kMove));
    };
    for (const double zoom : {100.0, 50.0}) {
        w.ed().applyZoom(zoom);
        ASSERT_EQ(shown(w), drawnAfresh(w)) << zoom;
        for (const ObjectId id : below)
            for (const QPointF by : {QPointF(60, 45), QPointF(-15, 15)}) {
                move(id, by.x(), by.y());
                ASSERT_EQ(shown(w), drawnAfresh(w)) << zoom << " object " << id;
                w.ed().undoStack().undo();
                ASSERT_EQ(shown(w), drawnAfresh(w)) << zoom << " undo " << id;
                w.ed().undoStack().redo();
                ASSERT_EQ(shown(w), drawnAfresh(w)) << zoom << " redo " << id;
            }
        move(above, 30, 30);
        ASSERT_EQ(shown(w), drawnAfresh(w)) << zoom << " the text above";
    }
}

// A page of many objects: a zoom shows the old picture scaled at once, then
// the exact page once its parts are drawn.
TEST(PageCache, AZoomOfAManyObjectPageSettlesOnTheExactPage) {
    WindowDriver w(100);
    Document d = w.doc();
    for (int i = 0; i < 3000; ++i) {
        ShapeObject s;
        s.left = 900 + (i * 37) % 9000, s.top = 900 + (i * 53) % 14000;
        s.width = s.height = 300;
        d.add(s);
    }
    w.ed().replaceDocument(d);
    ASSERT_EQ(shown(w), drawnAfresh(w));
    w.ed().applyZoom(75);
    EXPECT_TRUE(settlesTo(w, drawnAfresh(w)));
    // An edit while the parts are drawn is in the page that settles.
    w.ed().applyZoom(100);
    const ObjectId first = w.doc().at(0).id;
    w.ed().select(first);
    w.ed().deleteSelection();
    EXPECT_TRUE(settlesTo(w, drawnAfresh(w)));
}
