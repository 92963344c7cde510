#pragma once
// 일괄 인쇄 / 일괄 내보내기: which rows, one card or several to a sheet with
// cut marks, and for exports PDF or one PNG per row named by a column.
#include "render/Batch.h"

#include <QDialog>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace zep {

struct BatchChoice {
    std::vector<int> rows; // indexes from 0, in order
    BatchOptions options;
    bool png = false; // exports: one PNG per row instead of one PDF
};

class BatchDialog : public QDialog {
public:
    BatchDialog(const Document& doc, const DataTable& table, bool forPrint,
                QWidget* parent = nullptr);
    // What the boxes say now; nothing when the row range cannot be read
    // (why goes to *error).
    std::optional<BatchChoice> choice(QString* error = nullptr) const;

private:
    const Document& doc_;
    const DataTable& table_;
    bool forPrint_;
    QRadioButton *allRows_, *someRows_;
    QLineEdit* range_;
    QRadioButton *onePerPage_, *perSheet_;
    QComboBox* sheet_;
    QCheckBox* cutMarks_;
    QComboBox* format_ = nullptr;
    QComboBox* nameColumn_ = nullptr;
    QSpinBox* dpi_ = nullptr;
    QLabel* summary_;

    void refresh();
    void accept() override;
};

// The dialog run modally; nothing when cancelled.
std::optional<BatchChoice> runBatchDialog(QWidget* parent, const Document& doc,
                                          const DataTable& table, bool forPrint);

} // namespace zep
