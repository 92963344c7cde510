#pragma once
// The tool bar that steps through the rows of the open data table: first,
// previous, next, last and the row number. The page, the preview and the
// print show the row chosen here.
#include <QToolBar>

class QLabel;
class QSpinBox;
class QToolButton;

namespace zep {

class Editor;

class RowChooser : public QToolBar {
public:
    RowChooser(Editor& editor, QWidget* parent = nullptr);
    // Shows the editor's table and row.
    void refresh();

private:
    Editor& editor_;
    QToolButton *first_, *previous_, *next_, *last_;
    QSpinBox* row_;
    QLabel* count_;
    QLabel* name_;
};

} // namespace zep
