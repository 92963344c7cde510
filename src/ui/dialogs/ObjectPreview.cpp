/*
 * Two preview widgets that store a look and repaint on each change. Each paint builds a page
 * object from that look and hands it to renderObject, with a painter scaled from twips to pixels.
 */
#include "ui/dialogs/ObjectPreview.h"

#include "base/Units.h"
#include "editing/LineShapeDialogLogic.h"
#include "render/PageRenderer.h"

#include <QPainter>
#include <algorithm>

namespace zep {

namespace {

// A painter in page twips over the widget, as the page surface paints at 100 %.
void twipsPainter(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
}

RenderOptions screenOptions() {
    RenderOptions o;
    o.screen = true;
    o.zoom = 1.0;
    return o;
}

} // namespace

LinePreview::LinePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lin미리보기"));
}

void LinePreview::setLook(const LineLook& look) {
    look_ = look;
    update();
}

void LinePreview::paintEvent(QPaintEvent*) {
    LineObject l = applyLineLook({}, look_);
    l.x1 = 0;
    // The line spans the full widget width along its vertical middle, in twips.
    l.x2 = width() * kTwipsPerPixel;
    l.y1 = l.y2 = height() * kTwipsPerPixel / 2;
    QPainter p(this);
    twipsPainter(p);
    renderObject(p, l, screenOptions());
}

ShapePreview::ShapePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("shp미리보기"));
}

void ShapePreview::setLook(const ShapeLook& look) {
    look_ = look;
    update();
}

void ShapePreview::paintEvent(QPaintEvent*) {
    ShapeObject s = applyShapeLook({}, look_);
    // Keep a wide border inside the box.
    const double inset = std::min(look_.width * kTwipsPerPixel / 2,
                                  std::min(width(), height()) * kTwipsPerPixel / 4);
    s.left = s.top = inset;
    s.width = width() * kTwipsPerPixel - 2 * inset;
    s.height = height() * kTwipsPerPixel - 2 * inset;
    QPainter p(this);
    twipsPainter(p);
    renderObject(p, s, screenOptions());
}

} // namespace zep
