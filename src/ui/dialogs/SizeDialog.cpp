/*
 * Builds and runs the modal size dialog: two rows, each a value box and a unit list, plus a
 * ratio-lock check box and OK/Cancel. A SizeForm, form_, holds the real state. User edits reach
 * form_ through focused, textChanged and unitChosen. showForm copies form_'s rows back into the
 * widgets with writing_ set, so those writes do not loop back into form_. prepare opens form_ from
 * object_ once, and confirm turns object_ into the result through form_.apply.
 */
#include "ui/dialogs/SizeDialog.h"

#include "ui/dialogs/DialogSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zep {

namespace {

// A bracket joining the two rows: they move together.
QPixmap lockPicture() {
    // 12 by 44 pixels, to fit the 12-pixel column reserved for it and reach across both rows. It
    // is filled transparent so only the strokes show.
    QPixmap pm(12, 44);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(160, 0, 0), 2));
    // The three lines form a closing bracket: arms at y 4 and y 40 run from x 1 to x 8, joined by
    // the upright at x 8.
    p.drawLine(1, 4, 8, 4);
    p.drawLine(8, 4, 8, 40);
    p.drawLine(1, 40, 8, 40);
    p.setBrush(QColor(160, 0, 0));
    // The dot sits halfway down the bracket: y 22 = (4 + 40) / 2.
    p.drawEllipse(QPointF(8, 22), 3, 3);
    return pm;
}

} // namespace

SizeDialog::SizeDialog(const ObjectData& object, QWidget* parent)
    : QDialog(parent), object_(object) {
    setObjectName(QStringLiteral("frm크기조절"));
    setWindowTitle(QStringLiteral("Size조절"));
    setModal(true);

    auto* frame = new QGroupBox(QStringLiteral("크기조절"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    const QString captions[2] = {QStringLiteral("폭 : "), QStringLiteral("높이 : ")};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(captions[i], frame);
        label->setObjectName(QStringLiteral("Label1%1").arg(i));
        txt크기[i] = new SelectingLineEdit(frame);
        txt크기[i]->setObjectName(QStringLiteral("txt크기%1").arg(i));
        txt크기[i]->setFixedWidth(90);
        cbo크기[i] = new QComboBox(frame);
        cbo크기[i]->setObjectName(QStringLiteral("cbo크기%1").arg(i));
        grid->addWidget(label, i, 0);
        grid->addWidget(txt크기[i], i, 1);
        grid->addWidget(cbo크기[i], i, 2);

        // The row index goes to form_ so it knows which row the user is working in.
        connect(txt크기[i], &SelectingLineEdit::focused, this, [this, i] { form_.focused(i); });
        connect(txt크기[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            // Skips the writes made by showForm and prepare, so form_ only hears the user; without
            // this each write would re-enter form_ and showForm.
            if (writing_) return;
            form_.textChanged(i, t);
            // form_ may change more than the edited row, so showForm pushes whatever form_ now
            // holds into both rows.
            showForm();
        });
        connect(cbo크기[i], &QComboBox::currentIndexChanged, this, [this, i](int unit) {
            if (writing_) return;
            form_.unitChosen(i, unit);
            showForm();
        });
    }
    img비율제한 = new QLabel(frame);
    img비율제한->setObjectName(QStringLiteral("img비율제한"));
    img비율제한->setPixmap(lockPicture());
    img비율제한->setVisible(false);
    // Spans rows 0 and 1 in column 3, beside both value boxes; it stays hidden until lockToggled
    // shows it.
    grid->addWidget(img비율제한, 0, 3, 2, 1);
    grid->setColumnMinimumWidth(3, 12);

    chk비율제한 = new QCheckBox(QStringLiteral("비율제한"), this);
    chk비율제한->setObjectName(QStringLiteral("chk비율제한"));
    setCaptionColour(chk비율제한, kCaptionOff);
    connect(chk비율제한, &QCheckBox::toggled, this, &SizeDialog::lockToggled);

    const QString buttonCaptions[2] = {QStringLiteral("확인"), QStringLiteral("취소")};
    for (int i = 0; i < 2; ++i) {
        cmdButton[i] = new QPushButton(buttonCaptions[i], this);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
    }
    // OK is the default button, so Enter in a value box confirms.
    cmdButton[0]->setDefault(true);
    connect(cmdButton[0], &QPushButton::clicked, this, &SizeDialog::confirm);
    connect(cmdButton[1], &QPushButton::clicked, this, &SizeDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chk비율제한);
    buttons->addStretch();
    buttons->addWidget(cmdButton[0]);
    buttons->addWidget(cmdButton[1]);

    auto* main = new QVBoxLayout(this);
    main->addWidget(frame);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
    placeObjectDialog(this);
}

void SizeDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Runs after the base handling; prepared_ makes every show after the first do nothing.
    prepare();
}

void SizeDialog::prepare() {
    if (prepared_) return;
    prepared_ = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    form_.open(object_);
    // Clearing and refilling the unit lists fires currentIndexChanged; writing_ keeps those
    // signals out of form_.
    writing_ = true;
    for (int i = 0; i < 2; ++i) {
        cbo크기[i]->clear();
        cbo크기[i]->addItems(sizeUnitNames());
        // Both lists start on centimetres; showForm then moves each one to the unit form_ holds.
        cbo크기[i]->setCurrentIndex(UnitCentimetre);
        txt크기[i]->setEnabled(form_.rows[i].enabled);
        cbo크기[i]->setEnabled(form_.rows[i].enabled);
    }
    writing_ = false;
    // The lock is offered only when both rows can be edited.
    chk비율제한->setEnabled(form_.rows[0].enabled && form_.rows[1].enabled);
    showForm();
    QGuiApplication::restoreOverrideCursor();
}

void SizeDialog::showForm() {
    writing_ = true;
    for (int i = 0; i < 2; ++i) {
        // Rewriting the box being typed in would move its cursor.
        if (txt크기[i]->text() != form_.rows[i].text) txt크기[i]->setText(form_.rows[i].text);
        // The index is compared first so an unchanged unit sends no signal.
        if (cbo크기[i]->currentIndex() != form_.rows[i].unit)
            cbo크기[i]->setCurrentIndex(form_.rows[i].unit);
    }
    writing_ = false;
}

void SizeDialog::lockToggled(bool on) {
    form_.setLocked(on);
    setCaptionColour(chk비율제한, on ? kCaptionOn : kCaptionOff);
    img비율제한->setVisible(on);
}

void SizeDialog::confirm() {
    // Ignores a second OK and an OK after a cancel.
    if (finished_) return;
    // Opens form_ from object_ even if confirm comes before the dialog was ever shown.
    prepare();
    finished_ = true;
    chosen_ = form_.apply(object_);
    done(Accepted);
}

void SizeDialog::reject() {
    // A later confirm now returns early; chosen_ is left as it was.
    finished_ = true;
    QDialog::reject();
}

std::optional<ObjectData> runSizeDialog(QWidget* parent, Editor& editor, const ObjectData& object) {
    Q_UNUSED(editor); // the form needs nothing beyond the object
    SizeDialog dlg(object, parent);
    // The exec result is not used; chosen() alone tells OK from cancel.
    dlg.exec();
    return dlg.chosen();
}

} // namespace zep
