/*
 * Implements the editing view. PageSurface draws the shown document into a cached image at the
 * editor's zoom and turns mouse events into editor pointer calls. RulerWidget draws the two
 * rulers, and PageView places rulers and surface in a scroll area. The surface keeps three things
 * in step: cache_, the picture at cacheZoom_; dirty_, the pixel region still to redraw, fed by
 * documentChanged; and a grid index of object bounds in twips that lets a small redraw look only
 * at nearby objects. Each paint first brings the cache up to date, either redrawing dirty parts at
 * once or, for pages with many objects, starting a timer-driven redraw in parts into next_ that
 * replaces cache_ when it finishes.
 */
#include "ui/view/PageView.h"

#include "base/Units.h"
#include "editing/ColourStripLogic.h"
#include "editing/Editor.h"
#include "platform/ScreenColour.h"
#include "render/PageRenderer.h"
#include "render/Rulers.h"
#include "ui/colour/ColourStrip.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zep {

namespace {
// Twips per screen pixel at 100 %.
constexpr double kTpp = kTwipsPerPixel;
int px(double twips) {
    // Rounds up, so a partial pixel counts as a whole one.
    return static_cast<int>(std::ceil(twips / kTpp));
}
} // namespace

// Buttons other than left, right and middle give 0.
int mouseButtonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return ButtonLeft;
    case Qt::RightButton:
        return ButtonRight;
    case Qt::MiddleButton:
        return ButtonMiddle;
    default:
        return 0;
    }
}

int shiftStateCode(Qt::KeyboardModifiers m) {
    // Flags combine; Shift with Ctrl gives ShiftShift | ShiftCtrl.
    int s = 0;
    if (m & Qt::ShiftModifier) s |= ShiftShift;
    if (m & Qt::ControlModifier) s |= ShiftCtrl;
    if (m & Qt::AltModifier) s |= ShiftAlt;
    return s;
}

// ---------------------------------------------------------------- surface

PageSurface::PageSurface(Editor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("picLayer"));
    // Move events arrive without a pressed button too, so the cursor follows grips on hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent always covers its rectangle, with the picture or with white, so Qt need not clear
    // it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPointF PageSurface::toTwips(QPointF p) {
    // Pixels times twips per pixel, with no zoom applied; paintEvent draws the selection marks at
    // the same unzoomed scale.
    return p * kTpp;
}

void PageSurface::relayout() {
    const double z = editor_.z();
    // The zoomed paper in pixels, at least 1 x 1 so the widget never collapses.
    resize(std::max(1, px(z * editor_.doc().page.width)),
           std::max(1, px(z * editor_.doc().page.height)));
    update();
}

QRect PageSurface::toPixels(const QRectF& r) const {
    // Twips to pixels at the zoom: zoom divided by twips per pixel.
    const double s = editor_.z() / kTpp;
    const QRectF px(r.x() * s, r.y() * s, r.width() * s, r.height() * s);
    // A pixel more on each side for rounding at the edges.
    return px.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(rect());
}

void PageSurface::BoxIndex::clear() {
    // valid false makes the next ensureIndex rebuild the whole grid.
    valid = false;
    cells.clear();
    placed.clear();
}

QRect PageSurface::BoxIndex::cellsOf(const QRectF& r) const {
    // Off the grid (or not a number): the overflow cell.
    if (!(r.left() > -1e8 && r.right() < 1e8 && r.top() > -1e8 && r.bottom() < 1e8)) return {};
    // Edges off the grid clamp to the border cells. Example: a left edge at 2.5 cells gives column
    // 2; a negative one gives column 0.
    const int c0 = std::clamp(static_cast<int>(std::floor(r.left() / kCell)), 0, columns - 1);
    const int c1 = std::clamp(static_cast<int>(std::floor(r.right() / kCell)), 0, columns - 1);
    const int r0 = std::clamp(static_cast<int>(std::floor(r.top() / kCell)), 0, rows - 1);
    const int r1 = std::clamp(static_cast<int>(std::floor(r.bottom() / kCell)), 0, rows - 1);
    return QRect(QPoint(c0, r0), QPoint(c1, r1));
}

void PageSurface::BoxIndex::add(quint64 id, const QRectF& twips) {
    const QRect c = cellsOf(twips);
    // Remembered so that remove finds the same cells after the object's bounds have changed.
    placed[id] = c;
    if (c.isNull()) {
        // The overflow cell is the last vector in cells.
        cells.back().push_back(id);
        return;
    }
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x)
            cells[static_cast<size_t>(y * columns + x)].push_back(id);
}

void PageSurface::BoxIndex::remove(quint64 id) {
    const auto it = placed.find(id);
    if (it == placed.end()) return;
    // Swap with the last and pop: fast, but the order within a cell is not kept; objectsNear sorts
    // afterwards.
    auto drop = [id](std::vector<quint64>& v) {
        const auto at = std::find(v.begin(), v.end(), id);
        if (at != v.end()) {
            *at = v.back();
            v.pop_back();
        }
    };
    const QRect c = it->second;
    if (c.isNull()) {
        drop(cells.back());
    } else {
        for (int y = c.top(); y <= c.bottom(); ++y)
            for (int x = c.left(); x <= c.right(); ++x)
                drop(cells[static_cast<size_t>(y * columns + x)]);
    }
    // An id not in placed returned earlier, so removing twice changes nothing.
    placed.erase(it);
}

void PageSurface::ensureIndex() {
    if (index_.valid) return;
    const Document& doc = editor_.shown();
    index_.clear();
    // The grid covers the paper and a margin around it; the rest overflows.
    index_.columns = std::clamp(static_cast<int>(doc.page.width / BoxIndex::kCell) + 3, 1, 400);
    index_.rows = std::clamp(static_cast<int>(doc.page.height / BoxIndex::kCell) + 3, 1, 400);
    // One extra vector at the back for the overflow cell.
    index_.cells.assign(static_cast<size_t>(index_.columns * index_.rows + 1), {});
    index_.placed.reserve(static_cast<size_t>(doc.count()));
    for (const Object& o : doc.objects())
        index_.add(o.id, paintBounds(o.data));
    index_.valid = true;
}

void PageSurface::objectChanged(quint64 id) {
    // No grid yet: nothing to patch.
    if (!index_.valid) return; // built afresh when next needed
    index_.remove(id);
    // Re-added with its new bounds only while the shown document still has the object; a deleted
    // object simply leaves the index.
    if (const Object* o = editor_.shown().find(id)) index_.add(id, paintBounds(o->data));
}

std::vector<int> PageSurface::objectsNear(const QRectF& twips) {
    ensureIndex();
    const Document& doc = editor_.shown();
    std::vector<int> out;
    auto take = [&](const std::vector<quint64>& cell) {
        for (const quint64 id : cell)
            if (const int k = doc.indexOf(id); k >= 0) out.push_back(k);
    };
    const QRect c = index_.cellsOf(twips);
    if (c.isNull()) {
        // Everything may be there.
        out.resize(static_cast<size_t>(doc.count()));
        for (int k = 0; k < doc.count(); ++k)
            out[static_cast<size_t>(k)] = k;
        return out;
    }
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x)
            take(index_.cells[static_cast<size_t>(y * index_.columns + x)]);
    // The overflow cell is checked for every query, since its objects may be anywhere.
    take(index_.cells.back());
    // An object spanning several cells was taken once per cell; sorting and removing repeats gives
    // each index once, in document order.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void PageSurface::documentChanged(const QRectF& damaged) {
    if (damaged.isNull()) {
        // A null rectangle means the whole page: all of it dirty and the index rebuilt.
        dirty_ = QRegion(rect());
        wholePageChanged_ = true;
        index_.clear(); // a new document, or its paper changed
    } else
        dirty_ += toPixels(damaged);
    // A page being drawn anew for a zoom starts again with the change in it.
    if (nextFrom_ >= 0) nextFrom_ = 0;
    update();
}

void PageSurface::refineStep() {
    // The size or zoom changed since the part-by-part redraw began: it is dropped, and the next
    // paint begins anew.
    if (nextFrom_ < 0 || next_.size() != size() || cacheZoom_ != editor_.z()) {
        nextFrom_ = -1;
        return;
    }
    const Document& doc = editor_.shown();
    const double z = cacheZoom_;
    // About a frame's work per step, so typing and scrolling go on meanwhile.
    constexpr int kPart = 400;
    QPainter p(&next_);
    // Only the first step clears; later steps draw on top of the earlier parts.
    if (nextFrom_ == 0) p.fillRect(next_.rect(), Qt::white);
    p.scale(z / kTpp, z / kTpp);
    RenderOptions o;
    o.screen = true;
    o.zoom = z;
    o.hidden = cacheHidden_;
    o.from = nextFrom_;
    o.to = nextFrom_ + kPart;
    renderPage(p, doc, o);
    p.end();
    nextFrom_ += kPart;
    if (nextFrom_ < doc.count()) {
        // A zero-millisecond single shot runs the next part once pending events have been handled.
        refine_->start(0);
        if (showNext_) update(); // a new page fills in as it is drawn
        return;
    }
    // Finished: the new picture replaces the cache.
    cache_ = next_;
    next_ = QImage();
    nextFrom_ = -1;
    update();
}

void PageSurface::startRefine(bool keepOldPicture) {
    // The old picture scaled (a zoom of the same page) or a white page (a new
    // one) stands in; the exact page is drawn part by part between events.
    if (keepOldPicture) {
        cache_ = cache_.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        cache_ = QImage(size(), QImage::Format_RGB32);
        cache_.fill(Qt::white);
    }
    // A new page shows next_ as it fills; a zoom keeps showing the scaled old picture until the
    // end.
    showNext_ = !keepOldPicture;
    next_ = QImage(size(), QImage::Format_RGB32);
    next_.fill(Qt::white);
    nextFrom_ = 0;
    // The full redraw covers everything, so nothing else is left dirty.
    dirty_ = QRegion();
    // The timer is created once and restarted for each redraw.
    if (!refine_) {
        refine_ = new QTimer(this);
        refine_->setSingleShot(true);
        connect(refine_, &QTimer::timeout, this, [this] { refineStep(); });
    }
    refine_->start(0);
}

void PageSurface::bringCacheUpToDate() {
    const Document& doc = editor_.shown();
    const double z = editor_.z();
    // Up to these many objects a page is drawn at once, in a frame or a few.
    constexpr int kQuickObjects = 2000;
    constexpr int kHugeObjects = 20000;
    const bool resized = cache_.size() != size() || z != cacheZoom_;
    const bool newPage = wholePageChanged_ || cache_.isNull();
    // Example: a zoom change on a page of 3000 objects keeps the scaled old picture while
    // redrawing; a new page of 25000 starts from white; a resize of 1000 objects makes a fresh
    // image that is redrawn whole below.
    if (resized && !newPage && doc.count() > kQuickObjects) {
        cacheZoom_ = z;
        startRefine(true);
    } else if ((resized || newPage) && doc.count() > kHugeObjects) {
        cacheZoom_ = z;
        startRefine(false);
    } else if (resized) {
        cache_ = QImage(size(), QImage::Format_RGB32);
        cacheZoom_ = z;
        nextFrom_ = -1;
        // Every pixel of the new image is dirty and drawn below, in this same paint.
        dirty_ = QRegion(rect());
    }
    const ObjectId hidden = editor_.hiddenObject();
    if (hidden != cacheHidden_) {
        // Both the newly hidden and the formerly hidden object's places are redrawn.
        for (const ObjectId id : {hidden, static_cast<ObjectId>(cacheHidden_)})
            if (const Object* o = doc.find(id)) dirty_ += toPixels(paintBounds(o->data));
        cacheHidden_ = hidden;
        // A redraw in progress starts over so that it uses the new hidden object.
        if (nextFrom_ >= 0) nextFrom_ = 0;
    }
    wholePageChanged_ = false;
    if (dirty_.isEmpty()) return;
    RenderOptions o;
    o.screen = true;
    o.zoom = z;
    o.hidden = hidden;
    // The whole view is drawn in two halves at once; a small area looks only
    // at the objects the index finds near it.
    if (dirty_.boundingRect().contains(rect())) {
        renderPageArea(cache_, rect(), z / kTpp, doc, o);
        dirty_ = QRegion();
        return;
    }
    // A moved object's old and new places overlap: their union is split into
    // bands, and an object drawn once per band costs far more than the few
    // pixels more of drawing their bounding box once.
    std::vector<QRect> areas(dirty_.begin(), dirty_.end());
    const QRect whole = dirty_.boundingRect();
    qint64 dirtyArea = 0;
    for (const QRect& r : areas)
        dirtyArea += qint64(r.width()) * r.height();
    // Merged when the pieces cover at least half of their bounding box. Example: two 100 x 100
    // rectangles offset by 50 cover 17500 pixels of a 150 x 150 box; 35000 >= 22500, so one
    // rectangle is drawn.
    if (areas.size() > 1 && 2 * dirtyArea >= qint64(whole.width()) * whole.height())
        areas = {whole};
    QPainter p(&cache_);
    std::vector<int> near;
    for (const QRect& r : areas) {
        p.save();
        p.setClipRect(r);
        p.fillRect(r, Qt::white);
        p.scale(z / kTpp, z / kTpp);
        // The pixel rectangle in twips, for the renderer's clipping and for the index query.
        o.clip =
            QRectF(r.x() * kTpp / z, r.y() * kTpp / z, r.width() * kTpp / z, r.height() * kTpp / z);
        near = objectsNear(o.clip);
        // Limits the renderer to the objects the index returned; reset afterwards for the next
        // area.
        o.only = &near;
        renderPage(p, doc, o);
        o.only = nullptr;
        p.restore();
    }
    dirty_ = QRegion();
}

void PageSurface::paintEvent(QPaintEvent* ev) {
    QPainter p(this);
    // A hidden page paints white without touching the cache.
    if (!editor_.pageVisible) {
        p.fillRect(ev->rect(), Qt::white);
        return;
    }
    bringCacheUpToDate();
    // next_ is shown only while a new page is being filled.
    const QImage& shown = nextFrom_ >= 0 && showNext_ ? next_ : cache_;
    p.drawImage(ev->rect(), shown, ev->rect());
    // The object being drawn is painted over the picture each time and never enters the cache.
    if (const auto drawn = editor_.beingDrawn()) {
        const double z = editor_.z();
        p.save();
        p.scale(z / kTpp, z / kTpp);
        RenderOptions o;
        o.screen = true;
        o.zoom = z;
        renderObject(p, *drawn, o);
        p.restore();
    }

    // Selection marks above everything, in on-page twips.
    p.save();
    p.scale(1 / kTpp, 1 / kTpp);
    QPen dotted(Qt::black);
    dotted.setStyle(Qt::DotLine);
    // Cosmetic: one pixel wide at any scale.
    dotted.setCosmetic(true);
    p.setPen(dotted);
    const SelectionMarks marks = editor_.marks();
    for (const OutlineLine& l : marks.outline)
        if (l.Visible) p.drawLine(QPointF(l.X1, l.Y1), QPointF(l.X2, l.Y2));
    for (const GripMark& g : marks.grips)
        if (g.Visible) p.fillRect(QRectF(g.Left, g.Top, kGripSize, kGripSize), QColor(0, 0, 0x80));
    // Guides of a snapping drag: thin, in a colour no sign is likely to use.
    const auto guides = editor_.guides();
    if (!guides.empty()) {
        QPen guide(kGuideColour);
        guide.setCosmetic(true);
        guide.setWidth(1);
        p.setPen(guide);
        for (const QLineF& l : guides)
            p.drawLine(l);
    }
    p.restore();
}

void PageSurface::updateCursor(QPointF t) {
    const SelectionMarks marks = editor_.marks();
    // Last grip first, so where grips overlap the later one sets the cursor.
    for (int k = kGripCount - 1; k >= 0; --k) {
        const GripMark& g = marks.grips[k];
        if (!g.Visible || !QRectF(g.Left, g.Top, kGripSize, kGripSize).contains(t)) continue;
        switch (static_cast<Grip>(k)) {
        case Grip::NWSE0:
        case Grip::NWSE1:
            setCursor(Qt::SizeFDiagCursor);
            return;
        case Grip::NESW0:
        case Grip::NESW1:
            setCursor(Qt::SizeBDiagCursor);
            return;
        case Grip::WE0:
        case Grip::WE1:
            setCursor(Qt::SizeHorCursor);
            return;
        case Grip::NS0:
        case Grip::NS1:
            setCursor(Qt::SizeVerCursor);
            return;
        }
    }
    // Off the grips the editor's pointer mode chooses the cursor.
    switch (editor_.pointer) {
    case PointerCross:
        setCursor(Qt::CrossCursor);
        break;
    case PointerText:
        setCursor(Qt::IBeamCursor);
        break;
    case PointerCustom:
        setCursor(eyedropperCursor(editor_.module.gAppPath));
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void PageSurface::mousePressEvent(QMouseEvent* e) {
    // Focus first, so keys after the click go to the page.
    setFocus(Qt::MouseFocusReason);
    editor_.pointerPress(toTwips(e->position()), mouseButtonCode(e->button()),
                         shiftStateCode(e->modifiers()));
    if (editor_.eyedropper && editor_.colourDragging)
        sampleColourAt(editor_, e->globalPosition().toPoint());
}

void PageSurface::mouseMoveEvent(QMouseEvent* e) {
    const QPointF t = toTwips(e->position());
    // While the editor holds capture, the cursor from the start of the drag stays.
    if (!editor_.captured()) updateCursor(t);
    editor_.pointerMove(t, shiftStateCode(e->modifiers()));
    if (editor_.colourDragging) sampleColourAt(editor_, e->globalPosition().toPoint());
}

void PageSurface::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF t = toTwips(e->position());
    editor_.pointerRelease(t, mouseButtonCode(e->button()));
    // The grips may have moved with the release, so the cursor is chosen again.
    updateCursor(t);
}

void PageSurface::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt sends the double click in place of the second press; the first press
    // has already selected the object under the pointer.
    if (e->button() == Qt::LeftButton) editor_.pointerDoubleClick(toTwips(e->position()));
}

// ---------------------------------------------------------------- rulers

RulerWidget::RulerWidget(Editor& editor, bool horizontal, QWidget* parent)
    : QWidget(parent), editor_(editor), horizontal_(horizontal) {
    setObjectName(horizontal ? QStringLiteral("pic눈금자0") : QStringLiteral("pic눈금자1"));
    setAutoFillBackground(true);
}

void RulerWidget::relayout() {
    // A non-positive zoom draws the rulers at 100 %.
    const int zoom = editor_.zoom() > 0 ? editor_.zoom() : 100;
    const RulerLayout r = horizontal_ ? horizontalRuler(zoom, editor_.doc().page.width)
                                      : verticalRuler(zoom, editor_.doc().page.height);
    // The layout is in twips and is turned into pixels here.
    resize(px(r.width), px(r.height));
    update();
}

void RulerWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int zoom = editor_.zoom() > 0 ? editor_.zoom() : 100;
    const RulerLayout r = horizontal_ ? horizontalRuler(zoom, editor_.doc().page.width)
                                      : verticalRuler(zoom, editor_.doc().page.height);
    // Paints in twips, the ruler layout's own units.
    p.scale(1 / kTpp, 1 / kTpp);
    paintRuler(p, r, horizontal_, palette().color(QPalette::WindowText));
}

// ---------------------------------------------------------------- view

PageView::PageView(Editor& editor, QWidget* parent) : QScrollArea(parent), editor_(editor) {
    setObjectName(QStringLiteral("vsvLayer"));
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("vsvLayerContent"));
    rulers_[0] = new RulerWidget(editor, true, content_);
    rulers_[1] = new RulerWidget(editor, false, content_);
    surface_ = new PageSurface(editor, content_);
    // The horizontal ruler starts 270 twips in, past the vertical ruler, and the vertical one 270
    // twips down; the surface sits in the corner between them.
    rulers_[0]->move(px(270), 0);
    rulers_[1]->move(0, px(270));
    surface_->move(px(270), px(270));
    setWidget(content_);
    // The content keeps the size relayout gives it, so the scroll bars cover the whole page.
    setWidgetResizable(false);
    // Both the content and the viewport are watched, so a press on either background reaches
    // eventFilter.
    content_->installEventFilter(this);
    viewport()->installEventFilter(this);
}

void PageView::relayout() {
    rulers_[0]->relayout();
    rulers_[1]->relayout();
    surface_->relayout();
    const double z = editor_.z();
    // The scrollable area: the surface plus the ruler thickness on each axis.
    content_->resize(px(270) + px(z * editor_.doc().page.width + kRulerThickness),
                     px(270) + px(z * editor_.doc().page.height + kRulerThickness));
}

bool PageView::eventFilter(QObject* o, QEvent* e) {
    // A press on the view's own background gives the page the keyboard focus.
    if ((o == content_ || o == viewport()) && e->type() == QEvent::MouseButtonPress)
        surface_->setFocus(Qt::MouseFocusReason);
    // The press still goes on to its normal handling.
    return QScrollArea::eventFilter(o, e);
}

} // namespace zep
