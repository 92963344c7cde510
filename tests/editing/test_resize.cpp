#include "canvas/WindowDriver.h"
#include "model/Geometry.h"

#include <gtest/gtest.h>

using namespace zep;
using zep::test::WindowDriver;

namespace {
// Presses on a grip's top-left pixel and moves to (dx, dy) from there.
void pullGrip(WindowDriver& w, Grip g, double dx, double dy, bool releaseToo = true) {
    const GripMark m = w.ed().marks().grip(g);
    ASSERT_TRUE(m.Visible);
    w.press(m.Left, m.Top);
    w.drag(m.Left + dx, m.Top + dy);
    if (releaseToo) w.release(m.Left + dx, m.Top + dy);
}
QRectF rectOf(const PictureObject& p) {
    return {p.left, p.top, p.width, p.height};
}
} // namespace

TEST(Resize, RightGripWidensThePictureOnRelease) {
    WindowDriver w(100);
    const ObjectId id = w.addPicture(1000, 1000, 2000, 1000);
    w.click(1500, 1500);
    pullGrip(w, Grip::WE1, 300, 0, false);
    EXPECT_EQ(w.ed().hiddenObject(), id);
    EXPECT_DOUBLE_EQ(w.ed().marks().outline[1].X1, 3300);
    EXPECT_EQ(w.as<PictureObject>(id).width, 2000); // not before the release
    EXPECT_FALSE(w.ed().isModified());
    w.release(3255, 1455);
    EXPECT_EQ(w.ed().hiddenObject(), 0u);
    EXPECT_EQ(rectOf(w.as<PictureObject>(id)), QRectF(1000, 1000, 2300, 1000));
    EXPECT_TRUE(w.ed().isModified());
    EXPECT_EQ(w.ed().undoStack().undoText(), step::kResize);
    EXPECT_DOUBLE_EQ(w.ed().marks().grip(Grip::WE1).Left + 45, 3300);
}

// Each grip moves its own edges; an edge may not reach within a pixel of the
// opposite one, and a corner moves both of its edges or neither. A refused
// pull leaves the document as saved.
TEST(Resize, GripsMoveTheirEdgesWithinLimits) {
    const QRectF start(QPointF(1500, 1500), QPointF(3000, 2400));
    const struct {
        const char* what;
        Grip g;
        double dx, dy;
        QRectF want; // outline left, top, right, bottom as a rectangle
    } cases[] = {
        {"right", Grip::WE1, 300, 0, QRectF(QPointF(1500, 1500), QPointF(3300, 2400))},
        {"right onto the left edge + 15: refused", Grip::WE1, -1485, 0, start},
        {"right to the left edge + 30", Grip::WE1, -1470, 0,
         QRectF(QPointF(1500, 1500), QPointF(1530, 2400))},
        {"left", Grip::WE0, -300, 0, QRectF(QPointF(1200, 1500), QPointF(3000, 2400))},
        {"top", Grip::NS0, 0, 150, QRectF(QPointF(1500, 1650), QPointF(3000, 2400))},
        {"bottom past the top: refused", Grip::NS1, 0, -1200, start},
        {"bottom-right corner", Grip::NWSE1, 150, 300,
         QRectF(QPointF(1500, 1500), QPointF(3150, 2700))},
        {"top-right corner, top refused", Grip::NESW1, 150, 900, start},
        {"bottom-left corner", Grip::NESW0, 300, -150,
         QRectF(QPointF(1800, 1500), QPointF(3000, 2250))},
        {"top-left corner, left refused", Grip::NWSE0, 1500, 150, start},
    };
    for (const auto& c : cases) {
        WindowDriver w(100);
        const ObjectId id = w.addPicture(1500, 1500, 1500, 900);
        w.click(1800, 1800);
        pullGrip(w, c.g, c.dx, c.dy, false);
        const auto o = w.ed().marks().outline;
        EXPECT_EQ(QRectF(QPointF(o[3].X1, o[0].Y1), QPointF(o[1].X1, o[2].Y1)), c.want) << c.what;
        EXPECT_EQ(QRectF(QPointF(o[0].X1, o[3].Y1), QPointF(o[2].X2, o[1].Y2)), c.want) << c.what;
        w.release(0, 0);
        EXPECT_EQ(rectOf(w.as<PictureObject>(id)), c.want) << c.what;
        EXPECT_EQ(w.ed().isModified(), c.want != start) << c.what;
    }
}

// A shape's outline lies a pixel inside its box; the grip moves the box edge.
TEST(Resize, ShapeBottomGripAtHalfZoom) {
    WindowDriver w(50);
    const ObjectId id = w.addShape(3000, 3000, 3000, 1800);
    w.click(2250, 2250);
    ASSERT_EQ(w.ed().selection(), id);
    pullGrip(w, Grip::NS1, 0, 600);
    const ShapeObject& s = w.as<ShapeObject>(id);
    EXPECT_EQ(s.height, 1800 + 1230);
    EXPECT_EQ(s.width, 3000);
    EXPECT_EQ(w.ed().hiddenObject(), 0u);
}

// Only what the grip moved is recomputed: the other values keep their
// decimals at every zoom.
TEST(Resize, UntouchedValuesStayExactAtEveryZoom) {
    for (int zoom : {10, 33, 75, 150}) {
        WindowDriver w(zoom);
        const double z = w.ed().z();
        const ObjectId id = w.addShape(1333.3, 567.5, 3000.1, 2000.7);
        w.ed().select(id);
        // At the grip's centre: its corner may fall between two pixels.
        const GripMark m = w.ed().marks().grip(Grip::WE1);
        w.press(m.Left + 45, m.Top + 45);
        w.drag(m.Left + 195, m.Top + 45);
        w.release(m.Left + 195, m.Top + 45);
        ASSERT_EQ(w.ed().undoStack().count(), 1) << zoom;
        const ShapeObject& s = w.as<ShapeObject>(id);
        EXPECT_EQ(s.left, 1333.3) << zoom;
        EXPECT_EQ(s.top, 567.5) << zoom;
        EXPECT_EQ(s.height, 2000.7) << zoom;
        EXPECT_GT(s.width, 3000.1 + 150 / z) << zoom;
        EXPECT_TRUE(w.saved().contains("Left=1333.3\r\n")) << zoom;
        EXPECT_TRUE(w.saved().contains("Height=2000.7\r\n")) << zoom;
    }
}

TEST(Resize, LineEndsMoveAlone) {
    const struct {
        const char* what;
        Grip g;
        double dx, dy;
        QLineF want;
    } cases[] = {
        {"second end", Grip::NWSE1, 300, -150, QLineF(1500, 1500, 3300, 1350)},
        {"first end", Grip::NWSE0, -300, 450, QLineF(1200, 1950, 3000, 1500)},
        {"onto the other end", Grip::NWSE1, -1500, 0, QLineF(1500, 1500, 1500, 1500)},
    };
    for (const auto& c : cases) {
        WindowDriver w(100);
        const ObjectId id = w.addLine(1500, 1500, 3000, 1500);
        w.click(2250, 1500);
        pullGrip(w, c.g, c.dx, c.dy);
        const LineObject& l = w.as<LineObject>(id);
        EXPECT_EQ(QLineF(l.x1, l.y1, l.x2, l.y2), c.want) << c.what;
        EXPECT_EQ(w.ed().selection(), id) << c.what;
        EXPECT_EQ(w.ed().undoStack().count(), 1) << c.what;
    }
}

// A press and release on a grip without moving keeps the size and leaves the
// document as saved.
TEST(Resize, PressAndReleaseOnAGripChangesNothing) {
    for (ObjectKind kind : {ObjectKind::Picture, ObjectKind::Shape, ObjectKind::Line}) {
        const std::string what = kindName(kind).toStdString();
        WindowDriver w(100);
        const ObjectId id = kind == ObjectKind::Picture ? w.addPicture(1500, 1500, 1500, 900)
                            : kind == ObjectKind::Shape ? w.addShape(1500, 1500, 1500, 900)
                                                        : w.addLine(1500, 1500, 3000, 2400);
        const std::string start = w.saved().toStdString();
        w.click(1500, 1500);
        ASSERT_EQ(w.ed().selection(), id) << what;
        const GripMark m = w.ed().marks().grip(Grip::NWSE1);
        w.click(m.Left, m.Top);
        EXPECT_EQ(w.saved().toStdString(), start) << what;
        EXPECT_FALSE(w.ed().isModified()) << what;
        EXPECT_TRUE(w.ed().marks().grip(Grip::NWSE1).Visible) << what;
    }
}
