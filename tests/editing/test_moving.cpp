#include "canvas/WindowDriver.h"

#include <gtest/gtest.h>

using namespace zep;
using zep::test::WindowDriver;

namespace {
const ObjectKind kKinds[] = {ObjectKind::Picture, ObjectKind::Shape, ObjectKind::Line,
                             ObjectKind::Text, ObjectKind::Barcode};

// One object of a kind whose top-left (or first end) is at (1500, 1500) on
// the page at the driver's zoom.
ObjectId place(WindowDriver& w, ObjectKind kind) {
    const double z = w.ed().z();
    switch (kind) {
    case ObjectKind::Picture:
        return w.addPicture(1500 / z, 1500 / z, 1500 / z, 750 / z);
    case ObjectKind::Shape:
        return w.addShape(1500 / z, 1500 / z, 1500 / z, 750 / z);
    case ObjectKind::Line:
        return w.addLine(1500 / z, 1500 / z, 3000 / z, 2250 / z);
    case ObjectKind::Text:
        return w.addText(1500 / z, 1500 / z);
    case ObjectKind::Barcode:
        return w.addBarcode(1500 / z, 1500 / z, 1500 / z, 750 / z);
    }
    return 0;
}
std::string name(ObjectKind kind) {
    return kindName(kind).toStdString();
}
} // namespace

// Press, drag by (300, -150), release: the outline goes along, the object
// stays until the release, then lands there in one step.
TEST(Moving, EveryKindByDragAtTwoZooms) {
    for (int zoom : {100, 50}) {
        for (ObjectKind kind : kKinds) {
            const std::string what = name(kind) + " at " + std::to_string(zoom);
            WindowDriver w(zoom);
            const ObjectId id = place(w, kind);
            const double z = zoom / 100.0;
            const QPointF grab(1650, 1575); // inside every one of them, on the line too
            w.press(grab.x(), grab.y());
            w.drag(grab.x() + 150, grab.y() - 75);
            w.drag(grab.x() + 300, grab.y() - 150);
            EXPECT_EQ(w.ed().hiddenObject(), id) << what;
            const OutlineLine top = w.ed().marks().outline[0];
            EXPECT_TRUE(top.Visible) << what;
            EXPECT_EQ(QPointF(top.X1, top.Y1), QPointF(1800, 1350)) << what;
            EXPECT_EQ(origin(w.obj(id).data) * z, QPointF(1500, 1500))
                << what << ": not before the release";
            EXPECT_FALSE(w.ed().isModified()) << what;

            w.release(grab.x() + 300, grab.y() - 150);
            EXPECT_EQ(w.ed().hiddenObject(), 0u) << what;
            EXPECT_EQ(origin(w.obj(id).data), QPointF(1800 / z, 1350 / z)) << what;
            EXPECT_TRUE(w.ed().isModified()) << what;
            EXPECT_EQ(w.ed().undoStack().count(), 1) << what;
            const GripMark g = w.ed().marks().grip(Grip::NWSE0);
            if (kind == ObjectKind::Text) {
                EXPECT_FALSE(g.Visible) << what;
            } else {
                EXPECT_TRUE(g.Visible) << what;
                EXPECT_EQ(QPointF(g.Left + 45, g.Top + 45), QPointF(1800, 1350)) << what;
            }
        }
    }
}

TEST(Moving, LineKeepsItsShape) {
    WindowDriver w(100);
    const ObjectId id = w.addLine(1500, 1500, 3000, 2250);
    w.dragFromTo(2250, 1875, 2550, 1725);
    const LineObject& l = w.as<LineObject>(id);
    EXPECT_EQ(QLineF(l.x1, l.y1, l.x2, l.y2), QLineF(1800, 1350, 3300, 2100));
    const GripMark g = w.ed().marks().grip(Grip::NWSE1);
    EXPECT_EQ(QPointF(g.Left + 45, g.Top + 45), QPointF(3300, 2100));
}

// A click that does not move selects the object and leaves the document as
// saved: no step, same bytes.
TEST(Moving, ClickWithoutMovingChangesNothing) {
    for (ObjectKind kind : kKinds) {
        WindowDriver w(100);
        const ObjectId id = place(w, kind);
        const std::string start = w.saved().toStdString();
        w.click(1650, 1575);
        EXPECT_EQ(w.ed().selection(), id) << name(kind);
        EXPECT_EQ(w.ed().hiddenObject(), 0u) << name(kind);
        EXPECT_EQ(w.saved().toStdString(), start) << name(kind);
        EXPECT_FALSE(w.ed().isModified()) << name(kind);
        EXPECT_EQ(w.ed().undoStack().count(), 0) << name(kind);
    }
}

TEST(Moving, PictureDraggedPastTheLeftEdge) {
    WindowDriver w(100);
    const ObjectId id = w.addPicture(300, 1500, 1500, 750);
    w.dragFromTo(600, 1800, -300, 1800);
    EXPECT_EQ(w.as<PictureObject>(id).left, -600);
    EXPECT_EQ(w.ed().selection(), id);
}

// The object the press took keeps the drag when the pointer passes over others.
TEST(Moving, DragOverAnotherObjectMovesOnlyTheGrabbedOne) {
    WindowDriver w(100);
    const ObjectId first = w.addPicture(1500, 1500, 900, 900);
    const ObjectId second = w.addPicture(4500, 1500, 900, 900);
    w.dragFromTo(1800, 1800, 4800, 1800);
    EXPECT_EQ(w.as<PictureObject>(first).left, 4500);
    EXPECT_EQ(w.as<PictureObject>(second).left, 4500);
    EXPECT_EQ(w.ed().selection(), first);
    EXPECT_EQ(w.ed().undoStack().count(), 1);
}

// Stored values are not re-derived from the screen: moved away and back at
// any zoom, every kind writes its decimals as they were.
TEST(Moving, ThereAndBackWritesTheSameValuesAtEveryZoom) {
    for (int zoom : {10, 33, 75, 150, 200}) {
        WindowDriver w(zoom);
        const double z = w.ed().z();
        w.addShape(1333.3, 567.5, 3000.1, 2000.7);
        w.addPicture(7333.3, 567.5, 3000.1, 2000.7);
        w.addLine(1333.3, 6567.5, 4333.3, 6567.5);
        w.addText(7333.3, 6567.5);
        const std::string start = w.saved().toStdString();
        ASSERT_NE(start.find("Left=1333.3\r\n"), std::string::npos) << start;
        const QPointF grabs[] = {{2800, 1500}, {8800, 1500}, {2833.3, 6567.5}, {7500, 6700}};
        for (const QPointF g : grabs) {
            // Whole pixels on the screen, so the way back is the same length;
            // Alt held, so the margins nearby do not catch the objects.
            const double x = std::round(g.x() * z / 15) * 15, y = std::round(g.y() * z / 15) * 15;
            w.dragFromTo(x, y, x + 450, y + 300, Qt::AltModifier);
            w.dragFromTo(x + 450, y + 300, x, y, Qt::AltModifier);
        }
        EXPECT_EQ(w.ed().undoStack().count(), 8) << zoom;
        EXPECT_EQ(w.saved().toStdString(), start) << zoom;
    }
}
