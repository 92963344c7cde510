/*
 * Builds and runs the modal text dialog: a large line edit that also serves as a live preview,
 * editable font and size lists, three style boxes, a horizontal/vertical choice and a colour
 * swatch. Each control writes into choice_, and updatePreview restyles the line edit from choice_
 * after the font, size, style and colour handlers. start_ stays untouched, so prepare can copy it
 * into choice_ and the controls on first activation. confirm copies choice_ into chosen_ with the
 * text trimmed. chooseColour is the colour picker the swatch calls, and runTextDialog points it at
 * the program's own colour window.
 */
#include "ui/dialogs/TextDialog.h"

#include "ui/colour/ColourDialog.h"

#include "base/Fonts.h"
#include "editing/Editor.h"
#include "model/TextLayout.h"
#include "ui/colour/ColourSwatch.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zep {

namespace {

// Checked options get red captions and unchecked ones black.
const QColor kCaptionOn(255, 0, 0);
const QColor kCaptionOff(0, 0, 0);

// Only the WindowText role changes, which colours the check box and radio captions.
void setCaptionColour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

QComboBox* makeCombo(QWidget* parent, const QString& name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    // Editable, so a font name or a size can be typed as well as picked.
    c->setEditable(true);
    // Typed text is never added to the list, and the size box must see
    // exactly what was typed, not a completion of it.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->setMaxVisibleItems(16);
    return c;
}

} // namespace

TextDialog::TextDialog(Editor& editor, const TextChoice& start, QWidget* parent)
    : QDialog(parent), editor_(editor), start_(start) {
    setObjectName(QStringLiteral("frm문자입력"));
    setWindowTitle(QStringLiteral("문자입력"));
    setModal(true);
    // The default chooser is Qt's stock colour dialog, which returns an invalid colour on cancel;
    // runTextDialog replaces it.
    chooseColour = [](QWidget* p, const QColor& initial) {
        return QColorDialog::getColor(initial, p, QStringLiteral("글자색 선택"));
    };
    buildControls();
    // place comes after buildControls because it measures the finished layout through adjustSize.
    place();
}

void TextDialog::buildControls() {
    txt문자 = new QLineEdit(this);
    txt문자->setObjectName(QStringLiteral("txt문자"));
    txt문자->setFixedSize(460, 110);
    txt문자->setAutoFillBackground(true);
    // Every keystroke goes straight into choice_; blanks are trimmed only in confirm.
    connect(txt문자, &QLineEdit::textChanged, this, [this](const QString& t) { choice_.text = t; });
    // Enter in the text box confirms; keyPressEvent only sees the Enters this box does not take.
    connect(txt문자, &QLineEdit::returnPressed, this, &TextDialog::confirm);

    cbo문자0 = makeCombo(this, QStringLiteral("cbo문자0"));
    cbo문자0->setFixedWidth(220);
    // activated comes only from user picks, so the setCurrentIndex in prepare leaves
    // choice_.fontName at the start name.
    connect(cbo문자0, &QComboBox::activated, this, [this](int) { fontChosen(); });

    cbo문자1 = makeCombo(this, QStringLiteral("cbo문자1"));
    cbo문자1->setFixedWidth(80);
    // A picked list entry sets the size by index. Typing sets it through sizeTyped, and
    // textEdited, unlike textChanged, ignores the list filling in prepare.
    connect(cbo문자1, &QComboBox::activated, this, &TextDialog::sizeEntryChosen);
    connect(cbo문자1->lineEdit(), &QLineEdit::textEdited, this, &TextDialog::sizeTyped);

    const QString styleCaptions[3] = {QStringLiteral("굵게(&B)"), QStringLiteral("밑줄(&U)"),
                                      QStringLiteral("기울임(&I)")};
    for (int i = 0; i < 3; ++i) {
        chk문자[i] = new QCheckBox(styleCaptions[i], this);
        chk문자[i]->setObjectName(QStringLiteral("chk문자%1").arg(i));
        setCaptionColour(chk문자[i], kCaptionOff);
        connect(chk문자[i], &QCheckBox::toggled, this, [this, i](bool on) { styleToggled(i, on); });
    }

    auto* directions = new QWidget(this);
    const QString directionCaptions[2] = {QStringLiteral("가로쓰기"), QStringLiteral("세로쓰기")};
    auto* directionRow = new QHBoxLayout(directions);
    directionRow->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        opt방향[i] = new QRadioButton(directionCaptions[i], directions);
        opt방향[i]->setObjectName(QStringLiteral("opt방향%1").arg(i));
        setCaptionColour(opt방향[i], kCaptionOff);
        // toggled fires for both buttons when the choice moves; only the newly checked one acts.
        connect(opt방향[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) directionChosen(i);
        });
        // A click on the option already chosen still sends focus to the text.
        connect(opt방향[i], &QRadioButton::clicked, this, [this, i] { directionChosen(i); });
        directionRow->addWidget(opt방향[i]);
    }
    directionRow->addStretch();

    picForeColor = new ColourSwatch(this);
    picForeColor->setObjectName(QStringLiteral("picForeColor"));
    picForeColor->setFixedSize(40, 22);
    connect(picForeColor, &ColourSwatch::clicked, this, &TextDialog::swatchClicked);

    const QString buttonCaptions[2] = {QStringLiteral("확인"), QStringLiteral("취소")};
    for (int i = 0; i < 2; ++i) {
        cmdButton[i] = new QPushButton(buttonCaptions[i], this);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        // Enter means OK only in the text box; no button is the default.
        cmdButton[i]->setAutoDefault(false);
        cmdButton[i]->setDefault(false);
    }
    connect(cmdButton[0], &QPushButton::clicked, this, &TextDialog::confirm);
    connect(cmdButton[1], &QPushButton::clicked, this, &TextDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("글꼴 : "), this), 0, 0);
    grid->addWidget(cbo문자0, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("크기 : "), this), 0, 2);
    grid->addWidget(cbo문자1, 0, 3);
    auto* styles = new QHBoxLayout;
    for (QCheckBox* c : chk문자)
        styles->addWidget(c);
    styles->addStretch();
    grid->addLayout(styles, 1, 0, 1, 4);
    grid->addWidget(directions, 2, 0, 1, 2);
    auto* colourRow = new QHBoxLayout;
    colourRow->addStretch();
    colourRow->addWidget(new QLabel(QStringLiteral("색상 : "), this));
    colourRow->addWidget(picForeColor);
    grid->addLayout(colourRow, 2, 2, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdButton[0]);
    buttons->addWidget(cmdButton[1]);

    auto* main = new QVBoxLayout(this);
    main->addWidget(txt문자);
    main->addLayout(grid);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void TextDialog::place() {
    adjustSize();
    const QScreen* s = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect g = s ? s->geometry() : QRect(0, 0, 800, 600);
    // Example: a screen 1920 wide and a dialog 500 wide give x = 1420 / 1.1 ≈ 1291, so the dialog
    // sits toward the right, 160 pixels below the screen top.
    move(g.x() + qRound((g.width() - width()) / 1.1), g.y() + 160);
}

void TextDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    prepare();
}

void TextDialog::prepare() {
    if (prepared_) return;
    prepared_ = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // choice_ restarts from start_; the setters below then reach choice_ through their signals
    // carrying the same values.
    choice_ = start_;

    picForeColor->setColour(start_.colour);
    // Checking the radio fires toggled, so directionChosen colours the captions and puts the focus
    // in the text box.
    opt방향[choice_.vertical ? 1 : 0]->setChecked(true);
    txt문자->setText(choice_.text);
    // The preview shows the start look before the font list is filled.
    updatePreview();

    fillFontNames(editor_.module);
    cbo문자0->addItems(editor_.module.gFontNames);
    // findText gives -1 for a name missing from the list, which empties the edit text; setEditText
    // puts the start name back either way.
    cbo문자0->setCurrentIndex(cbo문자0->findText(start_.fontName, Qt::MatchExactly));
    cbo문자0->setEditText(start_.fontName);

    for (int v : textSizes())
        cbo문자1->addItem(QString::number(v));
    const int entry = textSizeEntry(choice_.size);
    // setCurrentIndex does not emit activated, so sizeEntryChosen is called directly. It replaces
    // choice_.size with the list value at that index, or keeps it when the index is out of range.
    cbo문자1->setCurrentIndex(entry);
    sizeEntryChosen(entry);

    // setChecked emits toggled only on a change, so an unchecked start leaves the caption black
    // and choice_ as copied.
    chk문자[0]->setChecked(start_.bold);
    chk문자[1]->setChecked(start_.underline);
    chk문자[2]->setChecked(start_.italic);
    QGuiApplication::restoreOverrideCursor();
}

void TextDialog::updatePreview() {
    txt문자->setFont(documentFont(choice_.fontName, choice_.size, choice_.bold, choice_.italic,
                                  choice_.underline));
    QPalette p = txt문자->palette();
    p.setColor(QPalette::Text, toQColor(choice_.colour));
    // The background is derived from the text colour by previewBackground.
    p.setColor(QPalette::Base, toQColor(previewBackground(choice_.colour)));
    txt문자->setPalette(p);
}

void TextDialog::sizeEntryChosen(int i) {
    // Rejects -1 (no current item) and any index past the size list.
    if (i < 0 || i >= kTextSizeCount) return;
    choice_.size = textSizes()[i];
    updatePreview();
}

void TextDialog::sizeTyped(const QString& text) {
    // Text that typedTextSize does not accept leaves the last accepted size in force.
    if (const auto v = typedTextSize(text)) {
        choice_.size = *v;
        updatePreview();
    }
}

void TextDialog::fontChosen() {
    // Reads the edit text, so a typed name counts as well as a picked one.
    choice_.fontName = trimBlanks(cbo문자0->currentText());
    updatePreview();
}

void TextDialog::styleToggled(int i, bool on) {
    setCaptionColour(chk문자[i], on ? kCaptionOn : kCaptionOff);
    // Indices follow the caption order: 0 bold, 1 underline, 2 italic.
    if (i == 0)
        choice_.bold = on;
    else if (i == 1)
        choice_.underline = on;
    else
        choice_.italic = on;
    updatePreview();
}

void TextDialog::directionChosen(int i) {
    setCaptionColour(opt방향[i], kCaptionOn);
    // 1 - i picks the other of the two options.
    setCaptionColour(opt방향[1 - i], kCaptionOff);
    choice_.vertical = i == 1;
    txt문자->setFocus();
}

void TextDialog::swatchClicked() {
    // Without a chooser, the swatch's current colour is still copied into choice_.
    if (chooseColour) {
        const QColor c = chooseColour(this, toQColor(picForeColor->colour()));
        // An invalid colour means the chooser was cancelled, and the swatch keeps its colour.
        if (c.isValid()) picForeColor->setColour(fromQColor(c));
    }
    choice_.colour = picForeColor->colour();
    updatePreview();
}

void TextDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The text box has already taken its Enter as OK; elsewhere only a
        // button with the focus answers it.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
        // Returning without the base call consumes every Enter, so no default-button handling
        // runs.
        return;
    }
    QDialog::keyPressEvent(e);
}

void TextDialog::confirm() {
    // Ignores a second OK, for example Enter in the text box followed by a button click, and an OK
    // after a cancel.
    if (finished_) return;
    // Fills choice_ from start_ if confirm comes before the first show.
    prepare();
    finished_ = true;
    chosen_ = choice_;
    // Only chosen_ is trimmed; choice_ keeps what the box shows.
    chosen_->text = trimBlanks(choice_.text);
    done(Accepted);
}

void TextDialog::reject() {
    // A reject after OK, such as a later close, keeps chosen_; a reject before OK clears it.
    if (!finished_) {
        finished_ = true;
        chosen_.reset();
    }
    QDialog::reject();
}

std::optional<TextChoice> runTextDialog(QWidget* parent, Editor& editor, const TextChoice& start,
                                        bool isNew) {
    // New or not, the dialog looks the same; what a cancel means is the editor's.
    Q_UNUSED(isNew);
    TextDialog dlg(editor, start, parent);
    // Swaps in runColourDialog, turning its cancel into an invalid QColor, which swatchClicked
    // ignores. The reference to editor is used only while dlg lives, inside this function.
    dlg.chooseColour = [&editor](QWidget* p, const QColor& initial) {
        ColourValue v = fromQColor(initial);
        return runColourDialog(p, editor, QStringLiteral("글자색 선택"), v) ? toQColor(v)
                                                                            : QColor();
    };
    dlg.exec();
    return dlg.chosen();
}

} // namespace zep
