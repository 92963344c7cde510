#pragma once
// Where objects lie on a page shown at a zoom factor z: every stored value
// times z, and a text's box as measured at that zoom.
#include "model/Document.h"

#include <QRectF>

namespace zep {

// The object's box on the page at zoom z (a line's: the box of its ends).
QRectF boundsAt(const ObjectData& d, double z);
inline QRectF bounds(const ObjectData& d) {
    return boundsAt(d, 1.0);
}

} // namespace zep
