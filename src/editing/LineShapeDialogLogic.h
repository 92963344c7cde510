#pragma once
// The rules of the line and shape dialogs without their widgets: what the
// width box accepts, what the preview starts from and what OK makes of the
// object.
#include "editing/DialogValues.h"
#include "model/Objects.h"

#include <QString>
#include <optional>

namespace zep {

// Border widths in pixels a line or shape takes; others are refused.
inline constexpr int kMinBorderWidth = 1;
inline constexpr int kMaxBorderWidth = 8192;

// A width typed into the width box that applies to the preview: the leading
// number rounded half to even, when it is positive and a width is taken.
std::optional<int> typedBorderWidth(const QString& text);

// What the dialog opens with: colours, style and width of the object; width
// 1 when the stored one is not a width the box takes.
LineLook lineLookFrom(const LineObject& l);
ShapeLook shapeLookFrom(const ShapeObject& s);

// Only rectangles and rounded rectangles can switch their corners.
bool offersRoundedCorners(int shape);

// OK: the object with the look; its geometry is left alone.
LineObject applyLineLook(LineObject l, const LineLook& look);
ShapeObject applyShapeLook(ShapeObject s, const ShapeLook& look);

} // namespace zep
