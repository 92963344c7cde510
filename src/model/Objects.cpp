/*
 * Maps each object kind to its file block name and rounds edited values to a millionth of a twip.
 * It also turns single-precision page values back into the decimals they were written as. Objects
 * are moved or located through std::visit: a line by its two end points, every other kind by its
 * left and top.
 */
#include "model/Objects.h"

#include <charconv>
#include <cmath>

namespace zep {

QString kindName(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Text:
        return kTextName;
    case ObjectKind::Picture:
        return kPictureName;
    case ObjectKind::Shape:
        return kShapeName;
    case ObjectKind::Line:
        return kLineName;
    case ObjectKind::Barcode:
        return kBarcodeName;
    }
    // Reached only for a value outside the five enumerators.
    return {};
}

double editValue(double v) {
    // Beyond this a millionth is below the double's own resolution.
    if (!std::isfinite(v) || std::fabs(v) >= 1e9) return v;
    // A drift such as 567.0000000001 left by repeated additions comes back as 567.
    const double r = std::round(v * 1e6) / 1e6;
    // Rounding a tiny negative value such as -1e-7 gives -0, which this turns into 0.
    return r == 0 ? 0.0 : r; // no -0 in files
}

double decimalOf(float v) {
    char buf[32];
    // std::to_chars on a float writes the shortest digits that read back as the same float, so
    // 737.1f is written as "737.1".
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    // If parsing fails, d keeps the float's exact binary value.
    double d = v;
    std::from_chars(buf, r.ptr, d);
    return d;
}

void translate(ObjectData& d, double dx, double dy) {
    std::visit(
        [&](auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, LineObject>) {
                o.x1 = editValue(o.x1 + dx);
                o.x2 = editValue(o.x2 + dx);
                o.y1 = editValue(o.y1 + dy);
                o.y2 = editValue(o.y2 + dy);
            } else {
                o.left = editValue(o.left + dx);
                o.top = editValue(o.top + dy);
            }
        },
        d);
}

QPointF origin(const ObjectData& d) {
    return std::visit(
        [](const auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, LineObject>)
                return QPointF(o.x1, o.y1);
            else
                return QPointF(o.left, o.top);
        },
        d);
}

} // namespace zep
