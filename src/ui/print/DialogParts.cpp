/*
 * Holds the small controls shared by the setup dialogs. Each control keeps its own state and
 * follows one rule: the number box defers its typing, change and stepping decisions to
 * numberBoxAccepts, numberBoxChanged and stepNumberBox. The pointer guard pairs one override push
 * with one pop, and returnActivation stands in for what exec() would do when a dialog ends.
 */
#include "ui/print/DialogParts.h"

#include "platform/PrinterSetupLogic.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace zep {

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    // Other buttons, or a label with no handler set, fall through to QLabel.
    if (e->button() == Qt::LeftButton && clicked) {
        clicked();
        e->accept();
        return;
    }
    QLabel::mousePressEvent(e);
}

void selectAllSoon(QLineEdit* edit) {
    edit->selectAll();
    QPointer<QLineEdit> guard(edit);
    // The second select-all runs after the pending mouse event has placed the caret. The guard
    // skips it if the edit was deleted or has lost focus in the meantime.
    QTimer::singleShot(0, edit, [guard] {
        if (guard && guard->hasFocus()) guard->selectAll();
    });
}

void NormalPointer::take() {
    // The arrow is pushed only when some override pointer is already set and this object has not
    // pushed one yet, so each take is undone by exactly one release.
    if (pushed_ || !QApplication::overrideCursor()) return;
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    pushed_ = true;
}

void NormalPointer::release() {
    if (!pushed_) return;
    QApplication::restoreOverrideCursor();
    pushed_ = false;
}

void returnActivation(QWidget* parent) {
    if (!parent) return;
    QWidget* w = parent->window();
    if (w->isVisible() && !w->isActiveWindow()) w->activateWindow();
}

NumberBox::NumberBox(int maxLength, bool sizeBox, QWidget* parent)
    : QAbstractSpinBox(parent), maxLength_(maxLength), sizeBox_(sizeBox) {
    lineEdit()->setMaxLength(maxLength);
    setAlignment(Qt::AlignLeft);
    setAccelerated(false);
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // The change rule: a value not above 0 (an emptied box too) becomes "1".
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& t) {
        if (const auto r = numberBoxChanged(t)) {
            lineEdit()->setText(*r);
            // After the replacement text is set, the caret moves to the end without a selection.
            lineEdit()->end(false);
        }
    });
}

void NumberBox::setText(const QString& text) {
    lineEdit()->setText(text);
}

void NumberBox::stepBy(int steps) {
    bool moved = false;
    // Steps go one at a time and stop at the first step the rule refuses, so a partly possible
    // move still goes as far as it can.
    for (int i = 0; i < std::abs(steps); ++i) {
        const auto next = stepNumberBox(text(), steps, maxLength_);
        if (!next) break;
        lineEdit()->setText(*next);
        moved = true;
    }
    if (!moved) return;
    lineEdit()->selectAll();
    setFocus();
}

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const {
    StepEnabled e = StepNone;
    // Each arrow is enabled only when a probe step in its direction would be accepted.
    if (stepNumberBox(text(), 1, maxLength_)) e |= StepUpEnabled;
    if (stepNumberBox(text(), -1, maxLength_)) e |= StepDownEnabled;
    return e;
}

void NumberBox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        e->accept();
        return;
    }
    const QString t = e->text();
    if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        !t.isEmpty()) {
        const QChar c = t[0];
        // Control characters, DEL and Ctrl, Alt or Meta combinations reach the base class
        // unfiltered, so editing keys and shortcuts keep working.
        const bool printable = c.unicode() >= 0x20 && c.unicode() != 0x7f;
        if (printable) {
            // Every character of a composed text must pass, else the key is dropped.
            for (QChar ch : t)
                if (!numberBoxAccepts(ch, sizeBox_)) {
                    e->accept();
                    return;
                }
        }
    }
    QAbstractSpinBox::keyPressEvent(e);
}

void NumberBox::focusInEvent(QFocusEvent* e) {
    QAbstractSpinBox::focusInEvent(e);
    selectAllSoon(lineEdit());
}

} // namespace zep
