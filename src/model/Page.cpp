/*
 * Sets the paper from millimetres, works out how much scrollable area the view needs at a zoom,
 * and checks whether a page's sides can be drawn.
 */
#include "model/Page.h"

#include <cmath>

#include "base/Units.h"

namespace zep {

void ApplyPageSize(PageSetup& page, double widthMm, double heightMm) {
    page.width = static_cast<float>(widthMm * kTwipsPerMm);
    page.height = static_cast<float>(heightMm * kTwipsPerMm);
    page.landscape = false;
}

QSizeF scrollableArea(const PageSetup& page, double z) {
    // A zoom of zero or less falls back to 100 %.
    const double zz = z > 0 ? z : 1.0;
    // Room for one ruler's thickness is added on each axis.
    return QSizeF(zz * page.width + kRulerThickness, zz * page.height + kRulerThickness);
}

bool pageIsDrawable(const PageSetup& page) {
    auto ok = [](double v) { return std::isfinite(v) && v > 0 && v <= kMaxPageTwips; };
    return ok(page.width) && ok(page.height);
}

} // namespace zep
