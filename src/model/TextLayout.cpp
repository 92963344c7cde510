#include "model/TextLayout.h"

#include "base/Fonts.h"
#include "base/Units.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QTextLayout>
#include <cmath>
#include <unordered_map>

namespace zep {

namespace {
// Metrics are taken at 96 dpi whatever the screen, so sizes in twips are the
// same on every machine and in every output.
const QPaintDevice* metricsDevice() {
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(3780); // 96 dpi
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return &img;
}

// The characters of a vertical caption: line breaks skipped, a surrogate pair
// kept together.
QStringList verticalCharacters(const QString& s) {
    QStringList chars;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('\r') || s[i] == QLatin1Char('\n')) continue;
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            chars << s.mid(i, 2);
            ++i;
        } else {
            chars << QString(s[i]);
        }
    }
    return chars;
}

QSizeF measureWith(const QString& caption, const QFontMetricsF& fm);

QSizeF measureVertical(const QString& caption, const QFontMetricsF& fm) {
    double w = 0, h = 0;
    for (const QString& c : verticalCharacters(caption)) {
        const QSizeF cs = measureWith(c, fm);
        h += cs.height();
        w = std::max(w, cs.width());
    }
    return QSizeF(w, h);
}

struct BoxKey {
    QString caption, fontName;
    double pointSize;
    bool bold, italic, underline, vertical;
    bool operator==(const BoxKey&) const = default;
};

size_t qHash(const BoxKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.caption, k.fontName, k.pointSize, k.bold, k.italic, k.underline,
                      k.vertical);
}

// Measuring is slow next to a look-up, and a page of many texts is measured
// on every paint and hit test. Dropped whole when full: a zoom change makes a
// new set of keys anyway.
constexpr qsizetype kMaxCachedBoxes = 50000;

QMutex boxMutex;
QHash<BoxKey, QSizeF>& boxCache() {
    static QHash<BoxKey, QSizeF> cache;
    return cache;
}

struct FontKey {
    QString name;
    double size;
    bool pixels, bold, italic, underline;
    bool operator==(const FontKey&) const = default;
};

size_t qHash(const FontKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.name, k.size, k.pixels, k.bold, k.italic, k.underline);
}

// Few distinct fonts appear on a page; this only bounds a pathological one.
constexpr qsizetype kMaxCachedFonts = 4096;

struct FontKeyHash {
    size_t operator()(const FontKey& k) const { return qHash(k); }
};

// Metrics kept alive per font: a new metrics object resolves its font again
// (fontconfig's matching), which costs far more than measuring with it.
// One set per thread: a font and its metrics are only ever used by the
// thread that made them, so a page painted on two threads shares none.
const QFontMetricsF& measuringMetrics(const TextObject& t, double pointSize) {
    thread_local std::unordered_map<FontKey, QFontMetricsF, FontKeyHash> cache;
    FontKey key{t.fontName, pointSize, false, t.bold, t.italic, t.underline};
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() >= static_cast<size_t>(kMaxCachedFonts)) cache.clear();
        it = cache
                 .emplace(key, QFontMetricsF(textFont(t, pointSize),
                                             const_cast<QPaintDevice*>(metricsDevice())))
                 .first;
    }
    return it->second;
}

QSizeF measureWith(const QString& caption, const QFontMetricsF& fm) {
    const QStringList lines = captionLines(caption);
    double w = 0;
    for (const QString& l : lines)
        w = std::max(w, fm.horizontalAdvance(l));
    const double h = fm.height() * lines.size();
    return QSizeF(std::ceil(w) * kTwipsPerPixel, std::ceil(h) * kTwipsPerPixel);
}

} // namespace

const DrawingFont& drawingFont(const TextObject& t, int pixelSize, QPaintDevice* device) {
    thread_local QHash<FontKey, DrawingFont> cache;
    // The device's resolution is part of the key: a font made for it is used
    // by the painter as it is, not copied and resolved again for each text.
    const int dpi = device ? device->logicalDpiY() : 0;
    FontKey key{t.fontName, pixelSize + dpi * 1e7, true, t.bold, t.italic, t.underline};
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() >= kMaxCachedFonts) cache.clear();
        DrawingFont d;
        QFont f = textFont(t, 12);
        f.setPixelSize(pixelSize);
        d.font = device ? QFont(f, device) : f;
        const QFontMetricsF fm(d.font);
        d.ascent = fm.ascent();
        d.height = fm.height();
        it = cache.insert(key, d);
    }
    return *it;
}

const QList<QGlyphRun>& DrawingFont::glyphRuns(const QString& row) const {
    auto it = runs_.constFind(row);
    if (it != runs_.constEnd()) return *it;
    // Rows are words on a sign; this only bounds a page of distinct rows.
    constexpr qsizetype kMaxCachedRows = 2048;
    if (runs_.size() >= kMaxCachedRows) runs_.clear();
    QTextLayout layout(row, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(row.size()); // one line, whatever its width
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    // The baseline sits at the font's own ascent, as when drawn as a string,
    // even where a fallback font with a taller ascent fills in a character.
    const double shift = ascent - line.ascent();
    QList<QGlyphRun> runs = layout.glyphRuns();
    if (shift != 0) {
        for (QGlyphRun& run : runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& at : positions)
                at.ry() += shift;
            run.setPositions(positions);
        }
    }
    return *runs_.insert(row, runs);
}

QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' '))
        ++b;
    while (e > b && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}

QFont textFont(const TextObject& t, double pointSize) {
    return documentFont(t.fontName, pointSize, t.bold, t.italic, t.underline);
}

QStringList captionLines(const QString& caption) {
    QStringList out;
    QString cur;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == QLatin1Char('\r')) {
            out << cur;
            cur.clear();
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('\n')) ++i;
        } else if (c == QLatin1Char('\n')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

QSizeF measureCaption(const QString& caption, const QFont& font) {
    return measureWith(caption, QFontMetricsF(font, const_cast<QPaintDevice*>(metricsDevice())));
}

QSizeF textBoxSize(const TextObject& t, double z) {
    const double size = z * t.fontSize;
    BoxKey key{t.caption, t.fontName, size, t.bold, t.italic, t.underline, t.vertical};
    {
        const QMutexLocker lock(&boxMutex);
        const auto it = boxCache().constFind(key);
        if (it != boxCache().cend()) return *it;
    }
    const QFontMetricsF& fm = measuringMetrics(t, size);
    const QSizeF box = t.vertical ? measureVertical(t.caption, fm) : measureWith(t.caption, fm);
    const QMutexLocker lock(&boxMutex);
    QHash<BoxKey, QSizeF>& cache = boxCache();
    if (cache.size() >= kMaxCachedBoxes) cache.clear();
    cache.insert(std::move(key), box);
    return box;
}

QString verticalCaption(const QString& text) {
    QStringList chars = verticalCharacters(trimBlanks(text));
    // Blanks at either end go even when a line break stood beside them, as
    // the caption, once written one character per line, would lose them.
    while (!chars.isEmpty() && chars.front() == QLatin1String(" "))
        chars.removeFirst();
    while (!chars.isEmpty() && chars.back() == QLatin1String(" "))
        chars.removeLast();
    return chars.join(QStringLiteral("\r\n"));
}

QString joinVerticalCaption(const QString& caption) {
    // Everything before each CR stays; the CR up to and including the next LF goes.
    QString out;
    qsizetype i = 0;
    while (i < caption.size()) {
        const qsizetype cr = caption.indexOf(QLatin1Char('\r'), i);
        if (cr < 0) {
            out += caption.mid(i);
            break;
        }
        out += caption.mid(i, cr - i);
        const qsizetype lf = caption.indexOf(QLatin1Char('\n'), cr);
        if (lf < 0) break;
        i = lf + 1;
    }
    return out;
}

} // namespace zep
