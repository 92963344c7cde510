/*
 * Builds the 도형그리기 dialog: a width box, border and fill swatches, and transparent and
 * rounded-corner check boxes, each of which edits the ShapePreview's look, the dialog's working
 * state. prepare, on first show, fills the controls from start_ and pushes them into the preview.
 * confirm copies the preview's look into chosen_, and reject leaves it empty. runShapeDialog
 * installs the program's colour window as the chooser.
 */
#include "ui/dialogs/ShapeDialog.h"

#include "ui/colour/ColourDialog.h"

#include "ui/colour/ColourSwatch.h"
#include "ui/dialogs/ObjectPreview.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zep {

ShapeDialog::ShapeDialog(const ShapeLook& start, QWidget* parent)
    : QDialog(parent), chooseColour(defaultColourChooser()), start_(start) {
    setObjectName(QStringLiteral("frm도형그리기"));
    setWindowTitle(QStringLiteral("도형그리기"));
    setModal(true);

    txt굵기 = new SelectingLineEdit(this);
    txt굵기->setObjectName(QStringLiteral("txt굵기"));
    txt굵기->setFixedSize(41, 21);
    connect(txt굵기, &QLineEdit::textChanged, this, &ShapeDialog::widthEdited);

    // The fill swatch lies behind the border swatch, offset down and right.
    auto* swatches = new QWidget(this);
    swatches->setFixedSize(66, 45);
    picBackColor = new ColourSwatch(swatches);
    picBackColor->setObjectName(QStringLiteral("picBackColor"));
    picBackColor->setGeometry(22, 14, 44, 31);
    // Created after picBackColor, so as the later sibling it is drawn on top where the two
    // overlap.
    picForeColor = new ColourSwatch(swatches);
    picForeColor->setObjectName(QStringLiteral("picForeColor"));
    picForeColor->setGeometry(0, 0, 44, 31);
    connect(picForeColor, &ColourSwatch::clicked, this,
            [this] { swatchClicked(picForeColor, QStringLiteral("선색 선택")); });
    connect(picBackColor, &ColourSwatch::clicked, this,
            [this] { swatchClicked(picBackColor, QStringLiteral("바탕색 선택")); });

    chk투명 = new QCheckBox(QStringLiteral("투명"), this);
    chk투명->setObjectName(QStringLiteral("chk투명"));
    setCaptionColour(chk투명, kCaptionOff);
    connect(chk투명, &QCheckBox::toggled, this, &ShapeDialog::transparentToggled);

    chk모서리둥글게 = new QCheckBox(QStringLiteral("모서리 둥글게"), this);
    chk모서리둥글게->setObjectName(QStringLiteral("chk모서리둥글게"));
    setCaptionColour(chk모서리둥글게, kCaptionOff);
    connect(chk모서리둥글게, &QCheckBox::toggled, this, &ShapeDialog::roundedToggled);

    shp미리보기 = new ShapePreview(this);
    shp미리보기->setFixedSize(129, 100);

    makeConfirmButtons(
        this, cmdButton, [this] { confirm(); }, QSize(74, 60));

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("굵기 : "), this));
    left->addWidget(txt굵기);
    left->addSpacing(8);
    left->addWidget(new QLabel(QStringLiteral("색상 : "), this));
    left->addWidget(swatches);
    left->addWidget(chk투명);
    left->addStretch();

    auto* middle = new QVBoxLayout;
    middle->addWidget(chk모서리둥글게);
    middle->addWidget(shp미리보기);
    middle->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(cmdButton[0]);
    right->addWidget(cmdButton[1]);
    right->addStretch();

    auto* main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addLayout(middle);
    main->addLayout(right);
    main->setSizeConstraint(QLayout::SetFixedSize);
    placeObjectDialog(this);
}

const ShapeLook& ShapeDialog::preview() const {
    return shp미리보기->look();
}

void ShapeDialog::setPreview(const ShapeLook& look) {
    shp미리보기->setLook(look);
}

void ShapeDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    prepare();
}

void ShapeDialog::prepare() {
    if (prepared_) return;
    prepared_ = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ShapeLook& look = start_;
    picForeColor->setColour(look.borderColour);
    picBackColor->setColour(look.backColour);
    setPreview(look);

    // The rounded-corner box is hidden for shapes that do not offer it, and the shape is then left
    // as start_ has it.
    chk모서리둥글게->setVisible(offersRoundedCorners(look.shape));
    if (offersRoundedCorners(look.shape)) {
        chk모서리둥글게->setChecked(look.shape == ShapeRoundedRectangle);
        // Called directly because setChecked emits toggled only on a change of state; the call
        // also sets the caption colour and the preview's shape.
        roundedToggled(chk모서리둥글게->isChecked());
    }
    // backStyle 0 means transparent, as transparentToggled shows; the direct call again forces the
    // caption and preview update.
    chk투명->setChecked(look.backStyle == 0);
    transparentToggled(chk투명->isChecked());

    // Set last: the textChanged this emits runs widthEdited, which reapplies the start width to
    // the preview.
    txt굵기->setText(QString::number(look.width));
    QGuiApplication::restoreOverrideCursor();
}

void ShapeDialog::widthEdited(const QString& text) {
    // Unreadable text leaves the preview width as it was.
    if (const auto w = typedBorderWidth(text)) {
        ShapeLook look = preview();
        look.width = *w;
        setPreview(look);
    }
}

void ShapeDialog::roundedToggled(bool on) {
    // The caption is red while the box is on and black while it is off.
    setCaptionColour(chk모서리둥글게, on ? kCaptionOn : kCaptionOff);
    ShapeLook look = preview();
    // Off sets ShapeRectangle; the box is shown only for shapes where offersRoundedCorners holds.
    look.shape = on ? ShapeRoundedRectangle : ShapeRectangle;
    setPreview(look);
}

void ShapeDialog::transparentToggled(bool on) {
    setCaptionColour(chk투명, on ? kCaptionOn : kCaptionOff);
    ShapeLook look = preview();
    look.backStyle = on ? 0 : 1;
    setPreview(look);
}

void ShapeDialog::swatchClicked(ColourSwatch* swatch, const QString& title) {
    ColourValue c = swatch->colour();
    // A cancelled or empty chooser keeps the swatch colour, and the preview below is then updated
    // with that same value.
    if (chooseColour && chooseColour(this, title, c)) swatch->setColour(c);
    ShapeLook look = preview();
    // The swatch pointer decides the field: the border swatch sets borderColour, and any other
    // sets the fill.
    if (swatch == picForeColor)
        look.borderColour = swatch->colour();
    else
        look.backColour = swatch->colour();
    setPreview(look);
}

void ShapeDialog::confirm() {
    // As in the line dialog, a second confirm is ignored, and prepare runs first so that a dialog
    // never shown still returns its start look.
    if (finished_) return;
    prepare();
    finished_ = true;
    chosen_ = preview();
    done(Accepted);
}

void ShapeDialog::reject() {
    finished_ = true;
    QDialog::reject();
}

std::optional<ShapeLook> runShapeDialog(QWidget* parent, Editor& editor, const ShapeLook& start) {
    ShapeDialog dlg(start, parent);
    // Captures editor by reference; the dialog and its chooser live only inside this call.
    dlg.chooseColour = [&editor](QWidget* p, const QString& title, ColourValue& v) {
        return runColourDialog(p, editor, title, v);
    };
    dlg.exec();
    return dlg.chosen();
}

} // namespace zep
