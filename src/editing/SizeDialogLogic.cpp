#include "editing/SizeDialogLogic.h"

#include "base/Numbers.h"
#include "base/Units.h"
#include "model/ZepFile.h"

#include <cmath>

namespace zep {

namespace {

// Cuts v to the given decimals; a value a rounding error below a step (0.29 cm
// arriving as 0.28999...) counts as that step.
double cutTo(double v, double steps) {
    double s = v * steps;
    const double r = std::round(s);
    if (std::fabs(s - r) < 1e-6 * std::max(1.0, std::fabs(s))) s = r;
    return fix(s) / steps;
}

bool takesSize(double twips) {
    return std::isfinite(twips) && twips >= kMinSizeTwips && twips <= kMaxSizeTwips;
}

// New end points on one axis: the end with the smaller coordinate stays.
void resizeAxis(double& a, double& b, double extent) {
    if (b < a)
        a = editValue(b + extent);
    else if (b > a)
        b = editValue(a + extent);
}

// A line's length as the dialog measures it: along x, or along y when it is
// vertical (not shown as 0).
double lineLength(const LineObject& l) {
    const double dx = std::fabs(l.x2 - l.x1);
    return dx != 0 ? dx : std::fabs(l.y2 - l.y1);
}

// The new extent of a box side: the row's value when it was changed and is
// taken, else the old one exactly.
double newExtent(double row, double old) {
    return takesSize(row) && row != old ? editValue(row) : old;
}

} // namespace

QStringList sizeUnitNames() {
    return {QStringLiteral("트윕"), QStringLiteral("포인트"),   QStringLiteral("픽셀"),
            QStringLiteral("인치"), QStringLiteral("센티미터"), QStringLiteral("밀리미터")};
}

double twipsPerUnit(int unit) {
    switch (unit) {
    case UnitTwip:
        return 1;
    case UnitPoint:
        return 20;
    case UnitPixel:
        return kTwipsPerPixel;
    case UnitInch:
        return 1440;
    case UnitCentimetre:
        return 567;
    case UnitMillimetre:
        return kTwipsPerMm;
    default:
        return 0;
    }
}

QString sizeText(double twips, int unit) {
    const double per = twipsPerUnit(unit);
    if (per == 0) return {};
    const double v = twips / per;
    switch (unit) {
    case UnitInch:
        return formatSingle(static_cast<float>(cutTo(v, 100)));
    case UnitCentimetre:
        return formatDouble(cutTo(v, 100));
    case UnitMillimetre:
        return formatDouble(cutTo(v, 10));
    default:
        return formatSingle(static_cast<float>(v));
    }
}

double textTwips(const QString& text, int unit) {
    return leadingNumber(text) * twipsPerUnit(unit);
}

void SizeForm::write(int i, double twips, const QString& text) {
    rows[i].exact = twips;
    rows[i].exactText = text;
    rows[i].text = text;
}

void SizeForm::open(const ObjectData& object) {
    rows = {};
    auto show = [this](int i, double base) {
        rows[i].base = base;
        rows[i].enabled = true;
        write(i, base, sizeText(base, UnitCentimetre) + QStringLiteral("cm"));
    };
    if (const auto* l = std::get_if<LineObject>(&object)) {
        show(0, lineLength(*l));
    } else if (const auto* p = std::get_if<PictureObject>(&object)) {
        show(0, p->width);
        show(1, p->height);
    } else if (const auto* s = std::get_if<ShapeObject>(&object)) {
        show(0, s->width);
        show(1, s->height);
    } else if (const auto* b = std::get_if<BarcodeObject>(&object)) {
        show(0, b->width);
        show(1, b->height);
    }
}

double SizeForm::rowTwips(int i) const {
    const Row& r = rows[i];
    if (!r.exactText.isNull() && r.text == r.exactText && r.unit == r.writtenUnit) return r.exact;
    return textTwips(r.text, r.unit);
}

void SizeForm::unitChosen(int i, int unit) {
    if (unit < 0 || unit >= kSizeUnitCount || unit == rows[i].writtenUnit) return;
    const double t = rowTwips(i);
    rows[i].unit = unit;
    rows[i].writtenUnit = unit;
    const QString text = sizeText(t, unit);
    write(i, t, text);
    textChanged(i, text);
}

void SizeForm::focused(int i) {
    rows[i].armed = true;
    rows[1 - i].armed = locked;
}

void SizeForm::textChanged(int i, const QString& text) {
    rows[i].text = text;
    const int o = 1 - i;
    if (!locked || !rows[o].armed || !rows[o].enabled) return;
    // An extent of 0 has no ratio to keep.
    if (rows[i].base == 0) return;
    const double r = rowTwips(i) / rows[i].base;
    rows[0].armed = rows[1].armed = false;
    const double t = r * rows[o].base;
    write(o, t, sizeText(t, rows[o].unit));
    rows[0].armed = rows[1].armed = true;
}

ObjectData SizeForm::apply(const ObjectData& object) const {
    ObjectData out = object;
    if (auto* l = std::get_if<LineObject>(&out)) {
        const double L = rowTwips(0);
        const double along = lineLength(*l);
        if (takesSize(L) && along != 0 && L != along) {
            // Both axes scale alike, so a slanted line keeps its direction.
            const double s = L / along;
            const double dx = std::fabs(l->x2 - l->x1), dy = std::fabs(l->y2 - l->y1);
            resizeAxis(l->x1, l->x2, dx * s);
            resizeAxis(l->y1, l->y2, dy * s);
        }
    } else if (auto* p = std::get_if<PictureObject>(&out)) {
        p->width = newExtent(rowTwips(0), p->width);
        p->height = newExtent(rowTwips(1), p->height);
    } else if (auto* s = std::get_if<ShapeObject>(&out)) {
        s->width = newExtent(rowTwips(0), s->width);
        s->height = newExtent(rowTwips(1), s->height);
    } else if (auto* b = std::get_if<BarcodeObject>(&out)) {
        b->width = newExtent(rowTwips(0), b->width);
        b->height = newExtent(rowTwips(1), b->height);
    }
    return out;
}

} // namespace zep
