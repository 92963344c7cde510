/*
 * Edits a PageSetupState. The state is read by openPageSetup on the first show. Each user action
 * goes through a rule function (chooseEntry, chooseOrientation, leaveBoxText) into state_, and
 * showState writes the whole state back to the controls with their signals blocked. Typed text is
 * stored as it is edited and normalised when a box loses focus. OK hands the state to
 * confirmPageSetup and accepts only when that call returns a page.
 */
#include "ui/print/PageSetupDialog.h"

#include "editing/Editor.h"
#include "render/SheetPicture.h"
#include "ui/print/DialogParts.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace zep {

namespace {

// Design positions are in twips; the screen has 15 twips to the pixel.
int px(int twips) {
    // For non-negative twips this rounds to the nearest pixel: 7 twips give 0, 8 give 1, and 315
    // give 21.
    return (twips + 7) / 15;
}
QRect rectTw(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, int h = 315) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(rectTw(x, y, w, h));
    return l;
}

QLineEdit* mmBox(QWidget* parent, const QString& name, const QRect& at) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setGeometry(at);
    return e;
}

} // namespace

PageSetupDialog::PageSetupDialog(Editor& editor, const PageSetup& current, QWidget* parent)
    : QDialog(parent), editor_(editor), current_(current) {
    setObjectName(QStringLiteral("frm용지설정"));
    setWindowTitle(kPageSetupTitle);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The controls are built before place(), which needs the fixed size that buildControls sets.
    buildControls();
    place();
}

PageSetupDialog::~PageSetupDialog() {
    // No leave rule for boxes that lose the focus while the window goes away.
    for (QLineEdit* e : txtSize)
        e->removeEventFilter(this);
    for (QLineEdit* e : txt여백)
        e->removeEventFilter(this);
}

void PageSetupDialog::buildControls() {
    const QString frameCaptions[3] = {QStringLiteral("용지종류"), QStringLiteral("용지방향"),
                                      QStringLiteral("용지여백")};
    const QRect frameRects[3] = {rectTw(15, 45, 2790, 1605), rectTw(15, 1695, 2790, 975),
                                 rectTw(2850, 45, 2790, 1605)};
    for (int i = 0; i < 3; ++i) {
        Frame1[i] = new QGroupBox(frameCaptions[i], this);
        Frame1[i]->setObjectName(QStringLiteral("Frame1%1").arg(i));
        Frame1[i]->setGeometry(frameRects[i]);
    }

    // Paper kind: the list, the two size boxes and the large sheet picture.
    QGroupBox* kind = Frame1[0];
    cbo종류 = new QComboBox(kind);
    cbo종류->setObjectName(QStringLiteral("cbo종류"));
    cbo종류->setEditable(false);
    cbo종류->setGeometry(rectTw(195, 330, 2460, 330));
    // activated fires only for user choices, not for the setCurrentIndex in showState.
    connect(cbo종류, &QComboBox::activated, this, [this](int i) { chooseEntry(i); });
    const QString sizeCaptions[2] = {QStringLiteral("폭 : "), QStringLiteral("높이 : ")};
    for (int i = 0; i < 2; ++i) {
        label(kind, sizeCaptions[i], 195, 840 + i * 405, 600);
        txtSize[i] =
            mmBox(kind, QStringLiteral("txtSize%1").arg(i), rectTw(795, 810 + i * 405, 1020, 315));
        txtSize[i]->installEventFilter(this);
        // Unlike textChanged, textEdited ignores setText, so showState writing the boxes does not
        // feed back into state_.
        connect(txtSize[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { state_.size[i] = t; });
    }

    // Margins, placed as on a page around the frame's centre.
    QGroupBox* margins = Frame1[2];
    const QString marginCaptions[4] = {QStringLiteral("위쪽 : "), QStringLiteral("아래쪽 : "),
                                       QStringLiteral("왼쪽 : "), QStringLiteral("오른쪽 : ")};
    const QPoint marginAt[4] = {{1050, 195}, {1050, 1200}, {195, 735}, {1905, 765}};
    const QRect captionAt[4] = {rectTw(300, 225, 735, 285), rectTw(150, 1230, 885, 285),
                                rectTw(195, 480, 720, 255), rectTw(1905, 510, 840, 255)};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(marginCaptions[i], margins);
        l->setGeometry(captionAt[i]);
        if (i < 2) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txt여백[i] = mmBox(margins, QStringLiteral("txt여백%1").arg(i),
                           rectTw(marginAt[i].x(), marginAt[i].y(), 720, 315));
        txt여백[i]->installEventFilter(this);
        connect(txt여백[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { state_.margin[i] = t; });
    }

    // Orientation: two options without text, each with a small sheet picture;
    // the large picture of the chosen orientation stands in the paper frame.
    QGroupBox* orient = Frame1[1];
    const int optionX[2] = {390, 1500};
    for (int i = 0; i < 2; ++i) {
        opt방향[i] = new QRadioButton(orient);
        opt방향[i]->setObjectName(QStringLiteral("opt방향%1").arg(i));
        opt방향[i]->setGeometry(rectTw(optionX[i], 480, 255, 255));
        opt방향[i]->setToolTip(i == 0 ? QStringLiteral("세로") : QStringLiteral("가로"));
        // Only the option being switched on acts, so each change applies exactly one orientation.
        connect(opt방향[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) chooseOrientation(i);
        });
        img방향[i] = new ClickLabel(orient);
        img방향[i]->setObjectName(QStringLiteral("img방향%1").arg(i));
        img방향[i]->setPixmap(QPixmap::fromImage(sheetPicture(i == 1, 32)));
        img방향[i]->setAlignment(Qt::AlignCenter);
        img방향[i]->setGeometry(rectTw(optionX[i] + 315, 270, 540, 540));
        img방향[i]->setLineWidth(1);
        img방향[i]->setToolTip(opt방향[i]->toolTip());
        // A click on the small picture chooses the same orientation as its option.
        img방향[i]->clicked = [this, i] { chooseOrientation(i); };
    }
    // Pictures 2 and 3 share one place in the paper frame; showState keeps only the chosen
    // orientation's picture visible.
    for (int i = 2; i < 4; ++i) {
        img방향[i] = new ClickLabel(kind);
        img방향[i]->setObjectName(QStringLiteral("img방향%1").arg(i));
        img방향[i]->setPixmap(QPixmap::fromImage(sheetPicture(i == 3, 52)));
        img방향[i]->setAlignment(Qt::AlignCenter);
        img방향[i]->setGeometry(rectTw(1950, 735, 780, 810));
    }

    const QString buttonCaptions[2] = {QStringLiteral("확인"), QStringLiteral("취소")};
    for (int i = 0; i < 2; ++i) {
        cmdButton[i] = new QPushButton(buttonCaptions[i], this);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        cmdButton[i]->setGeometry(rectTw(2880 + i * 1395, 1740, 1365, 900));
        // Neither button is a default button, so Enter in a box does not press OK.
        cmdButton[i]->setAutoDefault(false);
        cmdButton[i]->setDefault(false);
    }
    connect(cmdButton[0], &QPushButton::clicked, this, &PageSetupDialog::confirm);
    connect(cmdButton[1], &QPushButton::clicked, this, &PageSetupDialog::reject);

    setFixedSize(px(5670), px(2715));
    // The controls show the default state until prepare() fills it from the page.
    showState(state_);
}

void PageSetupDialog::place() {
    const QScreen* s = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect g = s ? s->geometry() : QRect(0, 0, 800, 600);
    // The dialog is placed toward the screen's right. On a 1920-pixel screen with a 378-pixel
    // dialog, x = round(1542 / 1.1) = 1402. Vertically it sits 2400 twips (160 pixels) below the
    // screen's top. With no screen at all, an 800 by 600 area is assumed.
    move(g.x() + qRound((g.width() - width()) / 1.1), g.y() + px(2400));
}

void PageSetupDialog::showState(const PageSetupState& s) {
    {
        const QSignalBlocker b(cbo종류);
        // The list is rebuilt only when the entry count changes; otherwise its items stay and only
        // the current index moves.
        if (cbo종류->count() != s.entries.size()) {
            cbo종류->clear();
            cbo종류->addItems(s.entries);
        }
        cbo종류->setCurrentIndex(s.entry);
    }
    for (int i = 0; i < 2; ++i) {
        // Text is written only when it differs, so a box being edited keeps its caret and
        // selection.
        if (txtSize[i]->text() != s.size[i]) txtSize[i]->setText(s.size[i]);
        txtSize[i]->setEnabled(s.sizeEnabled);
    }
    for (int i = 0; i < 4; ++i)
        if (txt여백[i]->text() != s.margin[i]) txt여백[i]->setText(s.margin[i]);
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker b(opt방향[i]);
        // Signals are blocked so that setting the check does not re-enter chooseOrientation.
        opt방향[i]->setChecked(s.orientation == i);
        // The small picture of the chosen orientation is framed.
        img방향[i]->setFrameShape(s.orientation == i ? QFrame::Box : QFrame::NoFrame);
        img방향[i + 2]->setVisible(s.orientation == i);
    }
}

void PageSetupDialog::prepare() {
    // This runs once, whether it is reached from showEvent or called earlier by a driver.
    if (prepared_) return;
    prepared_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    state_ = openPageSetup(current_);
    showState(state_);
    QApplication::restoreOverrideCursor();
}

void PageSetupDialog::showEvent(QShowEvent* e) {
    // Preparing before the base show lets the first paint show the page's values. It also comes
    // before take(), so the wait pointer has already been popped when take() looks for an
    // override.
    prepare();
    // The normal pointer while it is open, over New's busy one.
    pointer_.take();
    QDialog::showEvent(e);
}

void PageSetupDialog::hideEvent(QHideEvent* e) {
    pointer_.release();
    QDialog::hideEvent(e);
}

void PageSetupDialog::chooseEntry(int entry) {
    // The qualified call reaches the rule function, not this member of the same name.
    zep::chooseEntry(state_, entry);
    showState(state_);
}

void PageSetupDialog::chooseOrientation(int option) {
    zep::chooseOrientation(state_, option);
    showState(state_);
}

void PageSetupDialog::typeSize(int box, const QString& text) {
    if (box < 0 || box > 1) return;
    txtSize[box]->setText(text);
    state_.size[box] = text;
    // Leaving the box applies the same normalisation as a real focus-out.
    leaveBox(txtSize[box]);
}

void PageSetupDialog::typeMargin(int box, const QString& text) {
    if (box < 0 || box > 3) return;
    txt여백[box]->setText(text);
    state_.margin[box] = text;
    leaveBox(txt여백[box]);
}

void PageSetupDialog::leaveBox(QLineEdit* box) {
    // leaveBoxText decides the final text. The state slot matching the box receives it, and the
    // box is rewritten only when the text changed.
    const QString t = leaveBoxText(box->text());
    for (int i = 0; i < 2; ++i)
        if (box == txtSize[i]) state_.size[i] = t;
    for (int i = 0; i < 4; ++i)
        if (box == txt여백[i]) state_.margin[i] = t;
    if (box->text() != t) box->setText(t);
}

bool PageSetupDialog::eventFilter(QObject* o, QEvent* e) {
    if (auto* box = qobject_cast<QLineEdit*>(o)) {
        if (e->type() == QEvent::FocusIn) selectAllSoon(box);
        if (e->type() == QEvent::FocusOut) leaveBox(box);
    }
    // The event is passed on to QDialog's filter rather than consumed here, so the box still gets
    // its focus events.
    return QDialog::eventFilter(o, e);
}

void PageSetupDialog::confirm() {
    // A box being edited is left first, as a click on the button does.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) leaveBox(box);
    // confirmPageSetup returns nothing when it refuses the values; in that case refused_ is set
    // and the dialog stays open.
    chosen_ = confirmPageSetup(state_, current_, editor_.module);
    refused_ = !chosen_;
    if (!refused_) accept();
}

void PageSetupDialog::reject() {
    // The stored page is cleared, so chosen() is empty after a cancel.
    chosen_.reset();
    QDialog::reject();
}

std::optional<PageSetup> runPageSetup(QWidget* parent, Editor& editor, const PageSetup& current) {
    PageSetupDialog dlg(editor, current, parent);
    // exec() blocks until OK or cancel; chosen() then holds the result.
    dlg.exec();
    return dlg.chosen();
}

std::optional<PageSetup> runPageSetup(QWidget* parent, Editor& editor, const PageSetup& current,
                                      const std::function<void(PageSetupDialog&)>& driver) {
    if (!driver) return runPageSetup(parent, editor, current);
    PageSetupDialog dlg(editor, current, parent);
    dlg.show();
    // If showEvent already ran, this call does nothing.
    dlg.prepare();
    driver(dlg);
    if (dlg.isVisible()) dlg.reject();
    // The dialog was not run with exec(), so activation is handed back to the parent's window
    // explicitly.
    returnActivation(parent);
    return dlg.chosen();
}

} // namespace zep
