#pragma once
// frm선그리기: the colour and width of an existing line, edited on a preview;
// OK returns the look and the editor applies it.
#include "editing/LineShapeDialogLogic.h"
#include "ui/dialogs/DialogSupport.h"

#include <QDialog>
#include <optional>

class QPushButton;

namespace zep {

class ColourSwatch;
class Editor;
class LinePreview;

class LineDialog : public QDialog {
    Q_OBJECT
public:
    explicit LineDialog(const LineLook& start, QWidget* parent = nullptr);

    // Opens the colour window for the swatch ("선색 선택").
    ColourChooser chooseColour;

    // The first activation: fills the controls from the line. Runs once,
    // from the first show; callable earlier.
    void prepare();
    const LineLook& preview() const;
    // The look OK took; nothing until then and after a cancel.
    const std::optional<LineLook>& chosen() const { return chosen_; }

public slots:
    void confirm();         // 확인
    void reject() override; // 취소, the close box and Escape

protected:
    void showEvent(QShowEvent* e) override;

private:
    LineLook start_;
    std::optional<LineLook> chosen_;
    bool prepared_ = false;
    bool finished_ = false;

    SelectingLineEdit* txt선;
    ColourSwatch* picForeColor;
    LinePreview* lin미리보기;
    QPushButton* cmdButton[2];

    void widthEdited(const QString& text);
    void swatchClicked();
};

// Runs the dialog modally from start; nothing when cancelled.
std::optional<LineLook> runLineDialog(QWidget* parent, Editor& editor, const LineLook& start);

} // namespace zep
