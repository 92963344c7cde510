#pragma once
// frm바코드: a barcode's kind, data, digits under the bars and colour, on a
// preview drawn by the page renderer. A problem with the data is said below
// the preview but does not stop OK: a merge field such as {바코드} is filled
// in later.
#include "editing/DialogValues.h"
#include "ui/dialogs/DialogSupport.h"

#include <QDialog>
#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zep {

class ColourSwatch;
class Editor;

// The barcode as the page will show it, filling the widget.
class BarcodePreview : public QWidget {
    Q_OBJECT
public:
    explicit BarcodePreview(QWidget* parent = nullptr);
    void setChoice(const BarcodeChoice& choice);
    const BarcodeChoice& choice() const { return choice_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    BarcodeChoice choice_;
};

class BarcodeDialog : public QDialog {
    Q_OBJECT
public:
    BarcodeDialog(const BarcodeChoice& start, bool isNew, QWidget* parent = nullptr);

    ColourChooser chooseColour;

    const BarcodeChoice& preview() const;
    // What the problem line says now; empty when the barcode can be drawn.
    QString problemText() const;
    // The choice OK took; nothing until then and after a cancel.
    const std::optional<BarcodeChoice>& chosen() const { return chosen_; }

public slots:
    void confirm();
    void reject() override;

private:
    std::optional<BarcodeChoice> chosen_;
    bool finished_ = false;

    QComboBox* cbo종류;
    SelectingLineEdit* txt내용;
    QCheckBox* chk글자표시;
    ColourSwatch* picForeColor;
    BarcodePreview* pic미리보기;
    QLabel* lbl문제;
    QPushButton* cmdButton[2];

    void changed();
    void swatchClicked();
};

// Runs the dialog modally from start; nothing when cancelled.
std::optional<BarcodeChoice> runBarcodeDialog(QWidget* parent, Editor& editor,
                                              const BarcodeChoice& start, bool isNew);

} // namespace zep
