#pragma once
// frm문자입력: the caption, font, size, style, direction and colour of a text,
// new or existing. It only returns the values chosen; the editor makes the
// step (and drops a new text left empty or cancelled).
#include "editing/TextDialogLogic.h"

#include <QColor>
#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zep {

class ColourSwatch;
class Editor;

class TextDialog : public QDialog {
    Q_OBJECT
public:
    TextDialog(Editor& editor, const TextChoice& start, QWidget* parent = nullptr);

    // Asks for a colour; an invalid colour means cancelled. Defaults to
    // QColorDialog until the program's own colour window takes over.
    std::function<QColor(QWidget* parent, const QColor& initial)> chooseColour;

    // The first activation: fills the controls from the start values. Runs
    // once, from the first show; callable earlier.
    void prepare();

    // The values OK took (the text trimmed of blanks); nothing until then and
    // after a cancel.
    const std::optional<TextChoice>& chosen() const { return chosen_; }

public slots:
    void confirm();         // 확인
    void reject() override; // 취소, the close box and Escape

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    Editor& editor_;
    TextChoice start_, choice_;
    std::optional<TextChoice> chosen_;
    bool prepared_ = false;
    bool finished_ = false;

    QLineEdit* txt문자;
    QComboBox* cbo문자0; // font
    QComboBox* cbo문자1; // size
    QCheckBox* chk문자[3];
    QRadioButton* opt방향[2];
    ColourSwatch* picForeColor;
    QPushButton* cmdButton[2];

    void buildControls();
    void place();
    void updatePreview();
    void sizeEntryChosen(int i);
    void sizeTyped(const QString& text);
    void fontChosen();
    void styleToggled(int i, bool on);
    void directionChosen(int i);
    void swatchClicked();
};

// Runs the dialog modally from start; nothing when cancelled.
std::optional<TextChoice> runTextDialog(QWidget* parent, Editor& editor, const TextChoice& start,
                                        bool isNew);

} // namespace zep
