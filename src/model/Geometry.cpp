/*
 * Gives an object's box on the page at zoom z, choosing by kind. A line uses the box spanned by
 * its ends, a text takes its size from textBoxSize at that zoom, and every other kind scales its
 * stored box.
 */
#include "model/Geometry.h"

#include "model/TextLayout.h"

#include <algorithm>

namespace zep {

QRectF boundsAt(const ObjectData& d, double z) {
    return std::visit(
        [z](const auto& o) -> QRectF {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, LineObject>) {
                // The ends are ordered so the box never has negative size: ends (100,50) and
                // (20,80) give the box from (20,50) to (100,80).
                return QRectF(QPointF(z * std::min(o.x1, o.x2), z * std::min(o.y1, o.y2)),
                              QPointF(z * std::max(o.x1, o.x2), z * std::max(o.y1, o.y2)));
            } else if constexpr (std::is_same_v<T, TextObject>) {
                return QRectF(QPointF(z * o.left, z * o.top), textBoxSize(o, z));
            } else {
                return QRectF(z * o.left, z * o.top, z * o.width, z * o.height);
            }
        },
        d);
}

} // namespace zep
