#pragma once
// What a press starts and its release ends: moving an object, resizing it
// by a grip, drawing a line or a shape. A gesture keeps its preview to itself;
// the document changes once, on release, through one command.
#include "editing/Selection.h"
#include "model/Objects.h"

#include <QLineF>
#include <QPointF>
#include <memory>
#include <optional>
#include <vector>

namespace zep {

class Editor;

class Gesture {
public:
    explicit Gesture(Editor& editor) : ed_(editor) {}
    virtual ~Gesture() = default;
    // Points are on-page twips at the editor's zoom.
    virtual void move(QPointF pt, int shift) = 0;
    virtual void release(QPointF pt) = 0;
    // The object left out of the page while the outline stands for it.
    virtual ObjectId hiddenObject() const { return 0; }
    // The outline (and grips) the page shows meanwhile; false: the usual marks.
    virtual bool decorate(SelectionMarks&) const { return false; }
    // A new line or shape as drawn so far, at 100 %.
    virtual std::optional<ObjectData> preview() const { return std::nullopt; }
    // Guide lines to show while the object lines up with something.
    virtual std::vector<QLineF> guides() const { return {}; }

protected:
    Editor& ed_;
};

// Drags the selected object; its dotted outline follows the pointer and
// snaps to the page, the margins and nearby objects (not while Alt is held).
std::unique_ptr<Gesture> startMove(Editor& editor, ObjectId id, QPointF grab);
// Drags one grip of the selected object.
std::unique_ptr<Gesture> startResize(Editor& editor, ObjectId id, Grip grip, QPointF grab);
// Draws a new line (dotted while drawn; Shift keeps it level or upright).
std::unique_ptr<Gesture> startLine(Editor& editor, QPointF start);
// Draws a new rectangle, circle or oval from any corner.
std::unique_ptr<Gesture> startShape(Editor& editor, int shapeCode, QPointF start);
// Draws a new barcode's box from any corner; the release asks for its data.
std::unique_ptr<Gesture> startBarcode(Editor& editor, QPointF start);
// A press that ends in nothing (the eyedropper's drag, a right press).
std::unique_ptr<Gesture> startIdle(Editor& editor);

} // namespace zep
