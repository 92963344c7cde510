/*
 * Turns zoom-box input into new zoom values and scales border widths to the zoom. Each zoom
 * function returns nothing when the zoom would not change.
 */
#include "render/Zoom.h"

#include "base/Numbers.h"

#include <cmath>

namespace zep {

int ScaledBorderWidth(double z, int width) {
    const double s = z * width;
    // Below 1 the offset is 0.9 instead of 0.5, so thin borders at low zoom round up more readily:
    // z 0.5 with width 1 gives fix(1.4).
    return static_cast<int>(s < 1 ? fix(s + 0.9) : fix(s + 0.5));
}

std::optional<int> zoomForTypedText(const QString& text, int currentZoom) {
    const double v = leadingNumber(text);
    if (v == currentZoom) return std::nullopt;
    if (v < kMinZoom || v > kMaxZoom) return std::nullopt;
    return static_cast<int>(std::floor(v));
}

std::optional<int> zoomForListChoice(const QString& text, int currentZoom) {
    const double v = leadingNumber(text);
    if (v == currentZoom) return std::nullopt;
    return static_cast<int>(roundHalfEven(v));
}

std::optional<QString> zoomButtonText(int button, const QString& boxText) {
    const double v = leadingNumber(boxText);
    if (button == 0) {
        if (v >= kMaxZoom) return std::nullopt;
        return QString::number(static_cast<long long>(fix(v)) + 10);
    }
    // Zooming out never goes under 10: 25 gives 15, and 18 gives 10.
    if (v - 10 > 10) return QString::number(static_cast<long long>(fix(v - 10)));
    return QStringLiteral("10");
}

QStringList zoomListItems() {
    return {"25", "50", "75", "100", "150", "200"};
}

} // namespace zep
