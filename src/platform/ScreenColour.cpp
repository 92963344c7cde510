/*
 * Reads the colour of one screen pixel at a global point and hands it to the colour strip. It
 * grabs a 1 × 1 area of the screen containing the point. When that yields no image, it paints a
 * scratch-sized grab into the caller's image and reads its top-left pixel. Without any screen it
 * returns 0.
 */
#include "platform/ScreenColour.h"

#include "editing/ColourStripLogic.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace zep {

ColourValue PickScreenColorAt(QPoint pos, QImage* scratch) {
    QScreen* screen = QGuiApplication::screenAt(pos);
    // A point outside every screen falls back to the primary screen.
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return 0;
    // grabWindow takes coordinates relative to the screen, not global ones.
    const QPoint local = pos - screen->geometry().topLeft();
    const QImage px = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (!px.isNull() && px.width() >= 1 && px.height() >= 1) return fromQColor(px.pixelColor(0, 0));
    if (scratch && !scratch->isNull()) {
        const QPixmap block =
            screen->grabWindow(0, local.x(), local.y(), scratch->width(), scratch->height());
        QPainter p(scratch);
        p.drawPixmap(0, 0, block);
        p.end();
        return fromQColor(scratch->pixelColor(0, 0));
    }
    return 0;
}

ColourValue PickScreenColor(QImage* scratch) {
    return PickScreenColorAt(QCursor::pos(), scratch);
}

void sampleColourAt(Editor& editor, QPoint globalPos) {
    QImage scratch(25, 25, QImage::Format_RGB32); // a swatch's size
    // Filled black so that when the grab comes back empty, nothing is painted and the corner reads
    // black.
    scratch.fill(Qt::black);
    takeColourSample(editor, PickScreenColorAt(globalPos, &scratch));
}

void sampleColour(Editor& editor) {
    sampleColourAt(editor, QCursor::pos());
}

} // namespace zep
