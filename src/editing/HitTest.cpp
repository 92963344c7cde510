/*
 * Decides what a press meets by scaling each object's 100 % coordinates by z and comparing in
 * on-page twips. Lines get a tolerance box and then a slope test, other objects their bounds, and
 * frontmostAt scans the list from its end so later entries win.
 */
#include "editing/HitTest.h"

#include "base/Numbers.h"
#include "model/Geometry.h"

#include <cmath>

namespace zep {

bool lineHit(const LineObject& line, double X, double Y, double z, double p) {
    const double X1 = z * line.x1, Y1 = z * line.y1, X2 = z * line.x2, Y2 = z * line.y2;
    if (!(fix(X + p) >= std::min(X1, X2) && fix(X - p) <= std::max(X1, X2) &&
          fix(Y + p) >= std::min(Y1, Y2) && fix(Y - p) <= std::max(Y1, Y2)))
        return false;
    // Level or upright lines, or a press in line with an end, pass on the box alone; this also
    // keeps the slopes below from dividing by zero.
    if (X1 == X2 || Y1 == Y2 || X == X1 || X == X2) return true;
    const double sL = std::fabs(Y2 - Y1) / std::fabs(X2 - X1);
    const double sP = std::fabs(Y - Y1) / std::fabs(X - X1);
    const double wide = p / 50.0, narrow = p / 500.0;
    if (std::fabs(X2 - X1) <= 850.5 * z && sP - wide <= sL && sL <= sP + wide) return true;
    return sP - narrow <= sL && sL <= sP + narrow;
}

bool objectHit(const ObjectData& d, double X, double Y, double z, double pixel) {
    if (const auto* l = std::get_if<LineObject>(&d)) return lineHit(*l, X, Y, z, pixel);
    const QRectF b = boundsAt(d, z);
    return b.left() <= X && X <= b.right() && b.top() <= Y && Y <= b.bottom();
}

ObjectId frontmostAt(const Document& doc, double X, double Y, double z, double pixel) {
    const auto& list = doc.objects();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (objectHit(it->data, X, Y, z, pixel)) return it->id;
    return 0;
}

} // namespace zep
