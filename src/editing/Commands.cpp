/*
 * Implements the undo-stack commands. Each redo and undo changes one part of the Document through
 * CommandTarget, then reports the object and its painted area so only that area is painted again.
 * Object commands hold the whole Object while it is out of the document; change commands hold the
 * data before and after and may absorb the next change. Page, data-file and background commands
 * swap a value and report id 0 with a null area, which repaints everything.
 */
#include "editing/Commands.h"

#include "render/PageRenderer.h"

namespace zep {

AddObjectCommand::AddObjectCommand(CommandTarget t, Object object, const QString& text, int index)
    : t_(std::move(t)), object_(std::move(object)), index_(index) {
    // The id is fixed now, so redo after undo brings back the same object.
    if (object_.id == 0) object_.id = t_.doc->newId();
    setText(text);
}

void AddObjectCommand::redo() {
    t_.doc->insert(index_, object_);
    t_.notify(object_.id, paintBounds(object_.data));
}

void AddObjectCommand::undo() {
    // The object is kept as the document gives it back, so the next redo inserts that same object
    // at index_.
    object_ = t_.doc->take(object_.id);
    t_.notify(object_.id, paintBounds(object_.data));
}

RemoveObjectCommand::RemoveObjectCommand(CommandTarget t, ObjectId id, const QString& text)
    : t_(std::move(t)) {
    object_.id = id;
    setText(text);
}

void RemoveObjectCommand::redo() {
    // The position is read at each redo so undo puts the object back where it stood. An id no
    // longer in the document leaves index_ at -1, and both directions then do nothing.
    index_ = t_.doc->indexOf(object_.id);
    if (index_ < 0) return;
    const ObjectId id = object_.id;
    object_ = t_.doc->take(id);
    t_.notify(id, paintBounds(object_.data));
}

void RemoveObjectCommand::undo() {
    if (index_ < 0) return;
    t_.doc->insert(index_, object_);
    t_.notify(object_.id, paintBounds(object_.data));
}

ChangeObjectCommand::ChangeObjectCommand(CommandTarget t, ObjectId id, ObjectData before,
                                         ObjectData after, const QString& text, int mergeKey,
                                         int session)
    : t_(std::move(t)), object_(id), before_(std::move(before)), after_(std::move(after)),
      mergeKey_(mergeKey), session_(session) {
    setText(text);
}

// Where it was and where it is, apart: a move across the page damages two
// small areas, not the band between them.
void ChangeObjectCommand::redo() {
    t_.doc->replace(object_, after_);
    t_.notify(object_, paintBounds(before_));
    t_.notify(object_, paintBounds(after_));
}

void ChangeObjectCommand::undo() {
    t_.doc->replace(object_, before_);
    t_.notify(object_, paintBounds(after_));
    t_.notify(object_, paintBounds(before_));
}

bool ChangeObjectCommand::mergeWith(const QUndoCommand* other) {
    const auto* o = dynamic_cast<const ChangeObjectCommand*>(other);
    // Merging needs the same object, key and session. Two nudges in one run become one step with
    // the first before_ and the last after_. MergeNone is -1, which QUndoStack never merges.
    if (!o || o->object_ != object_ || o->mergeKey_ != mergeKey_ || o->session_ != session_)
        return false;
    after_ = o->after_;
    return true;
}

RestackCommand::RestackCommand(CommandTarget t, ObjectId id, int from, int to)
    : t_(std::move(t)), object_(id), from_(from), to_(to) {
    setText(step::kRestack);
}

void RestackCommand::redo() {
    t_.doc->restack(object_, to_);
    notifyArea();
}

void RestackCommand::undo() {
    t_.doc->restack(object_, from_);
    notifyArea();
}

void RestackCommand::notifyArea() {
    const Object* o = t_.doc->find(object_);
    // An object that is no longer found gives a null area, meaning repaint everything.
    t_.notify(object_, o ? paintBounds(o->data) : QRectF());
}

PageSetupCommand::PageSetupCommand(CommandTarget t, PageSetup before, PageSetup after)
    : t_(std::move(t)), before_(before), after_(after) {
    setText(step::kPage);
}

void PageSetupCommand::redo() {
    t_.doc->page = after_;
    // Id 0 with no area: the whole page is painted again.
    t_.notify(0);
}

void PageSetupCommand::undo() {
    t_.doc->page = before_;
    t_.notify(0);
}

DataFileCommand::DataFileCommand(CommandTarget t, QString before, QString after)
    : QUndoCommand(step::kData), t_(std::move(t)), before_(std::move(before)),
      after_(std::move(after)) {}

void DataFileCommand::redo() {
    t_.doc->dataFile = after_;
    t_.notify(0);
}

void DataFileCommand::undo() {
    t_.doc->dataFile = before_;
    t_.notify(0);
}

BackgroundCommand::BackgroundCommand(CommandTarget t, Background before, Background after,
                                     const QString& text)
    : t_(std::move(t)), before_(std::move(before)), after_(std::move(after)) {
    setText(text);
}

void BackgroundCommand::redo() {
    t_.doc->background = after_;
    t_.notify(0);
}

void BackgroundCommand::undo() {
    t_.doc->background = before_;
    t_.notify(0);
}

} // namespace zep
