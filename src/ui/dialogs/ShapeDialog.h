#pragma once
// frm도형그리기: border colour, fill colour, border width, transparent fill
// and rounded corners of an existing shape, edited on a preview; OK returns
// the look and the editor applies it.
#include "editing/LineShapeDialogLogic.h"
#include "ui/dialogs/DialogSupport.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QPushButton;

namespace zep {

class ColourSwatch;
class Editor;
class ShapePreview;

class ShapeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ShapeDialog(const ShapeLook& start, QWidget* parent = nullptr);

    // Opens the colour window for a swatch ("선색 선택", "바탕색 선택").
    ColourChooser chooseColour;

    // The first activation: fills the controls from the shape. Runs once,
    // from the first show; callable earlier.
    void prepare();
    const ShapeLook& preview() const;
    // The look OK took; nothing until then and after a cancel.
    const std::optional<ShapeLook>& chosen() const { return chosen_; }

public slots:
    void confirm();         // 확인
    void reject() override; // 취소, the close box and Escape

protected:
    void showEvent(QShowEvent* e) override;

private:
    ShapeLook start_;
    std::optional<ShapeLook> chosen_;
    bool prepared_ = false;
    bool finished_ = false;

    SelectingLineEdit* txt굵기;
    ColourSwatch* picForeColor;
    ColourSwatch* picBackColor;
    QCheckBox* chk투명;
    QCheckBox* chk모서리둥글게;
    ShapePreview* shp미리보기;
    QPushButton* cmdButton[2];

    void setPreview(const ShapeLook& look);
    void widthEdited(const QString& text);
    void roundedToggled(bool on);
    void transparentToggled(bool on);
    void swatchClicked(ColourSwatch* swatch, const QString& title);
};

// Runs the dialog modally from start; nothing when cancelled.
std::optional<ShapeLook> runShapeDialog(QWidget* parent, Editor& editor, const ShapeLook& start);

} // namespace zep
