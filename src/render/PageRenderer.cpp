#include "render/PageRenderer.h"

#include "base/Units.h"
#include "model/Geometry.h"
#include "model/TextLayout.h"
#include "render/Barcode.h"
#include "render/Zoom.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zep {

Qt::PenStyle penStyleFor(int borderStyle) {
    switch (borderStyle) {
    case 1:
        return Qt::SolidLine;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    case 5:
        return Qt::DashDotDotLine;
    case 6:
        return Qt::SolidLine;
    default:
        return Qt::NoPen;
    }
}

QStringList textRows(const TextObject& t) {
    return captionLines(t.caption);
}

namespace {

double zoomOf(const RenderOptions& o) {
    return o.zoom > 0 ? o.zoom : 1.0;
}

// On the screen the width is in whole device pixels: a cosmetic pen, which
// the raster engine draws without stroking a path.
QPen borderPen(int style, ColourValue colour, double width, bool cosmetic) {
    const Qt::PenStyle ps = penStyleFor(style);
    if (ps == Qt::NoPen) return QPen(Qt::NoPen);
    QPen pen(toQColor(colour));
    pen.setStyle(ps);
    pen.setCosmetic(cosmetic);
    pen.setWidthF(std::max(width, 0.0));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// On screen the whole device pixels the zoom shows; in print the stored
// pixels at 15 twips each, in page twips.
QPen penFor(int style, ColourValue colour, int pixels, const RenderOptions& o) {
    if (!o.screen) return borderPen(style, colour, pixels * kTwipsPerPixel, false);
    return borderPen(style, colour, ScaledBorderWidth(zoomOf(o), pixels), true);
}

void drawLine(QPainter& p, const LineObject& l, const RenderOptions& o) {
    const QPen pen = penFor(l.borderStyle, l.colour, l.borderWidth, o);
    if (pen.style() == Qt::NoPen) return;
    p.setPen(pen);
    p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
}

// On the screen an ellipse sits on whole device pixels, as every shape
// there does; the raster engine then draws it directly instead of as a path.
void drawEllipse(QPainter& p, const QRectF& box, const RenderOptions& o) {
    const QTransform t = p.transform();
    if (!o.screen || t.type() > QTransform::TxScale || p.testRenderHint(QPainter::Antialiasing)) {
        p.drawEllipse(box);
        return;
    }
    const QRectF dev = t.mapRect(box);
    const QRect pixels(
        QPoint(static_cast<int>(std::lround(dev.left())), static_cast<int>(std::lround(dev.top()))),
        QPoint(static_cast<int>(std::lround(dev.right())) - 1,
               static_cast<int>(std::lround(dev.bottom())) - 1));
    if (!pixels.isValid() || std::fabs(dev.width()) > 1e6 || std::fabs(dev.height()) > 1e6) {
        p.drawEllipse(box);
        return;
    }
    p.save();
    p.resetTransform();
    p.drawEllipse(QRectF(pixels));
    p.restore();
}

// The square shapes sit centred in their box, as wide as its shorter side.
QRectF squareIn(const QRectF& box) {
    const double side = std::min(box.width(), box.height());
    return QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
}

void drawShape(QPainter& p, const ShapeObject& s, const RenderOptions& o) {
    p.setPen(penFor(s.borderStyle, s.borderColour, s.borderWidth, o));
    p.setBrush(s.backStyle == 1 ? QBrush(toQColor(s.backColour)) : QBrush(Qt::NoBrush));
    QRectF box(s.left, s.top, s.width, s.height);
    // On screen the border runs one pixel inside the right and bottom edges.
    if (o.screen) {
        const double px = kTwipsPerPixel / zoomOf(o);
        box.adjust(0, 0, -px, -px);
    }
    const double side = std::min(box.width(), box.height());
    const QRectF square = squareIn(box);
    switch (s.shape) {
    case ShapeRectangle:
        p.drawRect(box);
        break;
    case ShapeSquare:
        p.drawRect(square);
        break;
    case ShapeOval:
        drawEllipse(p, box, o);
        break;
    case ShapeCircle:
        drawEllipse(p, square, o);
        break;
    case ShapeRoundedRectangle: {
        const double r = 0.2 * side;
        p.drawRoundedRect(box, r, r);
        break;
    }
    case ShapeRoundedSquare: {
        const double r = 0.2 * side;
        p.drawRoundedRect(square, r, r);
        break;
    }
    default:
        break;
    }
    p.setBrush(Qt::NoBrush);
}

// Whether the object paints every screen pixel of area (page twips) with an
// opaque colour: a filled rectangle or square holding it with two pixels to
// spare, whatever its border does.
bool coversOnScreen(const ObjectData& d, const QRectF& area, double z) {
    const auto* s = std::get_if<ShapeObject>(&d);
    if (!s || s->backStyle != 1 || s->width <= 0 || s->height <= 0) return false;
    QRectF box(s->left, s->top, s->width, s->height);
    if (s->shape == ShapeSquare)
        box = squareIn(box);
    else if (s->shape != ShapeRectangle)
        return false;
    const double spare = 2 * kTwipsPerPixel / z;
    return box.adjusted(spare, spare, -spare, -spare).contains(area);
}

void drawText(QPainter& p, const TextObject& t) {
    // The font is sized in painter units: one em is the point size × 20 twips.
    const double em = t.fontSize * 20.0;
    const int px = em < 1 ? 1 : em > 1e6 ? 1000000 : static_cast<int>(std::lround(em));
    const DrawingFont& f = drawingFont(t, px, p.device());
    p.setFont(f.font);
    p.setPen(toQColor(t.colour));
    // On pixels, rows are drawn from their shaped glyphs, kept per font. PDF
    // and SVG keep drawText: they need the characters, to be found and copied.
    // So do underlined rows: Qt puts a glyph run's underline in the wrong place
    // under a scaled painter.
    const bool raster =
        p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster && !t.underline;
    double y = t.top;
    for (const QString& row : textRows(t)) {
        if (raster) {
            for (const QGlyphRun& run : f.glyphRuns(row))
                p.drawGlyphRun(QPointF(t.left, y), run);
        } else {
            p.drawText(QPointF(t.left, y + f.ascent), row);
        }
        y += f.height;
    }
}

void drawPicture(QPainter& p, const PictureObject& e) {
    e.picture.draw(p, QRectF(e.left, e.top, e.width, e.height));
}

} // namespace

QRectF paintBounds(const ObjectData& object) {
    // Two screen pixels at the smallest zoom, for the screen's whole-pixel rules.
    constexpr double kSlack = 2 * kTwipsPerPixel / 0.1;
    const QRectF box = bounds(object).normalized();
    double pad = kSlack;
    if (const auto* l = std::get_if<LineObject>(&object))
        pad += l->borderWidth * kTwipsPerPixel;
    else if (const auto* s = std::get_if<ShapeObject>(&object))
        pad += s->borderWidth * kTwipsPerPixel;
    else if (const auto* t = std::get_if<TextObject>(&object))
        pad += std::fabs(t->fontSize) * 20.0 / 2; // italics and accents reach out
    return box.adjusted(-pad, -pad, pad, pad);
}

void renderObject(QPainter& p, const ObjectData& object, const RenderOptions& o) {
    std::visit(
        [&](const auto& d) {
            using T = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<T, LineObject>)
                drawLine(p, d, o);
            else if constexpr (std::is_same_v<T, ShapeObject>)
                drawShape(p, d, o);
            else if constexpr (std::is_same_v<T, TextObject>)
                drawText(p, d);
            else if constexpr (std::is_same_v<T, BarcodeObject>)
                drawBarcode(p, d);
            else
                drawPicture(p, d);
        },
        object);
}

void renderPage(QPainter& p, const Document& doc, const RenderOptions& o) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, !o.screen);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRectF margin = doc.page.marginBox();
    if (o.from <= 0) {
        if (o.screen) {
            QPen pen(Qt::black);
            pen.setCosmetic(true);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(margin);
        }
        if (!doc.background.picture.isNull()) doc.background.picture.draw(p, margin);
    }

    const QRectF clip = o.clip;
    const int from = std::max(0, o.from), to = o.to < 0 ? doc.count() : std::min(o.to, doc.count());
    const size_t steps = o.only ? o.only->size() : static_cast<size_t>(std::max(0, to - from));
    // A small area of a crowded page often lies wholly inside a filled
    // rectangle: nothing under it shows, so drawing starts with it.
    size_t first = 0;
    if (o.only && o.screen && !clip.isNull()) {
        for (size_t step = steps; step-- > 0;) {
            const int k = (*o.only)[step];
            if (k < from || k >= to || doc.at(k).id == o.hidden) continue;
            if (coversOnScreen(doc.at(k).data, clip, zoomOf(o))) {
                first = step;
                break;
            }
        }
    }
    for (size_t step = first; step < steps; ++step) {
        const int k = o.only ? (*o.only)[step] : from + static_cast<int>(step);
        if (k < from || k >= to) continue;
        const Object& obj = doc.at(k);
        if (o.hidden != 0 && obj.id == o.hidden) continue;
        // Without a clip a text's place is enough: measuring it would cost
        // more than drawing it.
        const auto* text = std::get_if<TextObject>(&obj.data);
        const QRectF b =
            clip.isNull() && text ? QRectF(text->left, text->top, 0, 0) : paintBounds(obj.data);
        // Nothing that far out can be on any paper; the painter's integer
        // arithmetic would overflow trying.
        constexpr double kFar = 1e9;
        if (!(std::fabs(b.left()) < kFar && std::fabs(b.right()) < kFar &&
              std::fabs(b.top()) < kFar && std::fabs(b.bottom()) < kFar))
            continue;
        // Edges compared, not intersects(): a line's box may be empty.
        if (!clip.isNull() && (b.right() < clip.left() || b.left() > clip.right() ||
                               b.bottom() < clip.top() || b.top() > clip.bottom()))
            continue;
        renderObject(p, obj.data, o);
    }
    p.restore();
}

namespace {

void paintBand(QPainter& p, const QRect& band, double scale, const Document& doc, RenderOptions o) {
    p.save();
    p.setClipRect(band);
    p.fillRect(band, Qt::white);
    p.scale(scale, scale);
    o.clip =
        QRectF(band.x() / scale, band.y() / scale, band.width() / scale, band.height() / scale);
    renderPage(p, doc, o);
    p.restore();
}

// One thread that lives as long as the program: its fonts stay made between
// paints. Never deleted, so it never outlives the fonts it holds. Plain
// standard threads and locks, so race checkers see every hand-over.
class HelperThread {
public:
    void start(std::function<void()> job) {
        const std::lock_guard lock(mutex_);
        job_ = std::move(job);
        busy_ = true;
        wake_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !busy_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> job_;
    bool busy_ = false;
    std::thread thread_{[this] { loop(); }}; // last: starts once the rest is made

    [[noreturn]] void loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return job_ != nullptr; });
                job = std::move(job_);
                job_ = nullptr;
            }
            job();
            const std::lock_guard lock(mutex_);
            busy_ = false;
            wake_.notify_all();
        }
    }
};

HelperThread& helperThread() {
    static HelperThread* helper = new HelperThread;
    return *helper;
}

} // namespace

void renderPageArea(QImage& image, const QRect& area, double scale, const Document& doc,
                    const RenderOptions& options) {
    // Below these a second thread costs more than it saves.
    constexpr int kMinObjects = 1000;
    constexpr int kMinRows = 64;
    const QRect r = area & image.rect();
    if (r.isEmpty()) return;
    if (doc.count() < kMinObjects || r.height() < kMinRows || QThread::idealThreadCount() < 2) {
        QPainter p(&image);
        paintBand(p, r, scale, doc, options);
        return;
    }
    // Halves of the paper, not of the area: below the paper there is little to draw.
    const QRect paper =
        QRectF(0, 0, doc.page.width * scale, doc.page.height * scale).toAlignedRect() & r;
    const int split = paper.height() >= kMinRows ? paper.center().y() : r.center().y();
    const QRect top(r.left(), r.top(), r.width(), split - r.top() + 1);
    const QRect bottom(r.left(), top.bottom() + 1, r.width(), r.bottom() - top.bottom());
    // The helper paints the same pixels through an image of its own over
    // the same memory: the whole page is its device, so lines are cut by
    // the clip alone and come out as one pass draws them. The bands do not
    // meet, so neither thread touches a pixel of the other's.
    uchar* bits = image.bits(); // detached here, before either painter starts
    QImage lower(bits, image.width(), image.height(), image.bytesPerLine(), image.format());
    helperThread().start([&] {
        QPainter q(&lower);
        paintBand(q, bottom, scale, doc, options);
    });
    QPainter p(&image);
    paintBand(p, top, scale, doc, options);
    p.end();
    helperThread().wait();
}

} // namespace zep
