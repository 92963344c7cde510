#pragma once
// frm크기조절: the width and height of a picture or shape, or the length of
// a line, typed in one of six units, with an optional ratio lock.
#include "editing/SizeDialogLogic.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zep {

class Editor;
class SelectingLineEdit;

class SizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit SizeDialog(const ObjectData& object, QWidget* parent = nullptr);

    // The first activation: fills the rows from the object. Runs once, from
    // the first show; callable earlier.
    void prepare();
    const SizeForm& form() const { return form_; }
    // The object as OK left it; nothing until then and after a cancel.
    const std::optional<ObjectData>& chosen() const { return chosen_; }

public slots:
    void confirm();         // 확인
    void reject() override; // 취소, the close box and Escape

protected:
    void showEvent(QShowEvent* e) override;

private:
    ObjectData object_;
    SizeForm form_;
    std::optional<ObjectData> chosen_;
    bool prepared_ = false;
    bool finished_ = false;
    bool writing_ = false; // the program is writing the boxes

    SelectingLineEdit* txt크기[2];
    QComboBox* cbo크기[2];
    QCheckBox* chk비율제한;
    QLabel* img비율제한;
    QPushButton* cmdButton[2];

    void showForm();
    void lockToggled(bool on);
};

// The "Size조절" items of the object and picture menus: the object (at
// 100 %) sized in the dialog; nothing when cancelled.
std::optional<ObjectData> runSizeDialog(QWidget* parent, Editor& editor, const ObjectData& object);

} // namespace zep
