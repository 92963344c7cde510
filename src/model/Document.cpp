/*
 * Keeps a page's objects in one vector in stacking order and finds them by id through a lazily
 * rebuilt map from id to position. Each edit that shifts positions only marks the map stale
 * through orderChanged, and the next indexOf rebuilds it in one pass. Edits at the end of the list
 * patch the map in place instead. Ids come from nextId_, which only ever grows, so an id is never
 * handed out twice.
 */
#include "model/Document.h"

#include <algorithm>
#include <utility>

namespace zep {

QRectF PageSetup::marginBox() const {
    return QRectF(QPointF(marginLeft, marginTop),
                  QPointF(width - marginRight, height - marginBottom));
}

int Document::indexOf(ObjectId id) const {
    if (id == 0) return -1;
    // A stale map is rebuilt here, so find, take, restack and replace all see current positions.
    if (!positionsValid_) {
        positions_.clear();
        positions_.reserve(objects_.size());
        for (size_t i = 0; i < objects_.size(); ++i)
            positions_[objects_[i].id] = static_cast<int>(i);
        positionsValid_ = true;
    }
    const auto it = positions_.find(id);
    return it == positions_.end() ? -1 : it->second;
}

const Object* Document::find(ObjectId id) const {
    const int i = indexOf(id);
    return i < 0 ? nullptr : &objects_[static_cast<size_t>(i)];
}

Object* Document::find(ObjectId id) {
    const int i = indexOf(id);
    return i < 0 ? nullptr : &objects_[static_cast<size_t>(i)];
}

ObjectId Document::add(ObjectData data) {
    const ObjectId id = nextId_++;
    objects_.push_back(Object{id, std::move(data)});
    // Appending shifts no other object, so a valid map only needs the new entry.
    if (positionsValid_) positions_[id] = count() - 1;
    return id;
}

void Document::insert(int index, Object object) {
    if (object.id == 0) object.id = nextId_++;
    // An inserted object keeps its id, so the counter is raised past it; later add or newId calls
    // cannot then produce that id again.
    nextId_ = std::max(nextId_, object.id + 1);
    const int n = count();
    // An out-of-range index means the end: with 5 objects, an index of -1 or 7 both give 5.
    const int at = index < 0 || index > n ? n : index;
    const ObjectId id = object.id;
    objects_.insert(objects_.begin() + at, std::move(object));
    // Only an append leaves the other positions unchanged; any insert before the end shifts them,
    // so the map is dropped.
    if (at == n && positionsValid_)
        positions_[id] = at;
    else
        orderChanged();
}

Object Document::take(ObjectId id) {
    const int i = indexOf(id);
    if (i < 0) return Object{};
    Object o;
    std::swap(o, objects_[static_cast<size_t>(i)]);
    objects_.erase(objects_.begin() + i);
    // After the erase, i == count() means the removed object was the last one, so no other
    // position moved.
    if (i == count() && positionsValid_)
        positions_.erase(id);
    else
        orderChanged();
    return o;
}

void Document::restack(ObjectId id, int index) {
    const int from = indexOf(id);
    if (from < 0) return;
    // from >= 0 means the list is not empty, so count() - 1 is a valid upper bound.
    const int to = std::clamp(index, 0, count() - 1);
    if (from != to) orderChanged();
    // With [a,b,c,d], moving b from 1 to 3 rotates [b,c,d] into [c,d,b], giving [a,c,d,b].
    if (from < to)
        std::rotate(objects_.begin() + from, objects_.begin() + from + 1,
                    objects_.begin() + to + 1);
    else if (from > to)
        std::rotate(objects_.begin() + to, objects_.begin() + from, objects_.begin() + from + 1);
}

void Document::replace(ObjectId id, ObjectData data) {
    if (Object* o = find(id)) o->data = std::move(data);
}

void Document::clear() {
    objects_.clear();
    // nextId_ is not reset, so ids handed out before clear are still never reused.
    orderChanged();
    page = PageSetup{};
    background = Background{};
    dataFile.clear();
}

int Document::count(ObjectKind kind) const {
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(),
                                          [kind](const Object& o) { return o.kind() == kind; }));
}

} // namespace zep
