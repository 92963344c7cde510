/*
 * Builds the 선그리기 dialog, where a width box and a colour swatch each feed a LinePreview whose look
 * is the working state. confirm copies that look into chosen_ and closes, while reject leaves
 * chosen_ empty. The controls are filled from start_ only by prepare, on first show. runLineDialog
 * swaps the default colour chooser for the program's colour window before running the dialog.
 */
#include "ui/dialogs/LineDialog.h"

#include "ui/colour/ColourDialog.h"

#include "ui/colour/ColourSwatch.h"
#include "ui/dialogs/ObjectPreview.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zep {

LineDialog::LineDialog(const LineLook& start, QWidget* parent)
    : QDialog(parent), chooseColour(defaultColourChooser()), start_(start) {
    setObjectName(QStringLiteral("frm선그리기"));
    setWindowTitle(QStringLiteral("선그리기"));
    setModal(true);

    txt선 = new SelectingLineEdit(this);
    txt선->setObjectName(QStringLiteral("txt선"));
    txt선->setFixedSize(41, 21);
    connect(txt선, &QLineEdit::textChanged, this, &LineDialog::widthEdited);

    picForeColor = new ColourSwatch(this);
    picForeColor->setObjectName(QStringLiteral("picForeColor"));
    picForeColor->setFixedSize(47, 21);
    connect(picForeColor, &ColourSwatch::clicked, this, &LineDialog::swatchClicked);

    lin미리보기 = new LinePreview(this);
    lin미리보기->setFixedSize(246, 40);

    makeConfirmButtons(this, cmdButton, [this] { confirm(); });

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("굵기 : "), this), 0, 0);
    fields->addWidget(new QLabel(QStringLiteral("색상 : "), this), 0, 1);
    fields->addWidget(txt선, 1, 0);
    fields->addWidget(picForeColor, 1, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addStretch();
    top->addWidget(cmdButton[0], 0, Qt::AlignTop);
    top->addWidget(cmdButton[1], 0, Qt::AlignTop);

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(lin미리보기);
    main->setSizeConstraint(QLayout::SetFixedSize);
    placeObjectDialog(this);
}

const LineLook& LineDialog::preview() const {
    return lin미리보기->look();
}

void LineDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    prepare();
}

void LineDialog::prepare() {
    // Guards against a second fill, which would overwrite edits made since the first show.
    if (prepared_) return;
    prepared_ = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const LineLook& look = start_;
    picForeColor->setColour(look.colour);
    lin미리보기->setLook(look);
    txt선->setText(QString::number(look.width));
    QGuiApplication::restoreOverrideCursor();
}

void LineDialog::widthEdited(const QString& text) {
    // Text that typedBorderWidth cannot read leaves the preview at its last good width, so a
    // half-typed value does not disturb it.
    if (const auto w = typedBorderWidth(text)) {
        LineLook look = preview();
        look.width = *w;
        lin미리보기->setLook(look);
    }
}

void LineDialog::swatchClicked() {
    ColourValue c = picForeColor->colour();
    if (chooseColour && chooseColour(this, QStringLiteral("선색 선택"), c))
        picForeColor->setColour(c);
    // The preview takes the swatch's colour even when the chooser was cancelled or empty; the
    // swatch then still holds the old colour, so nothing changes.
    LineLook look = preview();
    look.colour = picForeColor->colour();
    lin미리보기->setLook(look);
}

void LineDialog::confirm() {
    // finished_ makes a repeated confirm do nothing. prepare runs first so that confirming before
    // any show still returns the start look rather than the preview's default-constructed one.
    if (finished_) return;
    prepare();
    finished_ = true;
    chosen_ = preview();
    done(Accepted);
}

void LineDialog::reject() {
    finished_ = true;
    QDialog::reject();
}

std::optional<LineLook> runLineDialog(QWidget* parent, Editor& editor, const LineLook& start) {
    LineDialog dlg(start, parent);
    dlg.chooseColour = [&editor](QWidget* p, const QString& title, ColourValue& v) {
        return runColourDialog(p, editor, title, v);
    };
    dlg.exec();
    return dlg.chosen();
}

} // namespace zep
