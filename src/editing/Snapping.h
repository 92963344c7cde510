#pragma once
// Where a dragged object lines up: the page's and the margin box's edges and
// centre lines, and the edges and centres of the objects near it. All values
// are on-page twips at the zoom, as the pointer reports them.
#include "model/Document.h"

#include <QLineF>
#include <QRectF>
#include <vector>

namespace zep {

// 5 screen pixels.
inline constexpr double kSnapReach = 75;
// Objects farther than 100 screen pixels from the dragged one would catch it
// by accident; only nearer ones offer their edges.
inline constexpr double kSnapNear = 1500;

struct SnapTargets {
    QRectF page, margins;
    std::vector<QRectF> objects; // every other object's box, normalized, gathered once per drag
};

SnapTargets snapTargetsFor(const Document& doc, ObjectId moving, double z);

struct SnapResult {
    QPointF delta;              // the move to make, snapped on either axis
    std::vector<QLineF> guides; // the lines it meets, across the page
};

// Snaps box moved by delta: on each axis the nearest target line within
// reach of the box's edges or centre wins.
SnapResult snapMove(const SnapTargets& t, const QRectF& box, QPointF delta,
                    double reach = kSnapReach);

} // namespace zep
