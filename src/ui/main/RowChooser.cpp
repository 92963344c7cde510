/*
 * Builds a tool bar that steps through the rows of the editor's data merge and keeps its buttons,
 * spin box and labels in step with it. Each control works out a target row and passes it to
 * Editor::showRow, and refresh reads the table and row back from the merge.
 */
#include "ui/main/RowChooser.h"

#include "editing/Editor.h"

#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace zep {

RowChooser::RowChooser(Editor& editor, QWidget* parent)
    : QToolBar(QStringLiteral("행 선택"), parent), editor_(editor) {
    setObjectName(QStringLiteral("tlb행선택"));
    // rowOf runs at click time against the current merge, so previous and next step from whatever
    // row is showing; refresh disables them at the ends, so row 0 minus 1 is never sent from a
    // click.
    auto button = [this](const char* name, const QString& text, const QString& tip, auto rowOf) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromUtf8(name));
        b->setText(text);
        b->setToolTip(tip);
        addWidget(b);
        connect(b, &QToolButton::clicked, this,
                [this, rowOf] { editor_.showRow(rowOf(editor_.merge())); });
        return b;
    };
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("lbl데이터"));
    name_->setContentsMargins(4, 0, 6, 0);
    addWidget(name_);
    first_ = button("cmd처음행", QStringLiteral("|◀"), QStringLiteral("처음 행"),
                    [](const DataMerge&) { return 0; });
    previous_ = button("cmd이전행", QStringLiteral("◀"), QStringLiteral("이전 행"),
                       [](const DataMerge& m) { return m.row() - 1; });
    row_ = new QSpinBox(this);
    row_->setObjectName(QStringLiteral("txt행번호"));
    row_->setToolTip(QStringLiteral("보여 줄 행 번호"));
    row_->setKeyboardTracking(false); // typing 12 shows row 12, not row 1 first
    addWidget(row_);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("lbl행수"));
    addWidget(count_);
    next_ = button("cmd다음행", QStringLiteral("▶"), QStringLiteral("다음 행"),
                   [](const DataMerge& m) { return m.row() + 1; });
    last_ = button("cmd마지막행", QStringLiteral("▶|"), QStringLiteral("마지막 행"),
                   [](const DataMerge& m) { return m.rowCount() - 1; });
    // The spin box counts from 1 and the merge from 0, so a shown value of 5 asks for row 4.
    connect(row_, &QSpinBox::valueChanged, this, [this](int v) { editor_.showRow(v - 1); });
    refresh();
}

void RowChooser::refresh() {
    const DataMerge& m = editor_.merge();
    const DataTable* t = m.table();
    const int n = m.rowCount();
    if (t) {
        name_->setText(QFileInfo(t->path).fileName());
        name_->setToolTip(QStringLiteral("열: ") + t->columns.join(QStringLiteral(", ")));
    } else {
        name_->setText(QStringLiteral("데이터 없음"));
        name_->setToolTip(QStringLiteral("파일 > 데이터 열기…로 상품 목록을 연결하십시오."));
    }
    {
        // Signals are blocked so that setting the range and value here does not call showRow back.
        const QSignalBlocker block(row_);
        // With no rows the range collapses to 0..0 and the box shows 0 while disabled; with 12
        // rows it runs 1..12.
        row_->setRange(n > 0 ? 1 : 0, std::max(n, 0));
        row_->setValue(n > 0 ? m.row() + 1 : 0);
    }
    count_->setText(QStringLiteral(" / %1 ").arg(n));
    row_->setEnabled(n > 0);
    // First and previous need a row before the current one, and next and last need one after it;
    // at row 11 of 12, next and last are both disabled.
    first_->setEnabled(n > 0 && m.row() > 0);
    previous_->setEnabled(n > 0 && m.row() > 0);
    next_->setEnabled(n > 0 && m.row() < n - 1);
    last_->setEnabled(n > 0 && m.row() < n - 1);
}

} // namespace zep
