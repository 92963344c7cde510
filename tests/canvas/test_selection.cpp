/*
 * Drives an editing window through WindowDriver at a chosen zoom, clicks objects, and checks the
 * selection marks the editor reports: outline lines, grips and two status labels. Objects are
 * added in stored units, while clicks are screen positions scaled by zoom / 100. Pictures get an
 * outline and eight grips, text gets an outline only, and a line gets one outline segment and two
 * end grips. Selecting must not change stored values or the saved document.
 */
#include "canvas/WindowDriver.h"
#include "model/Geometry.h"

#include <gtest/gtest.h>

using namespace zep;
using zep::test::WindowDriver;

namespace {
// The grip's centre, which is where it points.
QPointF gripCentre(const SelectionMarks& m, Grip g) {
    // A grip's reported position is its top-left corner moved 45 in each direction.
    const GripMark& k = m.grip(g);
    return {k.Left + 45.0, k.Top + 45.0};
}
int visibleGrips(const SelectionMarks& m) {
    int n = 0;
    for (const GripMark& g : m.grips)
        n += g.Visible;
    return n;
}
} // namespace

TEST(Selection, PictureGetsOutlineAndEightGripsOnItsEdges) {
    // At 100 % screen and stored positions coincide, so the picture spans 1500..3300 across and
    // 1200..2100 down.
    WindowDriver w(100);
    const ObjectId pic = w.addPicture(1500, 1200, 1800, 900);
    w.click(2100, 1500);
    ASSERT_EQ(w.ed().selection(), pic);
    const SelectionMarks m = w.ed().marks();
    for (const OutlineLine& l : m.outline)
        EXPECT_TRUE(l.Visible);
    // outline[1] sits at x = 1500 + 1800 and outline[2] at y = 1200 + 900.
    EXPECT_DOUBLE_EQ(m.outline[1].X1, 3300);
    EXPECT_DOUBLE_EQ(m.outline[2].Y1, 2100);
    EXPECT_EQ(visibleGrips(m), 8);
    struct Case {
        Grip g;
        QPointF at;
    };
    // Corner grips sit on the corners and side grips on the edge midpoints. For example, WE0 is at
    // y = 1200 + 900 / 2 = 1650 and NS0 is at x = 1500 + 1800 / 2 = 2400.
    for (const Case& c : {Case{Grip::NWSE0, {1500, 1200}}, Case{Grip::NWSE1, {3300, 2100}},
                          Case{Grip::NESW0, {1500, 2100}}, Case{Grip::NESW1, {3300, 1200}},
                          Case{Grip::WE0, {1500, 1650}}, Case{Grip::WE1, {3300, 1650}},
                          Case{Grip::NS0, {2400, 1200}}, Case{Grip::NS1, {2400, 2100}}})
        EXPECT_EQ(gripCentre(m, c.g), c.at) << static_cast<int>(c.g);
    // statusText[0] holds the position and statusText[1] the size.
    EXPECT_EQ(w.ed().statusText[0], "1500, 1200");
    EXPECT_EQ(w.ed().statusText[1], "1800 x 900");
}

// A shape's outline runs one pixel inside its right and bottom edges.
TEST(Selection, ShapeOutlineIsAPixelInsideAtEveryZoom) {
    for (int zoom : {50, 100, 200}) {
        WindowDriver w(zoom);
        const double z = zoom / 100.0;
        const ObjectId s = w.addShape(1500, 1200, 1800, 900);
        // The click is scaled into screen space; at 50 % it lands at 1050, 750.
        w.click(2100 * z, 1500 * z);
        ASSERT_EQ(w.ed().selection(), s) << zoom;
        const SelectionMarks m = w.ed().marks();
        EXPECT_DOUBLE_EQ(m.outline[0].X1, 1500 * z) << zoom;
        // The 15 is subtracted after scaling, so at 200 % the right edge is at 6600 − 15 = 6585.
        // The status still shows the stored size.
        EXPECT_DOUBLE_EQ(m.outline[1].X1, 3300 * z - 15) << zoom;
        EXPECT_DOUBLE_EQ(m.outline[2].Y1, 2100 * z - 15) << zoom;
        EXPECT_EQ(gripCentre(m, Grip::NWSE1), QPointF(3300 * z - 15, 2100 * z - 15)) << zoom;
        EXPECT_EQ(w.ed().statusText[1], "1800 x 900") << zoom;
    }
}

TEST(Selection, TextHasOutlineButNoGripsAndLineHasItsEndsOnly) {
    WindowDriver w(100);
    const ObjectId pic = w.addPicture(4500, 4500, 900, 900);
    const ObjectId t = w.addText(1500, 1500);
    const ObjectId l = w.addLine(1500, 3000, 3000, 3600);

    // Selecting the picture first means the text selection below proves that its eight grips were
    // hidden again.
    w.click(4800, 4800); // grips of an earlier selection must not linger
    ASSERT_EQ(w.ed().selection(), pic);
    // The click target comes from the text's computed bounds, so it lands inside whatever size the
    // font gives.
    const QRectF tb = bounds(w.obj(t).data);
    w.click(tb.center().x(), tb.center().y());
    ASSERT_EQ(w.ed().selection(), t);
    SelectionMarks m = w.ed().marks();
    for (const OutlineLine& o : m.outline)
        EXPECT_TRUE(o.Visible);
    EXPECT_DOUBLE_EQ(m.outline[1].X1, tb.right());
    EXPECT_EQ(visibleGrips(m), 0);

    w.click(2250, 3300);
    ASSERT_EQ(w.ed().selection(), l);
    m = w.ed().marks();
    // A line uses only outline[0], drawn end to end, and only the NWSE grips on its ends. Its
    // status size is 3000 − 1500 by 3600 − 3000.
    const auto& o = m.outline;
    EXPECT_TRUE(o[0].Visible);
    EXPECT_FALSE(o[1].Visible || o[2].Visible || o[3].Visible);
    EXPECT_EQ(QPointF(o[0].X1, o[0].Y1), QPointF(1500, 3000));
    EXPECT_EQ(QPointF(o[0].X2, o[0].Y2), QPointF(3000, 3600));
    EXPECT_EQ(visibleGrips(m), 2);
    EXPECT_EQ(gripCentre(m, Grip::NWSE0), QPointF(1500, 3000));
    EXPECT_EQ(gripCentre(m, Grip::NWSE1), QPointF(3000, 3600));
    EXPECT_EQ(w.ed().statusText[1], "1500 x 600");

    // Clicking empty space clears the selection and hides every mark.
    w.click(6000, 6000);
    EXPECT_EQ(w.ed().selection(), 0u);
    EXPECT_FALSE(w.ed().marks().anyVisible());
    EXPECT_EQ(visibleGrips(w.ed().marks()), 0);
}

// Status labels show the 100 % values, whatever the zoom, rounded half to even;
// the stored values stay as they were.
TEST(Selection, StatusShowsStoredValuesAtHalfZoom) {
    const struct {
        double l, t, w, h;
        const char *at, *size;
    } cases[] = {{1440, 720, 2880, 1440, "1440, 720", "2880 x 1440"},
                 {1442.5, 721.5, 2880.5, 1441.5, "1442, 722", "2880 x 1442"}};
    for (const auto& c : cases) {
        WindowDriver w(50);
        const ObjectId p = w.addPicture(c.l, c.t, c.w, c.h);
        // At 50 % this click is the stored point 2400, 1200, which lies inside both pictures.
        w.click(1200, 600);
        ASSERT_EQ(w.ed().selection(), p);
        EXPECT_EQ(w.ed().statusText[0], c.at);
        EXPECT_EQ(w.ed().statusText[1], c.size);
        // Rounding affects only the labels; the fractional stored values are unchanged.
        EXPECT_EQ(w.as<PictureObject>(p).left, c.l);
        EXPECT_EQ(w.as<PictureObject>(p).width, c.w);
    }
}

// Selecting a line and leaving it at any zoom keeps its stored width and
// leaves the document as saved.
TEST(Selection, SelectingALineChangesNothingAtAnyZoom) {
    for (int zoom : {25, 50, 75, 100, 150, 200}) {
        WindowDriver w(zoom);
        const ObjectId l = w.addLine(3000, 3000, 6000, 3000, 2);
        // The saved text is taken before any click, so the final comparison covers both selecting
        // and deselecting.
        const std::string start = w.saved().toStdString();
        const double z = zoom / 100.0;
        w.click(4500 * z, 3000 * z);
        ASSERT_EQ(w.ed().selection(), l) << zoom;
        w.click(4500 * z, 6000 * z);
        EXPECT_EQ(w.ed().selection(), 0u) << zoom;
        EXPECT_EQ(w.as<LineObject>(l).borderWidth, 2) << zoom;
        EXPECT_EQ(w.saved().toStdString(), start) << zoom;
        EXPECT_FALSE(w.ed().isModified()) << zoom;
    }
}
