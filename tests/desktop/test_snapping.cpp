/*
 * Tests move snapping, its guide lines and the centring menu items on one A4 page whose uneven
 * margins keep the page's and the margin box's centre lines apart. The Editor is driven directly
 * by pointer press, move and release at a zoom. Guides are read during the drag; positions and
 * undo steps are checked after release. snapTargetsFor and snapMove are also called directly over
 * ten thousand objects. Centring runs the window's menu actions through a WindowFixture, and the
 * last test grabs the page widget's image to find the guide drawn on screen.
 */
#include "editing/Editor.h"
#include "editing/Snapping.h"
#include "model/Geometry.h"
#include "support/WindowFixture.h"
#include "canvas/WindowDriver.h"
#include "ui/view/PageView.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// A4 with uneven margins, so the page's and the margin box's centre lines differ:
// across 0 | 1500 | 5953.5 | 6335 | 11170 | 11907, down 0 | 1500 | ... | 16102.9 | 16839.9.
Document page() {
    // Margin box: 1500..11170 across (11907 - 737), centre 6335; 1500..16102.9 down, centre about
    // 8801.45. The page's own centre across is 5953.5.
    Document d;
    d.page.width = 11907;
    d.page.height = 16839.9f;
    d.page.marginLeft = d.page.marginTop = 1500;
    d.page.marginRight = d.page.marginBottom = 737;
    return d;
}

ShapeObject box(double l, double t, double w, double h) {
    ShapeObject s;
    s.left = l, s.top = t, s.width = w, s.height = h;
    return s;
}

} // namespace

// The dragged shape A is 3000..4000 across, 3000..3600 down; B (near) is
// 4800..5600 x 3300..3700; C lines up with A's left edge but is far below.
TEST(Snapping, DragSnapsWithinFiveScreenPixelsAndShowsTheGuides) {
    struct Case {
        const char* name;
        int zoom;
        // Moves are in on-page units at the zoom, so 330 at 50 % is 660 at 100 %.
        double dx, dy; // pointer move, on-page twips at the zoom
        int shift;
        double left, top; // A afterwards, at 100 %
        std::vector<QLineF> guides; // at the zoom
    };
    // H is built from the same float literal as the page height, so full-height guides match it
    // exactly.
    const double H = 16839.9f, W = 11907;
    const std::vector<Case> cases = {
        {"nothing within reach", 100, 200, 1000, ShiftNone, 3200, 4000, {}},
        {"right edge to B's left edge, 60 away", 100, 740, 1000, ShiftNone, 3800, 4000,
         {QLineF(4800, 0, 4800, H)}},
        {"76 away is out of reach", 100, 724, 1000, ShiftNone, 3724, 4000, {}},
        {"Alt places freely", 100, 740, 1000, ShiftAlt, 3740, 4000, {}},
        {"centre to the page's centre, top to the margin", 100, 2420, -1470, ShiftNone, 5453.5,
         1500, {QLineF(5953.5, 0, 5953.5, H), QLineF(0, 1500, W, 1500)}},
        {"a far object offers nothing", 100, 40, 1000, ShiftNone, 3040, 4000, {}},
        {"B's top edge to A's top", 100, 200, 270, ShiftNone, 3200, 3300,
         {QLineF(0, 3300, W, 3300)}},
        // At 50 % the reach is still 5 screen pixels: 150 twips at 100 %.
        {"half zoom, 70 on screen", 50, 330, 500, ShiftNone, 3800, 4000,
         {QLineF(2400, 0, 2400, H / 2)}},
        {"half zoom, 80 on screen", 50, 320, 500, ShiftNone, 3640, 4000, {}},
    };
    // Reach at 100 % lies between 60 (snaps) and 76 (does not). For example, a 740 move puts A's
    // right edge at 4740, 60 short of B's left 4800, so A's left lands at 3800. The centre case
    // moves A's centre to 5920, 33.5 from 5953.5, and its top to 1530, 30 from the margin, which
    // gives 5453.5 and 1500.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document d = page();
        const ObjectId a = d.add(box(3000, 3000, 1000, 600));
        d.add(box(4800, 3300, 800, 400));
        d.add(box(3000, 12000, 500, 500));
        Editor ed;
        ed.replaceDocument(d);
        ed.applyZoom(c.zoom);
        const double z = ed.z();
        // Grab at A's 100 % point (3500, 3300), scaled to the zoom so it falls inside A.
        const QPointF grab(3500 * z, 3300 * z), to = grab + QPointF(c.dx, c.dy);
        ed.pointerPress(grab, ButtonLeft, ShiftNone);
        // The press must hit A, which the editor then hides for the drag.
        ASSERT_EQ(ed.hiddenObject(), a);
        ed.pointerMove(to, c.shift);
        const std::vector<QLineF> guides = ed.guides();
        ASSERT_EQ(guides.size(), c.guides.size());
        for (size_t i = 0; i < guides.size(); ++i) {
            EXPECT_NEAR(guides[i].x1(), c.guides[i].x1(), 1e-6) << i;
            EXPECT_NEAR(guides[i].y1(), c.guides[i].y1(), 1e-6) << i;
            // End points are compared more loosely because H is a float and is halved at 50 %.
            EXPECT_NEAR(guides[i].x2(), c.guides[i].x2(), 1e-3) << i;
            EXPECT_NEAR(guides[i].y2(), c.guides[i].y2(), 1e-3) << i;
        }
        ed.pointerRelease(to, ButtonLeft);
        EXPECT_TRUE(ed.guides().empty());
        const auto* s = ed.doc().find(a)->as<ShapeObject>();
        EXPECT_DOUBLE_EQ(s->left, c.left);
        EXPECT_DOUBLE_EQ(s->top, c.top);
        // Each drag is exactly one undo step, whether it snapped or not.
        EXPECT_EQ(ed.undoStack().count(), 1);
    }
}

// A spans 3000..3600 down. The band starts at 9000, well out of reach, even though its left edges
// 3010..3059 lie within 10..59 of A's left edge across.
TEST(Snapping, OnlyNearObjectsAmongManyOfferEdges) {
    // 10,000 objects in a band far below; one near neighbour decides.
    Document d = page();
    const ObjectId a = d.add(box(3000, 3000, 1000, 600));
    for (int i = 0; i < 10000; ++i)
        d.add(box(3010 + (i % 50), 9000 + (i % 100) * 10, 300, 300));
    d.add(box(4800, 3300, 800, 400));
    // Every other object is a target (10,000 in the band plus B); nearness is left to snapMove.
    const SnapTargets t = snapTargetsFor(d, a, 1.0);
    EXPECT_EQ(t.objects.size(), 10001u);
    // A move of 20 puts A's left at 3020, only 10 from the first band edge, yet the delta stays
    // 20.
    const SnapResult r = snapMove(t, QRectF(3000, 3000, 1000, 600), QPointF(20, 0));
    // The band's left edges (3010…) would pull A's left edge; they are too far away.
    EXPECT_DOUBLE_EQ(r.delta.x(), 20);
    // A move of 750 puts A's right edge at 4750, 50 short of B's left 4800, so the delta becomes
    // 800.
    const SnapResult near = snapMove(t, QRectF(3000, 3000, 1000, 600), QPointF(750, 0));
    EXPECT_DOUBLE_EQ(near.delta.x(), 800);
}

TEST(Centring, MenuCentresOnTheMarginBoxAsOneStepEach) {
    test::WindowFixture f;
    Document d = page();
    const ObjectId shape = d.add(box(2000, 2000, 1000, 600));
    TextObject t;
    t.caption = QStringLiteral("가격");
    t.fontName = QStringLiteral("굴림체");
    t.fontSize = 36;
    t.left = 1600, t.top = 9000;
    const ObjectId text = d.add(t);
    LineObject l;
    l.x1 = 2000, l.y1 = 14000, l.x2 = 4000, l.y2 = 14500;
    const ObjectId line = d.add(l);
    f.ed().replaceDocument(d);
    // Margin-box centre at 100 %: across (1500 + 11170) / 2 = 6335, down (1500 + 16102.9) / 2.
    const QPointF margins(6335, (1500 + 16839.9f - 737) / 2.0);

    struct Case {
        const char* item;
        ObjectId id;
        int zoom;
        bool across, down;
    };
    const Case cases[] = {
        {"mnu가로가운데", shape, 100, true, false},
        {"mnu세로가운데", shape, 100, false, true},
        {"mnu가운데", text, 75, true, true}, // a text's box as the zoom measures it
        {"mnu가운데", line, 150, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        f.ed().applyZoom(c.zoom);
        f.ed().select(c.id);
        const double z = f.ed().z();
        const ObjectData before = f.ed().doc().find(c.id)->data;
        // Centres are measured at the zoom and divided back to 100 %, since a text's box depends
        // on the zoom.
        const QPointF was = boundsAt(before, z).center() / z;
        const int steps = f.ed().undoStack().count();
        f.w->action(QString::fromUtf8(c.item))->trigger();
        const QPointF now = boundsAt(f.ed().doc().find(c.id)->data, z).center() / z;
        EXPECT_NEAR(now.x(), c.across ? margins.x() : was.x(), 1e-5);
        EXPECT_NEAR(now.y(), c.down ? margins.y() : was.y(), 1e-5);
        EXPECT_EQ(f.ed().undoStack().count(), steps + 1);
        EXPECT_EQ(f.ed().undoStack().undoText(), "가운데 맞춤");
        // Again: already centred, no step.
        f.w->action(QString::fromUtf8(c.item))->trigger();
        EXPECT_EQ(f.ed().undoStack().count(), steps + 1);
        // Undo must restore the exact data. Redo leaves the object centred before the next case
        // changes the zoom.
        f.ed().undoStack().undo();
        EXPECT_TRUE(f.ed().doc().find(c.id)->data == before);
        f.ed().undoStack().redo();
    }
    // Nothing selected: nothing to centre.
    f.ed().deselect();
    const int steps = f.ed().undoStack().count();
    f.w->action("mnu가운데")->trigger();
    EXPECT_EQ(f.ed().undoStack().count(), steps);
}

TEST(Snapping, ThePageDrawsTheGuideWhileTheDragSnaps) {
    test::WindowDriver w(100);
    const ObjectId id = w.addShape(1500, 1500, 1500, 900);
    // The shape's centre to 43.5 twips short of the page's centre line (5953.5).
    w.press(2250, 1950);
    w.drag(2250 + 3660, 1950 + 1500);
    ASSERT_EQ(w.ed().guides().size(), 1u);
    const QImage shown = w.page()->grab().toImage();
    // Two neighbouring columns are checked because the guide's on-screen column may round either
    // way.
    auto guideAt = [&](int y) {
        for (int x : {396, 397})
            if (shown.pixelColor(x, y) == kGuideColour) return true;
        return false;
    };
    EXPECT_TRUE(guideAt(20));   // the whole height of the page,
    EXPECT_TRUE(guideAt(1000)); // far from the shape
    w.release(2250 + 3660, 1950 + 1500);
    // The centre snapped to 5953.5; half the 1500 width back gives the left.
    EXPECT_DOUBLE_EQ(w.as<ShapeObject>(id).left, 5953.5 - 750);
    const QImage after = w.page()->grab().toImage();
    for (int x : {396, 397})
        EXPECT_NE(after.pixelColor(x, 20), kGuideColour) << x;
}
