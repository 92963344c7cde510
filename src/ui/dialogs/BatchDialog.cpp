/*
 * Collects the rows, the layout on paper and, for export, the file options of a batch print or
 * export over a data table, and checks them before closing. choice reads the controls into a
 * BatchChoice, or returns nothing with an error text when the row range does not parse. refresh
 * calls it after every change to show a count or a problem in the summary line. accept calls it
 * again and blocks OK on a bad range, no rows, or a sheet too small for one label. The file group
 * exists only for export: refresh tests its pointers, and choice checks forPrint_.
 */
#include "ui/dialogs/BatchDialog.h"

#include "model/PaperSizes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zep {

namespace {

// An unknown paper code falls back to A4.
QSizeF sheetOf(const QString& code) {
    const PaperSize* p = PaperSizeTable::find(code);
    if (!p) p = PaperSizeTable::find(QStringLiteral("A4"));
    return p->uprightTwips();
}

} // namespace

BatchDialog::BatchDialog(const Document& doc, const DataTable& table, bool forPrint,
                         QWidget* parent)
    : QDialog(parent), doc_(doc), table_(table), forPrint_(forPrint) {
    setObjectName(forPrint ? QStringLiteral("frm일괄인쇄") : QStringLiteral("frm일괄내보내기"));
    setWindowTitle(forPrint ? QStringLiteral("일괄 인쇄") : QStringLiteral("일괄 내보내기"));
    auto* column = new QVBoxLayout(this);

    auto* rows = new QGroupBox(QStringLiteral("행"), this);
    auto* rowsLayout = new QFormLayout(rows);
    allRows_ = new QRadioButton(QStringLiteral("모든 행 (%1개)").arg(table.rowCount()), rows);
    allRows_->setObjectName(QStringLiteral("opt모든행"));
    someRows_ = new QRadioButton(QStringLiteral("범위:"), rows);
    someRows_->setObjectName(QStringLiteral("opt행범위"));
    range_ = new QLineEdit(rows);
    range_->setObjectName(QStringLiteral("txt행범위"));
    range_->setPlaceholderText(QStringLiteral("예: 1-40 또는 1-5,9,12-"));
    allRows_->setChecked(true);
    rowsLayout->addRow(allRows_);
    rowsLayout->addRow(someRows_, range_);
    column->addWidget(rows);

    auto* layout = new QGroupBox(QStringLiteral("배치"), this);
    auto* layoutForm = new QFormLayout(layout);
    onePerPage_ = new QRadioButton(QStringLiteral("한 장에 하나 (문서의 용지)"), layout);
    onePerPage_->setObjectName(QStringLiteral("opt한장에하나"));
    perSheet_ = new QRadioButton(QStringLiteral("한 장에 여러 개:"), layout);
    perSheet_->setObjectName(QStringLiteral("opt한장에여러개"));
    sheet_ = new QComboBox(layout);
    sheet_->setObjectName(QStringLiteral("cbo용지"));
    for (const PaperSize& p : PaperSizeTable::named())
        if (p.listed) sheet_->addItem(PaperSizeTable::listText(p), p.code);
    // findData gives -1 when A4 is not listed, and std::max turns that into the first entry.
    sheet_->setCurrentIndex(std::max(0, sheet_->findData(QStringLiteral("A4"))));
    cutMarks_ = new QCheckBox(QStringLiteral("자를 자리 표시"), layout);
    cutMarks_->setObjectName(QStringLiteral("chk자르는선"));
    cutMarks_->setChecked(true);
    onePerPage_->setChecked(true);
    layoutForm->addRow(onePerPage_);
    layoutForm->addRow(perSheet_, sheet_);
    layoutForm->addRow(QString(), cutMarks_);
    column->addWidget(layout);

    if (!forPrint) {
        auto* out = new QGroupBox(QStringLiteral("파일"), this);
        auto* outForm = new QFormLayout(out);
        format_ = new QComboBox(out);
        format_->setObjectName(QStringLiteral("cbo형식"));
        format_->addItem(QStringLiteral("PDF 한 파일"));
        format_->addItem(QStringLiteral("PNG 그림 (행마다 하나)"));
        nameColumn_ = new QComboBox(out);
        nameColumn_->setObjectName(QStringLiteral("cbo파일이름열"));
        nameColumn_->addItem(QStringLiteral("(행 번호)"), QString());
        for (const QString& c : table.columns)
            nameColumn_->addItem(c, c);
        dpi_ = new QSpinBox(out);
        dpi_->setObjectName(QStringLiteral("txt해상도"));
        // The resolution spin box is limited to 24 to 1200 dpi and starts at 150.
        dpi_->setRange(24, 1200);
        dpi_->setValue(150);
        dpi_->setSuffix(QStringLiteral(" dpi"));
        outForm->addRow(QStringLiteral("형식:"), format_);
        outForm->addRow(QStringLiteral("PNG 파일 이름:"), nameColumn_);
        outForm->addRow(QStringLiteral("PNG 해상도:"), dpi_);
        column->addWidget(out);
        // The file-name column and resolution apply only to PNG, so refresh enables them when
        // format index 1 is chosen.
        connect(format_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    }

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lbl요약"));
    summary_->setWordWrap(true);
    column->addWidget(summary_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(forPrint ? QStringLiteral("인쇄") : QStringLiteral("내보내기"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("취소"));
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &BatchDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // toggled fires for the button that turns off and the one that turns on, so refresh may run
    // twice per switch. It has no side effects beyond the summary, so this is harmless.
    for (QRadioButton* b : {allRows_, someRows_, onePerPage_, perSheet_})
        connect(b, &QRadioButton::toggled, this, [this] { refresh(); });
    // Typing a range selects the range option by itself. textEdited does not fire for programmatic
    // changes.
    connect(range_, &QLineEdit::textEdited, this, [this] {
        someRows_->setChecked(true);
        refresh();
    });
    // Picking a sheet selects the several-per-sheet layout by itself.
    connect(sheet_, &QComboBox::currentIndexChanged, this, [this] {
        perSheet_->setChecked(true);
        refresh();
    });
    connect(cutMarks_, &QCheckBox::toggled, this, [this] { refresh(); });
    refresh();
}

// error may be null; the reason is then just dropped.
std::optional<BatchChoice> BatchDialog::choice(QString* error) const {
    BatchChoice c;
    if (someRows_->isChecked()) {
        QString why;
        if (!parseRowRange(range_->text(), table_.rowCount(), &c.rows, &why)) {
            if (error) *error = why;
            return std::nullopt;
        }
    } else {
        // Without a range, every row is taken, numbered from 0 to rowCount() - 1.
        for (int r = 0; r < table_.rowCount(); ++r)
            c.rows.push_back(r);
    }
    c.options.perSheet = perSheet_->isChecked();
    // The sheet is always read, even when one per page is chosen; perSheet decides whether it is
    // used.
    c.options.sheet = sheetOf(sheet_->currentData().toString());
    c.options.cutMarks = cutMarks_->isChecked();
    if (!forPrint_) {
        c.png = format_->currentIndex() == 1;
        c.options.nameColumn = nameColumn_->currentData().toString();
        c.options.dpi = dpi_->value();
    }
    return c;
}

void BatchDialog::refresh() {
    // format_ is null when printing, so png is false and the PNG controls do not exist.
    const bool png = format_ && format_->currentIndex() == 1;
    if (nameColumn_) nameColumn_->setEnabled(png);
    if (dpi_) dpi_->setEnabled(png);
    QString error;
    const auto c = choice(&error);
    if (!c) {
        summary_->setText(error);
        return;
    }
    const int n = static_cast<int>(c->rows.size());
    QString text = QStringLiteral("가격표 %1장").arg(n);
    if (c->options.perSheet) {
        const Imposition im = impose(doc_.page, c->options);
        if (im.perSheet() == 0) {
            summary_->setText(
                QStringLiteral("가격표의 용지가 %1보다 커서 한 장에 모을 수 없습니다. "
                               "더 큰 용지를 고르거나 한 장에 하나를 고르십시오.")
                    .arg(sheet_->currentData().toString()));
            return;
        }
        // This is a ceiling division. For example, 25 labels at 8 per sheet give (25 + 7) / 8 = 4
        // sheets.
        const int sheets = (n + im.perSheet() - 1) / im.perSheet();
        text += QStringLiteral(", %1 한 장에 %2개 (%3 × %4%5), 용지 %6장")
                    .arg(sheet_->currentData().toString())
                    .arg(im.perSheet())
                    .arg(im.columns)
                    .arg(im.rows)
                    .arg(im.landscape ? QStringLiteral(", 가로") : QString())
                    .arg(sheets);
        // Cut marks were asked for, but the imposition produced none.
        if (c->options.cutMarks && im.cutMarks.empty())
            text += QStringLiteral(" (가격표 사이와 둘레에 틈이 없어 자를 자리 표시는 "
                                   "넣지 않습니다)");
    }
    summary_->setText(text + QStringLiteral("."));
}

// Checks run in order: first the range parse, then an empty selection, then a sheet that holds no
// label.
void BatchDialog::accept() {
    QString error;
    const auto c = choice(&error);
    if (!c) {
        QMessageBox::warning(this, windowTitle(), error);
        // Only the range parse can fail in choice, so the focus goes to the range box.
        range_->setFocus();
        return;
    }
    if (c->rows.empty()) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("고른 행이 없습니다. 행 범위를 고치십시오."));
        return;
    }
    if (c->options.perSheet && impose(doc_.page, c->options).perSheet() == 0) {
        // refresh has already written the too-big message to the summary for these same controls,
        // so it is shown again here.
        QMessageBox::warning(this, windowTitle(), summary_->text());
        return;
    }
    QDialog::accept();
}

std::optional<BatchChoice> runBatchDialog(QWidget* parent, const Document& doc,
                                          const DataTable& table, bool forPrint) {
    BatchDialog dlg(doc, table, forPrint, parent);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    // The choice is read again from the controls after exec, because the dialog still exists until
    // the function returns.
    return dlg.choice();
}

} // namespace zep
