/*
 * Implements the preview window. PreviewSurface paints one DrawnPage on a scroll area at a zoom,
 * and PreviewWindow wraps it with a zoom-mode list, an editable percent box, two magnifier buttons
 * and three command buttons. The constructor starts the surface in percentage mode at 100 % with
 * the page. prepare, run on the first show, fills both lists and then selects mode entry 1, which
 * goes through modeChosen. In percentage mode the percent box drives setZoom and mvLastZoom
 * records the zoom actually applied; in a fitting mode the surface picks its own zoom in refit and
 * reports it through zoomChanged, which the box only displays. 인쇄 prints the page the surface
 * holds, not the editor's current document.
 */
#include "ui/print/PreviewWindow.h"

#include "base/Numbers.h"
#include "editing/Editor.h"
#include "render/PageRenderer.h"
#include "ui/print/Preview.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace zep {

namespace {

// The desk colour painted behind and around the paper in paintEvent.
const QColor kDesk(128, 128, 128);

// A magnifier with a plus (in) or a minus (out).
QIcon magnifierIcon(bool in) {
    // A 32 x 32 transparent pixmap: a lens of radius 9 centred at (13, 13), a round-capped handle
    // to the corner, and a horizontal bar across the lens.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QPointF(13, 13), 9, 9);
    p.setPen(QPen(QColor(40, 40, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 20), QPointF(28, 28));
    p.setPen(QPen(QColor(20, 20, 120), 2));
    p.drawLine(QPointF(8, 13), QPointF(18, 13));
    // Only the zoom-in icon gets the vertical stroke that turns the minus into a plus.
    if (in) p.drawLine(QPointF(13, 8), QPointF(13, 18));
    return QIcon(pm);
}

} // namespace

// ---- vsd미리보기 ----

PreviewSurface::PreviewSurface(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("vsd미리보기"));
    // An arrow click or wheel step scrolls 20 pixels.
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

// Order matters: refit needs the new page's size to choose a fit zoom, and the scroll ranges need
// the zoom refit chose.
void PreviewSurface::setPage(DrawnPage page) {
    page_ = std::move(page);
    refit();
    updateScrollBars();
    viewport()->update();
}

QSizeF PreviewSurface::pageTwips() const {
    // No page, or a page with a non-positive side, gives an empty size; paintEvent then draws only
    // the desk and drawnSize is zero.
    if (!page_ || page_->page.width <= 0 || page_->page.height <= 0) return {};
    return QSizeF(page_->page.width, page_->page.height);
}

double PreviewSurface::pixelsPerTwip() const {
    // 1440 twips to the inch, so at a logical 96 dpi 1440 twips become 96 pixels at 100 %.
    return logicalDpiX() / 1440.0;
}

void PreviewSurface::setZoomMode(int mode) {
    mode_ = mode;
    // Leaving a fit keeps its scale, uniform, so the page does not jump.
    if (mode_ == ZoomPercentage) zoomY_ = zoomX_;
    // In percentage mode refit returns at once; in a fitting mode it recomputes both axes and may
    // emit zoomChanged.
    refit();
    updateScrollBars();
    viewport()->update();
}

void PreviewSurface::setZoom(double percent) {
    // Ignored in fitting modes and for NaN or infinite input; otherwise both axes get the same
    // clamped value.
    if (mode_ != ZoomPercentage || !std::isfinite(percent)) return;
    zoomX_ = zoomY_ = std::clamp(percent, kMinPreviewZoom, kMaxPreviewZoom);
    updateScrollBars();
    viewport()->update();
}

QSizeF PreviewSurface::drawnSize() const {
    const QSizeF t = pageTwips();
    const double k = pixelsPerTwip();
    // Each axis has its own zoom because a fit may scale them differently. Example: 14400 twips
    // wide at 96 dpi and 50 % gives 14400 * 96 / 1440 * 0.5 = 480 pixels.
    return QSizeF(t.width() * k * zoomX_ / 100, t.height() * k * zoomY_ / 100);
}

QRectF PreviewSurface::pageRect() const {
    const QSizeF s = drawnSize();
    const QSize vp = viewport()->size();
    // Centred while it fits, else scrolled with a gap at both ends.
    auto place = [](double drawn, int view, int scroll) {
        // Example with kGap 12: a 500-pixel page in a 600-pixel view fits (524 <= 600) and sits at
        // 50; an 800-pixel page scrolled to 100 sits at 12 - 100 = -88.
        return drawn + 2 * kGap <= view ? (view - drawn) / 2 : kGap - scroll;
    };
    return QRectF(place(s.width(), vp.width(), horizontalScrollBar()->value()),
                  place(s.height(), vp.height(), verticalScrollBar()->value()), s.width(),
                  s.height());
}

// maximumViewportSize is the viewport without scroll bars, so the first fit assumes none.
void PreviewSurface::refit() {
    if (mode_ == ZoomPercentage) return;
    const QSizeF t = pageTwips();
    const double dpi = logicalDpiX();
    const QSize full = maximumViewportSize();
    QSizeF avail(full.width() - 2 * kGap, full.height() - 2 * kGap);
    FitZoom f = fitPreviewZoom(mode_, t, avail, dpi);
    // The page width usually needs the vertical bar: fit beside it.
    if (mode_ == ZoomPageWidth && !t.isEmpty() &&
        t.height() * pixelsPerTwip() * f.y / 100 + 2 * kGap > full.height()) {
        // Narrower by the bar's width, then fitted again; the height check used the first fit's
        // vertical zoom.
        avail.rwidth() -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        f = fitPreviewZoom(mode_, t, avail, dpi);
    }
    // Signals only a real change, so the percent box is not rewritten for a fit that stayed the
    // same.
    if (f.x == zoomX_ && f.y == zoomY_) return;
    zoomX_ = f.x;
    zoomY_ = f.y;
    emit zoomChanged(zoomX_);
}

void PreviewSurface::updateScrollBars() {
    const QSizeF s = drawnSize();
    const QSize vp = viewport()->size();
    auto set = [](QScrollBar* bar, double drawn, int view) {
        bar->setPageStep(view);
        // The range lets the drawn size plus a gap at each end scroll through. Example: 800.3
        // pixels drawn in a 600-pixel view gives ceil 801 + 24 - 600 = 225; a page that fits gives
        // 0.
        bar->setRange(0, std::max(0, static_cast<int>(std::ceil(drawn)) + 2 * kGap - view));
    };
    set(horizontalScrollBar(), s.width(), vp.width());
    set(verticalScrollBar(), s.height(), vp.height());
}

void PreviewSurface::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // The base resize runs first so refit and the scroll ranges see the new viewport size.
    refit();
    updateScrollBars();
}

void PreviewSurface::scrollContentsBy(int, int) {
    // Repainting, not shifting pixels, because pageRect reads the scroll values at paint time.
    viewport()->update();
}

void PreviewSurface::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    p.fillRect(e->rect(), kDesk);
    const QSizeF t = pageTwips();
    if (t.isEmpty()) return;
    const QRectF r = pageRect();
    // A dark shadow offset 4 pixels down and right, then the white paper over it.
    p.fillRect(r.translated(4, 4), QColor(70, 70, 70));
    p.fillRect(r, Qt::white);
    const QRectF exposed = QRectF(e->rect()).intersected(r);
    if (exposed.isEmpty()) return;
    // Nothing leaves the paper, as on the printer.
    p.setClipRect(exposed);
    p.translate(r.topLeft());
    // Maps page twips onto the page rectangle, so the renderer draws in twips at any zoom.
    p.scale(r.width() / t.width(), r.height() / t.height());
    RenderOptions o;
    // The exposed pixel rectangle mapped back into page twips, so the renderer can skip objects
    // outside it.
    o.clip = p.transform().inverted().mapRect(exposed);
    renderPage(p, *page_, o);
}

// ---- frm미리보기 ----

PreviewWindow::PreviewWindow(Editor& editor, DrawnPage page, QWidget* parent)
    : QWidget(parent, Qt::Window), editor_(editor) {
    setObjectName(QStringLiteral("frm미리보기"));
    setWindowTitle(QStringLiteral("미리보기"));
    // Closing the window, including by Escape or 종료, deletes it.
    setAttribute(Qt::WA_DeleteOnClose);

    sspnl메뉴 = new QFrame(this);
    sspnl메뉴->setObjectName(QStringLiteral("sspnl메뉴"));
    sspnl메뉴->setFrameStyle(QFrame::Panel | QFrame::Raised);
    sspnl메뉴->setMinimumSize(459, 46);
    auto* row = new QHBoxLayout(sspnl메뉴);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);

    cboZoomMode = new QComboBox(sspnl메뉴);
    cboZoomMode->setObjectName(QStringLiteral("cboZoomMode"));
    cboZoomMode->setMinimumWidth(132);
    row->addWidget(cboZoomMode);

    cboPercent = new QComboBox(sspnl메뉴);
    cboPercent->setObjectName(QStringLiteral("cboPercent"));
    cboPercent->setEditable(true);
    // The box must see exactly what was typed, never a completion of it.
    cboPercent->setInsertPolicy(QComboBox::NoInsert);
    cboPercent->setCompleter(nullptr);
    cboPercent->setMinimumWidth(70);
    row->addWidget(cboPercent);

    Label2 = new QLabel(QStringLiteral("%"), sspnl메뉴);
    Label2->setObjectName(QStringLiteral("Label2"));
    row->addWidget(Label2);

    // Index 0 is zoom in (plus icon), index 1 zoom out.
    for (int i = 0; i < 2; ++i) {
        cmd확대축소[i] = new QToolButton(sspnl메뉴);
        cmd확대축소[i]->setObjectName(QStringLiteral("cmd확대축소%1").arg(i));
        cmd확대축소[i]->setIcon(magnifierIcon(i == 0));
        cmd확대축소[i]->setIconSize(QSize(32, 32));
        cmd확대축소[i]->setFixedSize(41, 41);
        cmd확대축소[i]->setToolTip(i == 0 ? QStringLiteral("확대") : QStringLiteral("축소"));
        connect(cmd확대축소[i], &QToolButton::clicked, this, [this, i] { zoomButtonClicked(i); });
        row->addWidget(cmd확대축소[i]);
    }

    // Label1: the area behind the three buttons.
    Label1 = new QFrame(sspnl메뉴);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* buttons = new QHBoxLayout(Label1);
    buttons->setContentsMargins(6, 0, 0, 0);
    buttons->setSpacing(0);
    const QString captions[3] = {QStringLiteral("프린터설정"), QStringLiteral("인쇄"),
                                 QStringLiteral("종료")};
    for (int i = 0; i < 3; ++i) {
        cmdButton[i] = new QToolButton(Label1);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        cmdButton[i]->setText(captions[i]);
        cmdButton[i]->setAutoRaise(true); // the raised look follows the pointer
        cmdButton[i]->setMinimumSize(50, 37);
        connect(cmdButton[i], &QToolButton::clicked, this, [this, i] { buttonClicked(i); });
        buttons->addWidget(cmdButton[i]);
    }
    row->addWidget(Label1);

    vsd미리보기 = new PreviewSurface(this);

    // The stretch pushes the button panel to the right edge above the surface.
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addStretch(1);
    top->addWidget(sspnl메뉴);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 0, 1, 1);
    column->setSpacing(0);
    column->addLayout(top);
    column->addWidget(vsd미리보기, 1);

    // editTextChanged fires on every keystroke and on every setEditText call, while activated
    // fires only when the user picks a list entry.
    connect(cboPercent, &QComboBox::editTextChanged, this, &PreviewWindow::percentTyped);
    connect(cboPercent, &QComboBox::activated, this, &PreviewWindow::percentChosen);
    connect(cboPercent->lineEdit(), &QLineEdit::editingFinished, this,
            &PreviewWindow::percentEditingFinished);
    connect(cboZoomMode, &QComboBox::currentIndexChanged, this, &PreviewWindow::modeChosen);
    connect(vsd미리보기, &PreviewSurface::zoomChanged, this, &PreviewWindow::surfaceZoomChanged);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    // Set before the page so that setPage's refit returns early in percentage mode.
    vsd미리보기->setZoomMode(ZoomPercentage);
    vsd미리보기->setZoom(100);
    vsd미리보기->setPage(std::move(page));
    // A top-level window, so this places it at the desktop origin.
    move(0, 0);
}

void PreviewWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Runs after the base show; prepared_ keeps it to the first show.
    prepare();
}

void PreviewWindow::prepare() {
    if (prepared_) return;
    prepared_ = true;
    {
        // Filling a list selects its first entry; only the chosen ones count.
        const QSignalBlocker a(cboPercent), b(cboZoomMode);
        cboPercent->addItems(previewPercentItems());
        cboZoomMode->addItems(previewZoomModeItems());
    }
    // In percentage mode this reaches percentTyped and so applies 100 %.
    cboPercent->setEditText(QStringLiteral("100"));
    // The blocked fill left index 0 current, so moving to 1 emits the change and modeChosen
    // applies that mode.
    cboZoomMode->setCurrentIndex(1);
}

void PreviewWindow::applyZoom(double percent) {
    vsd미리보기->setZoom(percent);
    // Records the zoom the surface holds after clamping; in a fitting mode setZoom changes
    // nothing, so mvLastZoom takes the fit's zoom.
    mvLastZoom = vsd미리보기->zoom();
}

void PreviewWindow::percentTyped(const QString& text) {
    // When the rule gives no zoom for the text, the page stays as it is.
    if (const auto z = zoomForTypedPercent(text, mvLastZoom)) applyZoom(*z);
}

void PreviewWindow::percentChosen(int index) {
    if (const auto z = zoomForChosenPercent(cboPercent->itemText(index), mvLastZoom)) applyZoom(*z);
}

void PreviewWindow::percentEditingFinished() {
    // A value the page was not shown at (too small, too large) gives way to
    // the zoom it is shown at.
    if (cboPercent->isEnabled() && leadingNumber(cboPercent->currentText()) != mvLastZoom &&
        mvLastZoom > 0)
        cboPercent->setEditText(previewZoomText(mvLastZoom));
}

void PreviewWindow::modeChosen(int index) {
    // -1 arrives when the list has no current entry.
    if (index < 0) return;
    // The mode is the leading number of the entry's text, not its position in the list.
    const int mode = static_cast<int>(leadingNumber(cboZoomMode->itemText(index)));
    if (mode == ZoomPercentage) {
        vsd미리보기->setZoomMode(ZoomPercentage);
        cboPercent->setEnabled(true);
        if (const auto z = zoomForChosenPercent(cboPercent->currentText(), mvLastZoom))
            applyZoom(*z);
        return;
    }
    cboPercent->setEnabled(false);
    vsd미리보기->setZoomMode(mode);
    // Written here as well because refit emits zoomChanged only when the fit differs from the
    // previous zoom.
    cboPercent->setEditText(previewZoomText(vsd미리보기->zoom()));
}

void PreviewWindow::surfaceZoomChanged(double percent) {
    // A fit follows the window's size; the box shows what it chose.
    if (vsd미리보기->zoomMode() != ZoomPercentage)
        cboPercent->setEditText(previewZoomText(percent));
}

void PreviewWindow::zoomButtonClicked(int i) {
    // Selects the first mode entry before stepping; if the index changes, modeChosen runs first.
    cboZoomMode->setCurrentIndex(0);
    const QString text = percentAfterZoomButton(i, cboPercent->currentText());
    cboPercent->setEditText(text);
    // The box's rule waits on 10 and below; the button means it, so the page
    // follows and box and page agree.
    if (const auto z = zoomForChosenPercent(text, mvLastZoom)) applyZoom(*z);
    // Puts the box back to the zoom actually applied when the rule or the clamp gave a different
    // value.
    if (leadingNumber(cboPercent->currentText()) != mvLastZoom)
        cboPercent->setEditText(previewZoomText(mvLastZoom));
}

void PreviewWindow::buttonClicked(int i) {
    // Moves focus off the percent box first, which can end its editing.
    cboZoomMode->setFocus();
    switch (i) {
    case 0:
        if (printHooks().systemPrinterDialog)
            printHooks().systemPrinterDialog(this, programPrinter());
        break;
    case 1:
        // Prints the snapshot the surface shows, on the program's printer, only after
        // confirmPrinter allows it.
        if (vsd미리보기->page() && confirmPrinter(this, editor_))
            PrintDrawnPage(editor_.module, programPrinter(), *vsd미리보기->page());
        break;
    case 2:
        close();
        break;
    default:
        break;
    }
}

} // namespace zep
