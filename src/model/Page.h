#pragma once
#include "model/Document.h"

#include <QSizeF>

namespace zep {

// The largest paper side taken, in twips (about 17.6 m): beyond it sizes in
// pixels no longer fit the integers that images and windows use.
inline constexpr double kMaxPageTwips = 1e6;

// Whether a page can be drawn: both sides positive, finite and not beyond
// kMaxPageTwips.
bool pageIsDrawable(const PageSetup& page);

// Applies a paper size in millimetres; the orientation flag is reset
// (callers of a landscape page set it afterwards).
void ApplyPageSize(PageSetup& page, double widthMm, double heightMm);

// The scrollable area the view needs for the page at zoom factor z.
QSizeF scrollableArea(const PageSetup& page, double z);

} // namespace zep
