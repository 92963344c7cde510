#pragma once
// Paints a page onto any QPainter: the canvas, the preview, the printer and
// the exports all go through here, so what prints is what the screen shows.
#include "model/Document.h"

#include <QRectF>
#include <QStringList>
#include <vector>

class QImage;
class QPainter;
class QRect;

namespace zep {

struct RenderOptions {
    // Screen: border widths as the page shows them at the zoom (whole pixels),
    // the margin box outline, and a shape's border one pixel inside its right
    // and bottom edges. Otherwise: widths at 15 twips per pixel, no margin box.
    bool screen = false;
    // The zoom factor the screen shows the page at (screen rules only).
    double zoom = 1.0;
    // Only objects meeting this rectangle (page twips at 100 %) are drawn; null draws all.
    QRectF clip;
    // An object left out (one being dragged); 0 for none.
    ObjectId hidden = 0;
    // The stacking positions drawn, [from, to); to < 0: to the end. The
    // margin box and the background come with position 0, so a page can be
    // drawn in parts, one after the other.
    int from = 0, to = -1;
    // When set, only these stacking positions (ascending) are looked at: the
    // objects an index found near the clip.
    const std::vector<int>* only = nullptr;
};

// The painter's units must be page twips at 100 % with (0, 0) at the paper's
// corner; objects are drawn from their stored values.
void renderPage(QPainter& p, const Document& doc, const RenderOptions& options = {});

// Paints area (device pixels of image, filled white first) with the page
// drawn at scale device pixels per twip, as renderPage would. An area of a
// page of many objects is split in two bands and the lower one drawn on a
// second thread meanwhile: every font, layout and picture copy it uses is
// its thread's own or guarded. Without antialiasing the pixels are those of
// one pass; with it, edges of shapes crossing the split may differ from one
// pass by a few levels.
void renderPageArea(QImage& image, const QRect& area, double scale, const Document& doc,
                    const RenderOptions& options);

// The area an object may paint, in twips at 100 %: its box and what a
// border, a pixel rule on the screen or a letter's overhang reaches past it.
QRectF paintBounds(const ObjectData& object);

// One object, the same way (used by the page, drag previews and dialogs).
void renderObject(QPainter& p, const ObjectData& object, const RenderOptions& options = {});

// Pen style for a border style; Qt::NoPen for 0.
Qt::PenStyle penStyleFor(int borderStyle);

// The text a text object draws, one entry per row.
QStringList textRows(const TextObject& t);

} // namespace zep
