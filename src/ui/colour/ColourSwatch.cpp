/*
 * Shows one colour as a framed filled patch and turns mouse input into clicked and doubleClicked
 * signals. afterDoubleClick_ links the double-click handler to the next release, so the release
 * that ends a double click emits no extra click.
 */
#include "ui/colour/ColourSwatch.h"

#include <QMouseEvent>
#include <utility>

namespace zep {

ColourSwatch::ColourSwatch(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setColour(0);
}

void ColourSwatch::setColour(ColourValue c) {
    // Only the low 24 bits are kept, both in colour_ and in the painted background.
    colour_ = c & 0xFFFFFF;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour_));
    setPalette(p);
}

void ColourSwatch::mousePressEvent(QMouseEvent* e) {
    afterDoubleClick_ = false; // a modal window may have taken that release
    QFrame::mousePressEvent(e);
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* e) {
    // The release that ends a double click is not another click.
    const bool second = std::exchange(afterDoubleClick_, false);
    // A release counts as a click only for the left button and only inside the swatch. Dragging
    // off the swatch before letting go cancels the click.
    if (!second && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(e);
}

void ColourSwatch::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QFrame::mouseDoubleClickEvent(e);
    afterDoubleClick_ = true;
    emit doubleClicked();
}

} // namespace zep
