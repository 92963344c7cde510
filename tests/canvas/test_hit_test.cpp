/*
 * Tests hit testing at three levels. Table cases check that `lineHit` widens its tolerance by a
 * line's direction, length and the zoom. Boxes from `boundsAt` must count their right and bottom
 * edges as inside at each zoom. Through `WindowDriver`, clicks must select the front-most object
 * without touching the saved bytes, and a press on a picture's last column must drag it.
 */
#include "canvas/WindowDriver.h"
#include "editing/HitTest.h"
#include "model/Geometry.h"

#include <gtest/gtest.h>

using namespace zep;
using zep::test::WindowDriver;

namespace {
// Only the ends are set, so the width and the other fields keep their defaults.
LineObject line(double x1, double y1, double x2, double y2) {
    LineObject l;
    l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
    return l;
}
} // namespace

// Lines at 100 %, points on the page at the zoom: the tolerances are screen
// pixels, and "short" means up to 850.5 twips wide at 100 %.
TEST(HitTest, LineToleranceByDirectionLengthAndZoom) {
    struct Case {
        const char* what;
        LineObject l;
        double x, y;
        double z;
        bool hit;
    };
    // A pixel is 15 twips of the page at the zoom. For example, "zero length at 33 %" puts the
    // point at 3000 × 0.33 = 990: 1005 is 15 off and hits, while 1006 is 16 off and misses. In "a
    // short line shown long at 200 %", the 500 width at 100 % is what makes the line short, even
    // though it spans 1000 to 2000 on the page.
    const Case cases[] = {
        {"horizontal, 14 below", line(1000, 2000, 4000, 2000), 2500, 2014, 1, true},
        {"horizontal, 20 below", line(1000, 2000, 4000, 2000), 2500, 2020, 1, false},
        {"horizontal, a pixel before its start", line(1000, 2000, 4000, 2000), 985, 2000, 1, true},
        {"horizontal, past that pixel", line(1000, 2000, 4000, 2000), 984, 2000, 1, false},
        {"vertical, 15 beside", line(3000, 1000, 3000, 4000), 2985, 2500, 1, true},
        {"vertical, 16 beside", line(3000, 1000, 3000, 4000), 2984, 2500, 1, false},
        {"long diagonal, 10 off", line(1000, 1000, 2000, 2000), 1500, 1510, 1, true},
        {"long diagonal, 20 off", line(1000, 1000, 2000, 2000), 1500, 1520, 1, false},
        {"a short line shown long at 200 %", line(500, 500, 1000, 1000), 1500, 1520, 2, true},
        {"reversed ends, 10 off", line(2000, 2000, 1000, 1000), 1500, 1510, 1, true},
        {"reversed ends, 20 off", line(2000, 2000, 1000, 1000), 1500, 1520, 1, false},
        {"850 wide is short", line(1000, 1000, 1850, 1850), 1500, 1520, 1, true},
        {"851 wide is long", line(1000, 1000, 1851, 1851), 1500, 1520, 1, false},
        {"850 wide is short at 50 %", line(2000, 2000, 2850, 2850), 1200, 1220, 0.5, true},
        {"852 wide is long at 50 %", line(2000, 2000, 2852, 2852), 1200, 1220, 0.5, false},
        {"steep line, straight above its first end", line(1000, 1000, 1100, 3000), 1000, 2000, 1,
         true},
        {"steep line, beside it", line(1000, 1000, 1100, 3000), 1020, 2000, 1, false},
        {"zero length, a pixel off", line(1000, 1000, 1000, 1000), 1015, 985, 1, true},
        {"zero length, past a pixel", line(1000, 1000, 1000, 1000), 1016, 1000, 1, false},
        {"zero length at 33 %, a pixel off", line(3000, 3000, 3000, 3000), 1005, 980, 0.33, true},
        {"zero length at 33 %, past a pixel", line(3000, 3000, 3000, 3000), 1006, 990, 0.33, false},
    };
    // `c.what` names the failing case, since the table runs in one test.
    for (const Case& c : cases)
        EXPECT_EQ(lineHit(c.l, c.x, c.y, c.z), c.hit) << c.what;
}

// The same text, picture and shape are tried at 100 %, 50 % and 200 %, with the boxes taken from
// `boundsAt` at each zoom.
TEST(HitTest, BoxesIncludeTheirRightAndBottomEdgeAtEveryZoom) {
    TextObject t;
    t.caption = QStringLiteral("SALE");
    t.fontSize = 36;
    t.left = 1000, t.top = 2000;
    PictureObject p;
    p.left = 1000, p.top = 2000, p.width = 500, p.height = 300;
    ShapeObject s;
    s.left = 1000, s.top = 2000, s.width = 500, s.height = 300;
    for (double z : {1.0, 0.5, 2.0}) {
        for (const ObjectData& d : {ObjectData(t), ObjectData(p), ObjectData(s)}) {
            const QRectF b = boundsAt(d, z);
            const std::string what = kindName(kindOf(d)).toStdString() + " at " + std::to_string(z);
            // A box of zero width would make the edge cases below test nothing, so the check stops
            // here.
            ASSERT_GT(b.width(), 0) << what;
            struct Case {
                double x, y;
                bool hit;
            };
            // Both corners hit, and one twip past the right, bottom, left or top edge misses.
            const Case cases[] = {{b.left(), b.top(), true},
                                  {b.right(), b.bottom(), true},
                                  {b.right() + 1, b.bottom(), false},
                                  {b.right(), b.bottom() + 1, false},
                                  {b.left() - 1, b.center().y(), false},
                                  {b.center().x(), b.top() - 1, false}};
            for (const Case& c : cases)
                EXPECT_EQ(objectHit(d, c.x, c.y, z), c.hit) << what << " " << c.x << "," << c.y;
        }
    }
}

// Through the window: a press selects the front-most object under the pointer,
// and selecting (or missing) changes nothing in the document.
TEST(HitTestWindow, FrontMostUnderThePointerIsSelected) {
    // At 100 %, pixels are twips / 15, so these multiples of 15 land on exact pixels.
    WindowDriver w(100);
    const ObjectId pic = w.addPicture(1500, 1500, 1500, 1500);
    const ObjectId shp = w.addShape(2400, 2400, 1500, 1500, ShapeOval);
    const ObjectId lin = w.addLine(1500, 4500, 4500, 4500);
    // This is a snapshot of the saved bytes, compared at the end to show that selecting leaves the
    // document as it was.
    const std::string start = w.saved().toStdString();
    struct Case {
        double x, y;
        ObjectId want;
    };
    // A selection of 0 means the click missed. 4515 is one pixel below the line and hits, 4530 is
    // two pixels below and misses, and (4500, 1500) lies on no object.
    const Case cases[] = {
        {1800, 1800, pic}, {2700, 2700, shp}, // the shape lies over the picture
        {3900, 3900, shp},                    // the corner of the oval's box
        {3000, 1500, pic},                    // the picture's top-right corner
        {3000, 4515, lin}, {3000, 4530, 0},   {4500, 1500, 0},
    };
    for (const Case& c : cases) {
        w.click(c.x, c.y);
        EXPECT_EQ(w.ed().selection(), c.want) << c.x << "," << c.y;
        EXPECT_FALSE(w.ed().isModified()) << c.x << "," << c.y;
    }
    EXPECT_EQ(w.saved().toStdString(), start);
    EXPECT_EQ(w.ed().undoStack().count(), 0);
}

// A press on the last pixel column of a picture selects and drags it like any
// other point of it.
TEST(HitTestWindow, PictureRightEdgeActsLikeItsInside) {
    // The picture spans 1500 to 3000, so x = 3000 is its right edge.
    WindowDriver w(100);
    const ObjectId pic = w.addPicture(1500, 1500, 1500, 1500);
    w.press(3000, 2250);
    w.drag(3300, 2250);
    // While dragged, the picture is the object the page leaves out of its drawn image.
    EXPECT_EQ(w.ed().hiddenObject(), pic);
    w.release(3300, 2250);
    // Release ends the drag, so no object is left out.
    EXPECT_EQ(w.ed().hiddenObject(), 0u);
    // The press-to-drag offset of 300 twips moves left from 1500 to 1800.
    EXPECT_DOUBLE_EQ(w.as<PictureObject>(pic).left, 1800);
    EXPECT_EQ(w.ed().selection(), pic);
    const SelectionMarks m = w.ed().marks();
    EXPECT_TRUE(m.grip(Grip::NWSE1).Visible);
    EXPECT_TRUE(m.outline[1].Visible);
}
