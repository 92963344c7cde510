#pragma once
// Which object a press on the page meets. Points are on-page twips at zoom
// factor z, so the tolerances stay whole screen pixels at every zoom.
#include "model/Document.h"

namespace zep {

// Whether a press at (X, Y) hits a line (one-pixel box, then the slope
// tolerances: wide for lines up to 15 mm wide on the page, narrow otherwise).
bool lineHit(const LineObject& l, double X, double Y, double z, double pixel = 15.0);

// Whether an object contains the point (rectangles inclusive of their right
// and bottom edge; shapes by their bounding box).
bool objectHit(const ObjectData& d, double X, double Y, double z, double pixel = 15.0);

// The front-most object under the point, or 0.
ObjectId frontmostAt(const Document& doc, double X, double Y, double z, double pixel = 15.0);

} // namespace zep
