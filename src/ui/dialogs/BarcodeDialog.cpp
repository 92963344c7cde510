/*
 * Builds the barcode dialog and keeps its preview and problem line in step with the controls. Each
 * control change calls changed, which reads every control into a fresh BarcodeChoice, passes it to
 * the preview and asks barcodeProblem about the object it gives. The preview draws through
 * renderObject in twips, scaled to the widget. On OK, confirm copies the preview's choice into
 * chosen_; finished_ makes a second OK, or an OK after Cancel, do nothing. runBarcodeDialog routes
 * the colour swatch to runColourDialog with the editor.
 */
#include "ui/dialogs/BarcodeDialog.h"

#include "base/Units.h"
#include "editing/BarcodeDialogLogic.h"
#include "render/Barcode.h"
#include "render/PageRenderer.h"
#include "ui/colour/ColourDialog.h"
#include "ui/colour/ColourSwatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace zep {

namespace {

// Starts from a default-built object, applies the choice, then gives it the room passed in. The
// preview therefore fills the widget whatever size the barcode has on the page.
BarcodeObject objectOf(const BarcodeChoice& c, QSizeF twips) {
    BarcodeObject b = applyBarcodeChoice({}, c);
    b.width = twips.width();
    b.height = twips.height();
    return b;
}

} // namespace

BarcodePreview::BarcodePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pic미리보기"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BarcodePreview::setChoice(const BarcodeChoice& choice) {
    choice_ = choice;
    update();
}

void BarcodePreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // A little white round it, as on paper.
    const double inset = 6;
    // The painter is scaled by 1 / kTwipsPerPixel, so twip sizes map back to pixels. The room is
    // the widget less 6 pixels on each side (248 by 138 for the 260 by 150 preview), turned into
    // twips.
    p.translate(inset, inset);
    p.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    const QSizeF room((width() - 2 * inset) * kTwipsPerPixel,
                      (height() - 2 * inset) * kTwipsPerPixel);
    RenderOptions o;
    o.screen = true;
    renderObject(p, objectOf(choice_, room), o);
}

BarcodeDialog::BarcodeDialog(const BarcodeChoice& start, bool isNew, QWidget* parent)
    : QDialog(parent), chooseColour(defaultColourChooser()) {
    setObjectName(QStringLiteral("frm바코드"));
    setWindowTitle(isNew ? QStringLiteral("바코드 넣기") : QStringLiteral("바코드 편집"));
    setModal(true);

    cbo종류 = new QComboBox(this);
    cbo종류->setObjectName(QStringLiteral("cbo종류"));
    for (int k = 0; k < kBarcodeSymbologyCount; ++k)
        cbo종류->addItem(barcodeSymbologyName(k), k);

    txt내용 = new SelectingLineEdit(this);
    txt내용->setObjectName(QStringLiteral("txt내용"));
    txt내용->setMinimumWidth(260);
    txt내용->setPlaceholderText(QStringLiteral("예: 880123456789 또는 {바코드}"));

    chk글자표시 = new QCheckBox(QStringLiteral("숫자·글자 표시"), this);
    chk글자표시->setObjectName(QStringLiteral("chk글자표시"));

    picForeColor = new ColourSwatch(this);
    picForeColor->setObjectName(QStringLiteral("picForeColor"));
    picForeColor->setFixedSize(47, 21);

    pic미리보기 = new BarcodePreview(this);
    pic미리보기->setFixedSize(260, 150);

    lbl문제 = new QLabel(this);
    lbl문제->setObjectName(QStringLiteral("lbl문제"));
    lbl문제->setWordWrap(true);
    lbl문제->setFixedWidth(260);
    setCaptionColour(lbl문제, kCaptionOn);

    makeConfirmButtons(
        this, cmdButton, [this] { confirm(); }, QSize(74, 60));

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("종류 : "), this), 0, 0);
    fields->addWidget(cbo종류, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("내용 : "), this), 1, 0);
    fields->addWidget(txt내용, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("색상 : "), this), 2, 0);
    fields->addWidget(picForeColor, 2, 1, Qt::AlignLeft);
    fields->addWidget(chk글자표시, 3, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(pic미리보기);
    left->addWidget(lbl문제);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(cmdButton[0]);
    right->addWidget(cmdButton[1]);
    right->addStretch();

    auto* main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addLayout(right);
    main->setSizeConstraint(QLayout::SetFixedSize);

    const int at = cbo종류->findData(start.symbology);
    // findData gives -1 for a symbology not in the list, and that falls back to the first entry.
    cbo종류->setCurrentIndex(at < 0 ? 0 : at);
    txt내용->setText(start.data);
    chk글자표시->setChecked(start.showText);
    picForeColor->setColour(start.colour);
    pic미리보기->setChoice(start);
    // changed rebuilds the choice from the controls. The connections come only after this setup,
    // so filling the controls does not call changed once per field.
    changed();

    connect(cbo종류, &QComboBox::currentIndexChanged, this, &BarcodeDialog::changed);
    connect(txt내용, &QLineEdit::textChanged, this, &BarcodeDialog::changed);
    connect(chk글자표시, &QCheckBox::toggled, this, &BarcodeDialog::changed);
    connect(picForeColor, &ColourSwatch::clicked, this, &BarcodeDialog::swatchClicked);
    placeObjectDialog(this);
}

const BarcodeChoice& BarcodeDialog::preview() const {
    return pic미리보기->choice();
}

QString BarcodeDialog::problemText() const {
    return lbl문제->text();
}

void BarcodeDialog::changed() {
    BarcodeChoice c;
    c.symbology = cbo종류->currentData().toInt();
    c.data = txt내용->text();
    c.showText = chk글자표시->isChecked();
    c.colour = picForeColor->colour();
    // A QR code has no line of text under it.
    chk글자표시->setEnabled(offersBarcodeText(c.symbology));
    pic미리보기->setChoice(c);
    lbl문제->setText(barcodeProblem(applyBarcodeChoice({}, c)));
}

void BarcodeDialog::swatchClicked() {
    ColourValue c = picForeColor->colour();
    // changed runs after a cancel as well, and then simply repeats the current state.
    if (chooseColour && chooseColour(this, QStringLiteral("바코드 색 선택"), c))
        picForeColor->setColour(c);
    changed();
}

void BarcodeDialog::confirm() {
    // Guards against a second OK, and against an OK after reject has set finished_. In those cases
    // chosen_ stays as it was.
    if (finished_) return;
    finished_ = true;
    chosen_ = preview();
    done(Accepted);
}

void BarcodeDialog::reject() {
    finished_ = true;
    QDialog::reject();
}

std::optional<BarcodeChoice> runBarcodeDialog(QWidget* parent, Editor& editor,
                                              const BarcodeChoice& start, bool isNew) {
    BarcodeDialog dlg(start, isNew, parent);
    dlg.chooseColour = [&editor](QWidget* p, const QString& title, ColourValue& v) {
        return runColourDialog(p, editor, title, v);
    };
    // The exec result is ignored. chosen() is empty unless confirm ran.
    dlg.exec();
    return dlg.chosen();
}

} // namespace zep
