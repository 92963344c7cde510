/*
 * Turns a barcode object into drawn shapes. precheck refuses bad input, zint encodes the rest into
 * vector shapes in its own units, and the result (or the reason there is none) is cached by
 * symbology, text flag and data. Drawing maps those units into the object's box with place, then
 * paints bars, hexagons, discs and labels, or a crossed placeholder carrying the reason. The cache
 * and the encoding counter are shared across threads. Encoding runs outside the lock, so two
 * threads may encode the same key and the later insert replaces the earlier.
 */
#include "render/Barcode.h"

#include "model/Merge.h"

#include <zint.h>

#include <QCache>
#include <QFontMetricsF>
#include <QMutex>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace zep {

namespace {

// A QR code holds at most this many digits; longer data is refused before
// zint sees it, so a damaged file cannot make it work for long.
constexpr qsizetype kMaxData = 7089;

// One piece of human-readable text from zint, with its font size and the width it may take in zint
// units.
struct Label {
    QPointF at; // zint's anchor: the baseline at the alignment point
    double size = 0, width = 0;
    int halign = 0; // 0 centre, 1 left, 2 right
    QString text;
};

struct Disc {
    QPointF centre;
    double diameter = 0, ring = 0; // ring 0: filled
    bool knockOut = false;         // drawn in the background colour
};

// zint's vector result in its own units, or why there is none.
struct Encoded {
    // Empty exactly when the shapes below are valid to draw.
    QString problem;
    QSizeF size;
    double barsBottom = 0; // below this only the human-readable text (and guard bars)
    std::vector<QRectF> rects;
    std::vector<QPolygonF> hexagons;
    std::vector<Disc> discs;
    std::vector<Label> labels;
    // A failed encoding still costs 1, so cached refusals also count against the cache's limit.
    int cost() const {
        return 1 + static_cast<int>(rects.size() + hexagons.size() + discs.size() + labels.size());
    }
};

using EncodedPtr = std::shared_ptr<const Encoded>;

// Counts only encodings that reached zint; cache hits and precheck refusals do not add to it.
std::atomic<std::uint64_t> encodings{0};
QMutex cacheLock;
// Bounded by shapes held (an EAN-13 is about 30, the largest QR some 15,000).
QCache<QString, EncodedPtr>& cache() {
    // Capacity is 2,000,000 cost units, which is shapes plus one per entry.
    static QCache<QString, EncodedPtr> c(2'000'000);
    return c;
}

bool allDigits(QStringView s) {
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// Weights 3, 1, 3, ... from the right of the digits before the check digit.
int eanCheckDigit(QStringView digits) {
    // Example for EAN-8 "1234567": from the right, 7·3 + 6 + 5·3 + 4 + 3·3 + 2 + 1·3 = 60, so the
    // check digit is (10 − 0) % 10 = 0, giving "12345670".
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const int d = digits[digits.size() - 1 - i].unicode() - u'0';
        sum += (i % 2 == 0) ? 3 * d : d;
    }
    return (10 - sum % 10) % 10;
}

QString eanProblem(const QString& data, int symbology) {
    const int full = symbology == BarcodeEan13 ? 13 : 8;
    const QString name = barcodeSymbologyName(symbology);
    // Either the digits without the check digit or the full count with it are accepted; any other
    // length, or any non-digit, is refused with both counts named.
    if (!allDigits(data) || (data.size() != full - 1 && data.size() != full))
        return QStringLiteral("%1은(는) 숫자 %2자리(검사 숫자까지 %3자리)여야 합니다. 지금 내용은 "
                              "%4자 %5입니다. 숫자만 %2자리로 입력하십시오.")
            .arg(name)
            .arg(full - 1)
            .arg(full)
            .arg(data.size())
            .arg(allDigits(data) ? QStringLiteral("숫자")
                                 : QStringLiteral("(숫자가 아닌 글자 포함)"));
    // A supplied check digit must match the computed one; the message names the right digit.
    if (data.size() == full) {
        const int check = eanCheckDigit(QStringView(data).left(full - 1));
        if (data.back().unicode() - u'0' != check)
            return QStringLiteral("검사 숫자가 틀립니다: 마지막 숫자는 %1이어야 합니다. 마지막 "
                                  "숫자를 고치거나 빼고 %2자리만 입력하십시오.")
                .arg(check)
                .arg(full - 1);
    }
    return {};
}

QString zintProblem(int code, int symbology, const char* errtxt) {
    const QString name = barcodeSymbologyName(symbology);
    switch (code) {
    case ZINT_ERROR_TOO_LONG:
        return QStringLiteral("내용이 너무 길어 %1에 담을 수 없습니다. 내용을 줄이십시오.")
            .arg(name);
    case ZINT_ERROR_INVALID_DATA:
        if (symbology == BarcodeCode128)
            return QStringLiteral("코드 128에는 한글 같은 글자를 넣을 수 없습니다. 영문, 숫자, "
                                  "기호만 입력하거나 QR 코드를 고르십시오.");
        return QStringLiteral("%1에 넣을 수 없는 내용입니다. 내용을 고치십시오.").arg(name);
    case ZINT_ERROR_MEMORY:
        return QStringLiteral("메모리가 부족해 바코드를 만들 수 없습니다.");
    default:
        // Codes with no message of their own pass on zint's own error text.
        return QStringLiteral("바코드를 만들 수 없습니다 (%1). 내용을 고치십시오.")
            .arg(QString::fromUtf8(errtxt));
    }
}

int zintSymbology(int symbology) {
    switch (symbology) {
    case BarcodeCode128:
        return BARCODE_CODE128;
    case BarcodeQr:
        return BARCODE_QRCODE;
    default:
        return BARCODE_EANX; // 7 digits make an EAN-8, 12 an EAN-13
    }
}

// What stops the data before zint is asked.
QString precheck(int symbology, const QString& data) {
    // Checked in order: symbology range, empty data, merge fields still in the data, the length
    // cap, then the EAN digit rules. Only the first problem found is reported.
    if (symbology < 0 || symbology >= kBarcodeSymbologyCount)
        return QStringLiteral("알 수 없는 바코드 종류입니다. 종류를 다시 고르십시오.");
    if (data.isEmpty())
        return QStringLiteral("바코드 내용이 비어 있습니다. 넣을 내용을 입력하십시오.");
    const QStringList fields = fieldsIn(data);
    if (!fields.isEmpty())
        return QStringLiteral("%1 자리는 자료를 병합할 때 채워집니다. 지금은 바코드를 그릴 수 "
                              "없습니다.")
            .arg(fields.join(QStringLiteral(", ")));
    if (data.size() > kMaxData)
        return QStringLiteral("내용이 너무 깁니다 (%1자). 내용을 줄이십시오.").arg(data.size());
    if (symbology == BarcodeEan13 || symbology == BarcodeEan8) return eanProblem(data, symbology);
    return {};
}

EncodedPtr encode(int symbology, const QString& data, bool showText) {
    auto e = std::make_shared<Encoded>();
    e->problem = precheck(symbology, data);
    if (!e->problem.isEmpty()) return e;
    // Counted only here, after precheck has passed.
    ++encodings;
    // The deleter frees the zint symbol on every return path below.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
    if (!s) {
        e->problem = zintProblem(ZINT_ERROR_MEMORY, symbology, "");
        return e;
    }
    s->symbology = zintSymbology(symbology);
    s->input_mode = UNICODE_MODE;
    s->show_hrt = showText ? 1 : 0;
    // The box holds the quiet zones, so nothing placed beside it spoils a scan.
    s->output_options = BARCODE_QUIET_ZONES;
    if (symbology == BarcodeQr) s->option_1 = 2; // level M: survives a smudge
    // EAN data goes without its check digit (checked above): zint would take
    // eight digits as something other than an EAN-8.
    const bool ean = symbology == BarcodeEan13 || symbology == BarcodeEan8;
    const int full = symbology == BarcodeEan13 ? 13 : 8;
    // "12345670" goes to zint as "1234567"; a 7-digit entry goes unchanged.
    const QByteArray utf8 = (ean && data.size() == full ? data.left(full - 1) : data).toUtf8();
    int r = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(utf8.constData()),
                            static_cast<int>(utf8.size()));
    // Warnings are below ZINT_ERROR and still go on to build the vector; errors skip it.
    if (r < ZINT_ERROR) r = ZBarcode_Buffer_Vector(s.get(), 0);
    if (r >= ZINT_ERROR || !s->vector) {
        e->problem = zintProblem(r, symbology, s->errtxt);
        return e;
    }
    const zint_vector& v = *s->vector;
    e->size = QSizeF(v.width, v.height);
    // The smallest bottom edge among the rectangles ends the main bars. Longer guard bars and the
    // text sit below it.
    double barsBottom = v.height;
    bool anyBar = false;
    for (const zint_vector_rect* q = v.rectangles; q; q = q->next) {
        e->rects.emplace_back(q->x, q->y, q->width, q->height);
        barsBottom = anyBar ? std::min<double>(barsBottom, q->y + q->height) : q->y + q->height;
        anyBar = true;
    }
    for (const zint_vector_hexagon* q = v.hexagons; q; q = q->next) {
        QPolygonF hex;
        const double r6 = q->diameter / 2;
        for (int k = 0; k < 6; ++k) {
            // Six corners at half the diameter, every 60°, starting 30° past zint's rotation.
            const double a = (q->rotation + 30 + 60 * k) * M_PI / 180;
            hex << QPointF(q->x + r6 * std::cos(a), q->y + r6 * std::sin(a));
        }
        e->hexagons.push_back(hex);
    }
    for (const zint_vector_circle* q = v.circles; q; q = q->next)
        e->discs.push_back({QPointF(q->x, q->y), q->diameter, q->width, q->colour != 0});
    for (const zint_vector_string* q = v.strings; q; q = q->next)
        e->labels.push_back({QPointF(q->x, q->y), q->fsize, q->width, q->halign,
                             QString::fromUtf8(reinterpret_cast<const char*>(q->text))});
    // Without any text the whole height belongs to the bars, so no text zone is reserved.
    e->barsBottom = e->labels.empty() ? v.height : barsBottom;
    return e;
}

EncodedPtr encoded(const BarcodeObject& b) {
    // For example, symbology 2 with text shown and data "ABC" gives "2+ABC". The sign separates
    // the number from the data.
    QString key = QString::number(b.symbology) + (b.showText ? u'+' : u'-') + b.data;
    {
        QMutexLocker lock(&cacheLock);
        // The shared pointer is copied while locked, because the cache may delete its entry once
        // the lock is released.
        if (const EncodedPtr* hit = cache().object(key)) return *hit;
    }
    EncodedPtr e = encode(b.symbology, b.data, b.showText);
    QMutexLocker lock(&cacheLock);
    // The cache takes ownership of the new pointer. The caller keeps its own copy, so the result
    // stays valid even if the entry is evicted.
    cache().insert(key, new EncodedPtr(e), e->cost());
    return e;
}

// Page twips of zint's units: linear codes stretch their bars to the box and
// keep the text below them in proportion; a QR code stays square, centred.
struct Placement {
    QRectF box;
    double sx = 0, sy = 0, textScale = 0, split = 0, x0 = 0, y0 = 0;
    // Points above split scale by sy (the bars). Points below it scale by textScale from the split
    // down, so the text keeps its proportions.
    QPointF map(QPointF v) const {
        const double y =
            v.y() <= split ? y0 + v.y() * sy : y0 + split * sy + (v.y() - split) * textScale;
        return {x0 + v.x() * sx, y};
    }
    QRectF map(const QRectF& r) const {
        return QRectF(map(r.topLeft()), map(r.bottomRight())).normalized();
    }
};

// Example of a linear code: W = 100, H = 60, barsBottom = 50, box 200 × 60. Then sx = 2 and the
// text zone is 10, so textScale = min(2, 0.35·60/10 = 2.1) = 2 and sy = (60 − 20)/50 = 0.8.
Placement place(const Encoded& e, const QRectF& box, bool square) {
    Placement m;
    m.box = box;
    const double W = e.size.width(), H = e.size.height();
    m.sx = box.width() / W;
    if (square) {
        // A square code takes the smaller of the two scales for both axes and is centred in the
        // spare room.
        const double s = std::min(box.width() / W, box.height() / H);
        m.sx = m.sy = m.textScale = s;
        m.split = H;
        m.x0 = box.left() + (box.width() - W * s) / 2;
        m.y0 = box.top() + (box.height() - H * s) / 2;
        return m;
    }
    m.x0 = box.left();
    m.y0 = box.top();
    m.split = std::clamp(e.barsBottom, 0.0, H);
    const double textZone = H - m.split;
    // Text grows no faster than the bars widen and never takes more than 35 % of the box height;
    // the bars get whatever height is left.
    m.textScale = textZone > 0 ? std::min(m.sx, 0.35 * box.height() / textZone) : m.sx;
    m.sy = m.split > 0 ? (box.height() - textZone * m.textScale) / m.split : 0;
    return m;
}

// One winding path, so bars that touch leave no seam in a vector output.
template <typename Rect>
void fillAsOnePath(QPainter& p, const std::vector<Rect>& rects, const QColor& colour) {
    QPainterPath path;
    // Winding fill makes overlapping rectangles a single union instead of leaving holes where they
    // overlap.
    path.setFillRule(Qt::WindingFill);
    for (const Rect& r : rects)
        path.addRect(r);
    p.fillPath(path, colour);
}

// Bars on whole device pixels where there are pixels to land on: edges a
// bar shares with its neighbour round alike, so no light seam runs between
// them, and nothing is antialiased. Elsewhere one path, filled once.
void fillBars(QPainter& p, const std::vector<QRectF>& bars, const QColor& colour) {
    const QTransform t = p.transform();
    const QPaintEngine* engine = p.paintEngine();
    const bool raster = engine && engine->type() == QPaintEngine::Raster;
    const bool fine = p.device() && p.device()->logicalDpiX() >= 300;
    // Snapping only under translate or scale transforms, and only on a raster engine or a device
    // of 300 dpi or more.
    bool snap = t.type() <= QTransform::TxScale && (raster || fine);
    std::vector<QRect> pixels;
    if (snap) {
        pixels.reserve(bars.size());
        for (const QRectF& r : bars) {
            const QRectF d = t.mapRect(r);
            // Coordinates this far out cannot be rounded into int. One such bar turns snapping off
            // for the whole set, which then falls back to the unsnapped path.
            if (!(std::fabs(d.left()) < 1e7 && std::fabs(d.right()) < 1e7 &&
                  std::fabs(d.top()) < 1e7 && std::fabs(d.bottom()) < 1e7)) {
                snap = false;
                break;
            }
            int l = static_cast<int>(std::lround(d.left())),
                rt = static_cast<int>(std::lround(d.right()));
            int tp = static_cast<int>(std::lround(d.top())),
                b = static_cast<int>(std::lround(d.bottom()));
            // A bar narrower than a pixel still shows.
            if (rt == l && d.width() > 0) rt = l + 1;
            if (b == tp && d.height() > 0) b = tp + 1;
            if (rt > l && b > tp) pixels.emplace_back(l, tp, rt - l, b - tp);
        }
    }
    p.save();
    p.setPen(Qt::NoPen);
    if (snap) {
        // The snapped rectangles are already in device pixels, so the transform must not apply
        // again.
        p.resetTransform();
        p.setRenderHint(QPainter::Antialiasing, false);
        if (raster) {
            for (const QRect& r : pixels)
                p.fillRect(r, colour);
        } else {
            fillAsOnePath(p, pixels, colour);
        }
    } else {
        fillAsOnePath(p, bars, colour);
    }
    p.restore();
}

QFont labelFont(double pixels) {
    QFont f(QStringLiteral("NanumGothic"));
    f.setStyleHint(QFont::SansSerif);
    // At least 1 pixel, with huge sizes capped before rounding.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(pixels, 1e6)))));
    return f;
}

void drawLabels(QPainter& p, const Encoded& e, const Placement& m, const QColor& colour) {
    for (const Label& l : e.labels) {
        const double em = l.size * m.textScale;
        // Also skips a NaN size, since the comparison fails.
        if (!(em >= 1)) continue;
        const QFont f = labelFont(em);
        const QFontMetricsF fm(f, p.device());
        const double advance = fm.horizontalAdvance(l.text);
        // A label with zero width has no limit, so its own advance is its room.
        const double room = l.width > 0 ? l.width * m.sx : advance;
        // Squeezed horizontally only. For example, an advance of 120 in a room of 100 gives 0.833.
        const double squeeze = advance > room && advance > 0 ? room / advance : 1;
        const QPointF at = m.map(l.at);
        const double shown = advance * squeeze;
        // halign 1 puts the anchor at the left end, 2 at the right end, and anything else centres
        // the text on it.
        const double left = l.halign == 1   ? at.x()
                            : l.halign == 2 ? at.x() - shown
                                            : at.x() - shown / 2;
        p.save();
        p.setFont(f);
        p.setPen(colour);
        p.translate(left, at.y());
        p.scale(squeeze, 1);
        p.drawText(QPointF(0, 0), l.text);
        p.restore();
    }
}

void drawEncoded(QPainter& p, const Encoded& e, const BarcodeObject& b, const QRectF& box) {
    // place divides by both sides, so a zero or NaN size draws nothing.
    if (!(e.size.width() > 0 && e.size.height() > 0)) return;
    const Placement m = place(e, box, b.symbology == BarcodeQr);
    const QColor colour = toQColor(b.colour);
    std::vector<QRectF> bars;
    bars.reserve(e.rects.size());
    for (const QRectF& r : e.rects)
        bars.push_back(m.map(r));
    fillBars(p, bars, colour);
    if (!e.hexagons.empty() || !e.discs.empty()) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        for (const QPolygonF& h : e.hexagons) {
            QPolygonF mapped;
            for (const QPointF& pt : h)
                mapped << m.map(pt);
            p.drawPolygon(mapped);
        }
        for (const Disc& d : e.discs) {
            const QPointF c = m.map(d.centre);
            // Radii scale by sx only. Discs come from QR codes, where sx equals sy, so they stay
            // round.
            const double r = d.diameter / 2 * m.sx;
            const QColor dc = d.knockOut ? QColor(Qt::white) : colour;
            if (d.ring > 0) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(dc, d.ring * m.sx));
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(dc);
            }
            p.drawEllipse(c, r, r);
        }
        p.restore();
    }
    drawLabels(p, e, m, colour);
}

// A light crossed box with the reason in it.
void drawPlaceholder(QPainter& p, const QRectF& box, const QString& why) {
    p.save();
    QPen pen(QColor(170, 170, 170));
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(QColor(246, 246, 246));
    p.drawRect(box);
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
    const QRectF room = box.adjusted(box.width() * 0.06, box.height() * 0.06, -box.width() * 0.06,
                                     -box.height() * 0.06);
    if (room.width() > 0 && room.height() > 0) {
        // From ten points down until the reason fits the box.
        double px = std::min(200.0, room.height() / 2);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        QFont f = labelFont(px);
        for (int k = 0; k < 8 && px >= 2; ++k) {
            f = labelFont(px);
            const QRectF need = QFontMetricsF(f, p.device()).boundingRect(room, flags, why);
            if (need.width() <= room.width() && need.height() <= room.height()) break;
            px *= 0.75;
        }
        p.setFont(f);
        const QRectF used = QFontMetricsF(f, p.device()).boundingRect(room, flags, why);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(246, 246, 246));
        // The background is repainted behind the text so the crossing lines do not run through the
        // words.
        p.drawRect(used.intersected(box));
        p.setPen(QColor(80, 80, 80));
        p.drawText(room, flags, why);
    }
    p.restore();
}

} // namespace

QString barcodeSymbologyName(int symbology) {
    switch (symbology) {
    case BarcodeEan13:
        return QStringLiteral("EAN-13");
    case BarcodeEan8:
        return QStringLiteral("EAN-8");
    case BarcodeCode128:
        return QStringLiteral("코드 128");
    case BarcodeQr:
        return QStringLiteral("QR 코드");
    default:
        return QStringLiteral("바코드");
    }
}

QString barcodeProblem(const BarcodeObject& b) {
    // Goes through the cache, so asking for the problem and then drawing encodes only once.
    return encoded(b)->problem;
}

void drawBarcode(QPainter& p, const BarcodeObject& b) {
    // Normalising lets a box with negative width or height still draw.
    const QRectF box = QRectF(b.left, b.top, b.width, b.height).normalized();
    if (!(box.width() > 0 && box.height() > 0)) return;
    const EncodedPtr e = encoded(b);
    if (!e->problem.isEmpty())
        drawPlaceholder(p, box, e->problem);
    else
        drawEncoded(p, *e, b, box);
}

std::uint64_t barcodeEncodeCount() {
    // A running total since start, never reset, not even by clearBarcodeCache.
    return encodings.load();
}

void clearBarcodeCache() {
    QMutexLocker lock(&cacheLock);
    // After this, every barcode encodes again the next time it is asked for.
    cache().clear();
}

} // namespace zep
