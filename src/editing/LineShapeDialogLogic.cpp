/*
 * Maps between line and shape objects and the looks their dialogs edit: widths outside
 * kMinBorderWidth..kMaxBorderWidth are refused when typed and shown as the minimum when stored,
 * and applying a look copies colours, styles, width and shape onto a copy of the object.
 */
#include "editing/LineShapeDialogLogic.h"

#include "base/Numbers.h"

namespace zep {

namespace {

bool takesWidth(double w) {
    return w >= kMinBorderWidth && w <= kMaxBorderWidth;
}

int shownWidth(int stored) {
    return takesWidth(stored) ? stored : kMinBorderWidth;
}

} // namespace

std::optional<int> typedBorderWidth(const QString& text) {
    const double v = leadingNumber(text);
    // The negated test also turns away zero, negatives and NaN; 2.5 rounds to 2 and 3.5 to 4
    // before the range check.
    if (!(v > 0)) return std::nullopt;
    const double w = roundHalfEven(v);
    if (!takesWidth(w)) return std::nullopt;
    return static_cast<int>(w);
}

LineLook lineLookFrom(const LineObject& l) {
    LineLook look;
    look.colour = l.colour;
    look.style = l.borderStyle;
    look.width = shownWidth(l.borderWidth);
    return look;
}

ShapeLook shapeLookFrom(const ShapeObject& s) {
    ShapeLook look;
    look.borderColour = s.borderColour;
    look.backColour = s.backColour;
    look.borderStyle = s.borderStyle;
    look.backStyle = s.backStyle;
    look.shape = s.shape;
    look.width = shownWidth(s.borderWidth);
    return look;
}

bool offersRoundedCorners(int shape) {
    return shape == ShapeRectangle || shape == ShapeRoundedRectangle;
}

LineObject applyLineLook(LineObject l, const LineLook& look) {
    l.colour = look.colour;
    l.borderStyle = look.style;
    l.borderWidth = look.width;
    return l;
}

ShapeObject applyShapeLook(ShapeObject s, const ShapeLook& look) {
    s.borderColour = look.borderColour;
    s.backColour = look.backColour;
    s.borderStyle = look.borderStyle;
    s.backStyle = look.backStyle;
    s.borderWidth = look.width;
    s.shape = look.shape;
    return s;
}

} // namespace zep
