/*
 * Builds and runs a modal message box from a PromptRequest, pairs each button it adds with an
 * answer code, and turns the click back into that code.
 */
#include "ui/main/Prompt.h"

#include <QMessageBox>
#include <QPushButton>

namespace zep {

int showPrompt(QWidget* parent, const PromptRequest& r) {
    QMessageBox box(parent);
    box.setWindowTitle(r.title);
    box.setText(r.text);
    box.setIcon(r.icon == IconQuestion      ? QMessageBox::Question
                : r.icon == IconExclamation ? QMessageBox::Warning
                                            : QMessageBox::NoIcon);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QList<QPair<QPushButton*, int>> buttons;
    // Each button is stored with its answer code so the clicked button can be matched after exec
    // returns.
    auto add = [&](const QString& text, QMessageBox::ButtonRole role, int code) {
        buttons.append({box.addButton(text, role), code});
    };
    switch (r.buttons) {
    case ButtonsOKCancel:
        add(QStringLiteral("확인"), QMessageBox::AcceptRole, AnswerOK);
        add(QStringLiteral("취소"), QMessageBox::RejectRole, AnswerCancel);
        break;
    case ButtonsYesNoCancel:
        add(QStringLiteral("예(&Y)"), QMessageBox::YesRole, AnswerYes);
        add(QStringLiteral("아니요(&N)"), QMessageBox::NoRole, AnswerNo);
        add(QStringLiteral("취소"), QMessageBox::RejectRole, AnswerCancel);
        break;
    case ButtonsYesNo:
        add(QStringLiteral("예(&Y)"), QMessageBox::YesRole, AnswerYes);
        add(QStringLiteral("아니요(&N)"), QMessageBox::NoRole, AnswerNo);
        break;
    default:
        add(QStringLiteral("확인"), QMessageBox::AcceptRole, AnswerOK);
        break;
    }
    // The second button is the default only when it is asked for and exists, so DefaultSecond with
    // the single OK button still picks index 0.
    const int def = r.defaultButton == DefaultSecond && buttons.size() > 1 ? 1 : 0;
    box.setDefaultButton(buttons[def].first);
    // Escape answers Cancel where there is one, else the last button.
    box.setEscapeButton(buttons.last().first);
    box.exec();
    // If the box closes with no matching click, the loop finds nothing and the last button's code
    // is returned, the same as the escape button.
    for (const auto& b : buttons)
        if (box.clickedButton() == b.first) return b.second;
    return buttons.last().second;
}

} // namespace zep
