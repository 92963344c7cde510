/*
 * Runs the pointer gestures the editor holds between a press and its release: moving, resizing,
 * drawing a line, shape or barcode, and an idle one that does nothing. While the pointer moves,
 * each gesture works in on-page twips at the editor's zoom. It keeps its own outline, preview or
 * guides, which the page reads through hiddenObject, decorate, preview and guides, and it asks for
 * a repaint with notifyOverlay. Most gestures leave the document alone until release. There they
 * divide the result by the zoom back to 100 % values and push at most one command on the undo
 * stack. A barcode instead goes to createBarcode, which opens its dialog. The start functions at
 * the end are how the editor creates each kind.
 */
#include "editing/Gestures.h"

#include "base/Units.h"
#include "editing/Editor.h"
#include "editing/Snapping.h"
#include "model/Geometry.h"

#include <cmath>

namespace zep {

namespace {

// One screen pixel in twips. It is the least gap kept between opposite edges in a resize, and the
// inset of a shape's outline.
constexpr double kPixel = kTwipsPerPixel;

// Holds the pointer from press to release without any effect.
class IdleGesture : public Gesture {
public:
    using Gesture::Gesture;
    void move(QPointF, int) override {}
    void release(QPointF) override {}
};

// The object stays where it is until the release; meanwhile the page shows
// its outline at the pointer.
class MoveGesture : public Gesture {
public:
    MoveGesture(Editor& ed, ObjectId id, QPointF grab) : Gesture(ed), id_(id), grab_(grab) {
        // box_ is the object's bounds at the zoom, taken once at the press. Snapping measures the
        // box plus the delta against it. If the object is gone, release later does nothing.
        if (const Object* o = ed_.doc().find(id_)) box_ = boundsAt(o->data, ed_.z());
    }

    void move(QPointF pt, int shift) override {
        // The shift state is stored before follow, which reads it to let Alt skip snapping.
        shift_ = shift;
        follow(pt);
        ed_.notifyOverlay();
    }

    void release(QPointF pt) override {
        follow(pt);
        guides_.clear();
        const Object* o = ed_.doc().find(id_);
        // If the object has vanished or the net move is zero, no step is pushed.
        if (!o || delta_.isNull()) return;
        ObjectData after = o->data;
        // The delta is in on-page twips, so it is divided by the zoom. At 75 % a drag of 150
        // on-page twips moves the object 200 twips.
        translate(after, delta_.x() / ed_.z(), delta_.y() / ed_.z());
        ed_.push(new ChangeObjectCommand(ed_.commandTarget(), id_, o->data, after, step::kMove));
    }

    ObjectId hiddenObject() const override { return id_; }

    bool decorate(SelectionMarks& m) const override {
        const Object* o = ed_.doc().find(id_);
        if (!o) return false;
        // The outline is built without grips. Only visible segments are shifted by the delta, so
        // the page draws the object's outline where it will land.
        m = selectionMarksFor(o->data, ed_.z(), false);
        for (auto& l : m.outline) {
            if (!l.Visible) continue;
            l.X1 += delta_.x(), l.X2 += delta_.x();
            l.Y1 += delta_.y(), l.Y2 += delta_.y();
        }
        return true;
    }

    std::vector<QLineF> guides() const override { return guides_; }

private:
    ObjectId id_;
    QPointF grab_, delta_;
    QRectF box_;
    SnapTargets targets_;
    bool targetsMade_ = false;
    std::vector<QLineF> guides_;
    int shift_ = ShiftNone;

    void follow(QPointF pt) {
        // The delta is always taken from the grab point at the press, not added up from move to
        // move, so snapping starts fresh each time.
        delta_ = pt - grab_;
        guides_.clear();
        // A click is not a move; Alt places freely.
        if (delta_.isNull() || (shift_ & ShiftAlt)) return;
        // Made at the first real move: a click on a full page should not
        // measure every object on it.
        if (!targetsMade_) {
            targets_ = snapTargetsFor(ed_.doc(), id_, ed_.z());
            targetsMade_ = true;
        }
        // snapMove may bend the delta so the box lines up with other objects. The guides it
        // returns are kept for the page to draw.
        SnapResult s = snapMove(targets_, box_, delta_);
        delta_ = s.delta;
        guides_ = std::move(s.guides);
    }
};

// A grip drags one or two edges of the outline (or a line's end); an edge
// that would cross its opposite edge stays where it was.
class ResizeGesture : public Gesture {
public:
    ResizeGesture(Editor& ed, ObjectId id, Grip grip, QPointF gripCorner)
        : Gesture(ed), id_(id), grip_(grip), corner_(gripCorner) {
        if (const Object* o = ed_.doc().find(id_)) {
            // marks_ is edited in place as the grip moves. bounds_ keeps the bounds from the
            // press, and every move measures from it.
            marks_ = selectionMarksFor(o->data, ed_.z(), false);
            bounds_ = boundsAt(o->data, ed_.z());
        }
    }

    void move(QPointF pt, int) override {
        const Object* o = ed_.doc().find(id_);
        if (!o) return;
        // Offsets are taken from the grip's corner, as the grip itself reports them.
        const double dx = pt.x() - corner_.x(), dy = pt.y() - corner_.y();
        auto& out = marks_.outline;
        // For a line, NWSE0 drags the first end and NWSE1 the second; other grips change nothing
        // but still repaint. At zoom 0.75 with x1 = 1000 and dx = 30, the end's X1 becomes 780.
        if (const auto* l = o->as<LineObject>()) {
            const double z = ed_.z();
            if (grip_ == Grip::NWSE0) {
                out[0].X1 = z * l->x1 + dx, out[0].Y1 = z * l->y1 + dy;
                moved_[0] = true;
            } else if (grip_ == Grip::NWSE1) {
                out[0].X2 = z * l->x2 + dx, out[0].Y2 = z * l->y2 + dy;
                moved_[1] = true;
            }
            ed_.notifyOverlay();
            return;
        }
        // Grips on a text object leave the outline as it is.
        if (o->kind() == ObjectKind::Text) return;
        const double L = bounds_.left(), T = bounds_.top();
        const double R = bounds_.right(), B = bounds_.bottom();
        const double newTop = T + dy, newBottom = B + dy, newLeft = L + dx, newRight = R + dx;
        // An edge is refused once it would come within one pixel of the opposite edge from the
        // press, or cross it. With T = 0 and B = 300, any dy of 300 − kPixel or more refuses the
        // top.
        const bool topOk = !(newTop >= B - kPixel), bottomOk = !(newBottom <= T + kPixel);
        const bool leftOk = !(newLeft >= R - kPixel), rightOk = !(newRight <= L + kPixel);
        bool top = false, bottom = false, left = false, right = false, ok = false;
        // A corner grip needs both of its edges accepted. Otherwise the whole move is ignored and
        // the outline stays where the last accepted move left it.
        switch (grip_) {
        case Grip::NS0:
            top = true, ok = topOk;
            break;
        case Grip::NS1:
            bottom = true, ok = bottomOk;
            break;
        case Grip::WE0:
            left = true, ok = leftOk;
            break;
        case Grip::WE1:
            right = true, ok = rightOk;
            break;
        case Grip::NWSE0:
            top = left = true, ok = topOk && leftOk;
            break;
        case Grip::NWSE1:
            bottom = right = true, ok = bottomOk && rightOk;
            break;
        case Grip::NESW0:
            left = bottom = true, ok = leftOk && bottomOk;
            break;
        case Grip::NESW1:
            right = top = true, ok = rightOk && topOk;
            break;
        }
        if (ok) {
            // Segment 0 is the top, 1 the right, 2 the bottom and 3 the left. Moving an edge moves
            // its own segment and one end of each segment that meets it. moved_ records the edge
            // for release.
            if (top) {
                out[0].Y1 = out[0].Y2 = out[1].Y1 = out[3].Y1 = newTop;
                moved_[Top] = true;
            }
            if (bottom) {
                out[2].Y1 = out[2].Y2 = out[1].Y2 = out[3].Y2 = newBottom;
                moved_[Bottom] = true;
            }
            if (left) {
                out[3].X1 = out[3].X2 = out[0].X1 = out[2].X1 = newLeft;
                moved_[Left] = true;
            }
            if (right) {
                out[1].X1 = out[1].X2 = out[0].X2 = out[2].X2 = newRight;
                moved_[Right] = true;
            }
        }
        ed_.notifyOverlay();
    }

    // The release point is not used. Release takes the outline as the last move left it.
    void release(QPointF) override {
        const Object* o = ed_.doc().find(id_);
        if (!o) return;
        const double z = ed_.z();
        const auto& out = marks_.outline;
        ObjectData after = o->data;
        bool changed = false;
        // Only what the grip moved is recomputed, so untouched values stay exact.
        auto set = [&](double& v, bool moved, double onPage) {
            if (!moved) return;
            const double nv = editValue(onPage / z);
            if (nv != v) changed = true;
            v = nv;
        };
        // For lines, moved_[0] and moved_[1] stand for the two ends, not for edges.
        if (auto* l = std::get_if<LineObject>(&after)) {
            set(l->x1, moved_[0], out[0].X1);
            set(l->y1, moved_[0], out[0].Y1);
            set(l->x2, moved_[1], out[0].X2);
            set(l->y2, moved_[1], out[0].Y2);
        } else {
            // A shape's outline runs one pixel inside its right and bottom edges.
            const double inset = std::holds_alternative<ShapeObject>(after) ? kPixel : 0;
            // Width comes from the top segment's X span and height from the right segment's Y
            // span, each with the inset added back. Text objects fall outside these types and are
            // left unchanged.
            std::visit(
                [&](auto& s) {
                    using T = std::decay_t<decltype(s)>;
                    if constexpr (std::is_same_v<T, ShapeObject> ||
                                  std::is_same_v<T, PictureObject> ||
                                  std::is_same_v<T, BarcodeObject>) {
                        set(s.left, moved_[Left], out[0].X1);
                        set(s.top, moved_[Top], out[0].Y1);
                        set(s.width, moved_[Left] || moved_[Right], out[0].X2 - out[0].X1 + inset);
                        set(s.height, moved_[Top] || moved_[Bottom], out[1].Y2 - out[1].Y1 + inset);
                    }
                },
                after);
        }
        // No step is pushed when nothing differs, as when a grip is clicked without moving or
        // every move was refused.
        if (changed)
            ed_.push(
                new ChangeObjectCommand(ed_.commandTarget(), id_, o->data, after, step::kResize));
    }

    ObjectId hiddenObject() const override { return id_; }

    bool decorate(SelectionMarks& m) const override {
        m = marks_;
        return true;
    }

private:
    enum Edge { Top = 0, Bottom = 1, Left = 2, Right = 3 };
    ObjectId id_;
    Grip grip_;
    QPointF corner_;
    QRectF bounds_;
    SelectionMarks marks_;
    bool moved_[4] = {false, false, false, false};
};

class DrawLineGesture : public Gesture {
public:
    DrawLineGesture(Editor& ed, QPointF start) : Gesture(ed) {
        line_.colour = ed.foreColour;
        line_.borderWidth = 1;
        line_.borderStyle = 3; // dotted while drawn
        // The line starts with no length at the press point, in 100 % values, and is drawn dotted
        // while it is being drawn.
        line_.x1 = line_.x2 = editValue(start.x() / ed.z());
        line_.y1 = line_.y2 = editValue(start.y() / ed.z());
        start_ = start;
    }

    void move(QPointF pt, int shift) override {
        QPointF end = pt;
        // Only a plain Shift constrains the line; Shift with Ctrl does not. The larger delta
        // decides the direction, and a tie goes vertical: dx = 40 and dy = 40 give a vertical
        // line.
        if (shift == ShiftShift) {
            if (std::fabs(pt.y() - start_.y()) >= std::fabs(pt.x() - start_.x()))
                end.setX(start_.x());
            else
                end.setY(start_.y());
        }
        // When the end matches the start on an axis, the start's stored value is reused. A
        // constrained line is then exactly straight, with no second rounding.
        line_.x2 = end.x() == start_.x() ? line_.x1 : editValue(end.x() / ed_.z());
        line_.y2 = end.y() == start_.y() ? line_.y1 : editValue(end.y() / ed_.z());
        ed_.notifyOverlay();
    }

    void release(QPointF) override {
        LineObject l = line_;
        // The dotted drawing style gives way to style 1 and width 1 for the object that is added.
        l.borderStyle = 1;
        l.borderWidth = 1;
        auto* cmd = new AddObjectCommand(ed_.commandTarget(), Object{0, l}, step::kCreate);
        // The command is pushed before select, so objectId names the object just added.
        ed_.push(cmd);
        ed_.pressToolSelect();
        ed_.select(cmd->objectId());
    }

    std::optional<ObjectData> preview() const override { return ObjectData(line_); }

private:
    LineObject line_;
    QPointF start_;
};

// The box a drag spans from start to pt (on-page twips at zoom z), at 100 %.
template <typename Box> void spanBox(Box& b, QPointF start, QPointF pt, double z) {
    // Width and height are the absolute spans, so dragging left or up past the start works too.
    // Start (300, 200) to (100, 500) at zoom 0.5 gives left 200, top 400, width 400 and height 600
    // before editValue.
    b.left = editValue(std::min(pt.x(), start.x()) / z);
    b.top = editValue(std::min(pt.y(), start.y()) / z);
    b.width = editValue(std::fabs(pt.x() - start.x()) / z);
    b.height = editValue(std::fabs(pt.y() - start.y()) / z);
}

class DrawShapeGesture : public Gesture {
public:
    DrawShapeGesture(Editor& ed, int code, QPointF start) : Gesture(ed), start_(start) {
        shape_.borderWidth = 1;
        shape_.borderStyle = 3; // dotted while drawn
        // The border takes the foreground colour and the fill takes the background colour, both
        // chosen at the press.
        shape_.borderColour = ed.foreColour;
        shape_.backStyle = 1;
        shape_.backColour = ed.backColour;
        shape_.shape = code;
        shape_.left = editValue(start.x() / ed.z());
        shape_.top = editValue(start.y() / ed.z());
    }

    void move(QPointF pt, int) override {
        // The whole box is worked out again from the start point on each move, so no error builds
        // up.
        spanBox(shape_, start_, pt, ed_.z());
        ed_.notifyOverlay();
    }

    void release(QPointF) override {
        ShapeObject s = shape_;
        s.borderStyle = 1;
        s.borderWidth = 1;
        auto* cmd = new AddObjectCommand(ed_.commandTarget(), Object{0, s}, step::kCreate);
        ed_.push(cmd);
        ed_.pressToolSelect();
        ed_.select(cmd->objectId());
    }

    std::optional<ObjectData> preview() const override { return ObjectData(shape_); }

private:
    ShapeObject shape_;
    QPointF start_;
};

// A box dragged out like a shape's, showing the barcode it will hold.
class DrawBarcodeGesture : public Gesture {
public:
    DrawBarcodeGesture(Editor& ed, QPointF start) : Gesture(ed), start_(start) {
        // The new barcode takes its kind, data and text setting from the last one placed or
        // edited.
        barcode_.symbology = ed.lastBarcode.symbology;
        barcode_.data = ed.lastBarcode.data;
        barcode_.showText = ed.lastBarcode.showText;
        barcode_.colour = ed.foreColour;
        barcode_.left = editValue(start.x() / ed.z());
        barcode_.top = editValue(start.y() / ed.z());
    }

    void move(QPointF pt, int) override {
        spanBox(barcode_, start_, pt, ed_.z());
        ed_.notifyOverlay();
    }

    // createBarcode opens the barcode dialog and adds the object only on OK, so no command is
    // pushed here.
    void release(QPointF) override { ed_.createBarcode(barcode_); }

    std::optional<ObjectData> preview() const override { return ObjectData(barcode_); }

private:
    BarcodeObject barcode_;
    QPointF start_;
};

} // namespace

// Each start function returns a new gesture. The editor owns it until release or cancel.
std::unique_ptr<Gesture> startBarcode(Editor& editor, QPointF start) {
    return std::make_unique<DrawBarcodeGesture>(editor, start);
}

std::unique_ptr<Gesture> startMove(Editor& editor, ObjectId id, QPointF grab) {
    return std::make_unique<MoveGesture>(editor, id, grab);
}

std::unique_ptr<Gesture> startResize(Editor& editor, ObjectId id, Grip grip, QPointF corner) {
    return std::make_unique<ResizeGesture>(editor, id, grip, corner);
}

std::unique_ptr<Gesture> startLine(Editor& editor, QPointF start) {
    return std::make_unique<DrawLineGesture>(editor, start);
}

std::unique_ptr<Gesture> startShape(Editor& editor, int shapeCode, QPointF start) {
    return std::make_unique<DrawShapeGesture>(editor, shapeCode, start);
}

std::unique_ptr<Gesture> startIdle(Editor& editor) {
    return std::make_unique<IdleGesture>(editor);
}

} // namespace zep
