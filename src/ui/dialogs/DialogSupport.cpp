/*
 * Shared helpers for the object dialogs: a colour chooser backed by QColorDialog, a screen
 * placement rule, caption colouring, a confirm and cancel button pair, and a line edit that keeps
 * its text selected after the focus arrives.
 */
#include "ui/dialogs/DialogSupport.h"

#include "base/Units.h"

#include <QColorDialog>
#include <QDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace zep {

ColourChooser defaultColourChooser() {
    return [](QWidget* parent, const QString& title, ColourValue& inOut) {
        const QColor c = QColorDialog::getColor(toQColor(inOut), parent, title);
        // A cancelled QColorDialog gives an invalid colour; inOut is then left untouched and false
        // tells the caller that nothing was picked.
        if (!c.isValid()) return false;
        inOut = fromQColor(c);
        return true;
    };
}

void placeObjectDialog(QDialog* dialog) {
    dialog->adjustSize();
    const QWidget* parent = dialog->parentWidget();
    const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect g = s ? s->geometry() : QRect(0, 0, 800, 600);
    // Falls back to an 800 × 600 area at the origin when no screen is found. Example: a 1920-pixel
    // screen and a 400-pixel dialog give left = qRound(1520 / 1.1) = 1382.
    dialog->move(g.x() + qRound((g.width() - dialog->width()) / 1.1),
                 g.y() + qRound(2400 / kTwipsPerPixel));
}

void setCaptionColour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

void SelectingLineEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    selectAll();
    // The click that brought the focus would clear it again; select once more after it.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) selectAll();
    });
    emit focused();
}

void makeConfirmButtons(QDialog* dialog, QPushButton* (&buttons)[2],
                        const std::function<void()>& confirm, const QSize& size) {
    const QString captions[2] = {QStringLiteral("확인"), QStringLiteral("취소")};
    for (int i = 0; i < 2; ++i) {
        buttons[i] = new QPushButton(captions[i], dialog);
        buttons[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        if (size.isValid()) buttons[i]->setFixedSize(size);
    }
    // Only 확인 is the default button, so Enter in the dialog runs confirm rather than reject.
    buttons[0]->setDefault(true);
    QObject::connect(buttons[0], &QPushButton::clicked, dialog, confirm);
    QObject::connect(buttons[1], &QPushButton::clicked, dialog, &QDialog::reject);
}

} // namespace zep
