#pragma once
// One printed page: its paper, its background and one list of objects in
// stacking order (the first is back-most). Nothing here knows the zoom.
#include "model/Objects.h"

#include <QRectF>
#include <unordered_map>
#include <vector>

namespace zep {

// The paper in twips. The file holds these in single precision, so they are
// kept as floats; margins are whole twips once read.
struct PageSetup {
    float width = 0, height = 0;
    float marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    bool landscape = false;

    QRectF marginBox() const; // the printable area, at 100 %
    bool operator==(const PageSetup&) const = default;
};

struct Background {
    QString path; // full path; empty for none
    Picture picture;
    bool isEmpty() const { return path.isEmpty() && picture.isNull(); }
    bool operator==(const Background& o) const { return path == o.path; }
};

class Document {
public:
    PageSetup page;
    Background background;
    // The spreadsheet that fills the merge fields, as a full path; empty for none.
    QString dataFile;

    const std::vector<Object>& objects() const { return objects_; }
    int count() const { return static_cast<int>(objects_.size()); }
    bool isEmpty() const { return objects_.empty(); }

    // Stacking position (0 = back-most), -1 when there is no such object.
    int indexOf(ObjectId id) const;
    const Object* find(ObjectId id) const;
    Object* find(ObjectId id);
    const Object& at(int index) const { return objects_[static_cast<size_t>(index)]; }

    // An id no object of this document has had.
    ObjectId newId() { return nextId_++; }
    // A new object in front of all others; returns its id.
    ObjectId add(ObjectData data);
    // Puts an object (with the id it had) at a stacking position, clamped.
    void insert(int index, Object object);
    // Removes an object and hands it back (id 0 when there was none).
    Object take(ObjectId id);
    // Moves an object to a stacking position, clamped.
    void restack(ObjectId id, int index);
    // Replaces an object's data, keeping its id and position.
    void replace(ObjectId id, ObjectData data);

    // Empty list, no background, no data file, the page as set up by PageSetup{}.
    void clear();

    // Per kind, how many objects the list holds.
    int count(ObjectKind kind) const;

private:
    std::vector<Object> objects_;
    ObjectId nextId_ = 1;
    // Where each id sits, rebuilt on the first look-up after the order
    // changed, so finding an object costs no scan of a long list.
    mutable std::unordered_map<ObjectId, int> positions_;
    mutable bool positionsValid_ = false;
    void orderChanged() { positionsValid_ = false; }
};

} // namespace zep
