// The floor for exports: the generated page's plain SVG read with the
// simplest reader and drawn with bare QPainter calls into the same kinds of
// device the program exports to.
//   zephyra_floor_export out.(pdf|png|svg) in.svg
#include "PlainSvg.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cstdio>

namespace {

using zepbench::PlainPage;
using zepbench::Primitive;

// Caches a font's ascent and line height so metrics are computed once per distinct text style.
struct FontEntry {
    QFont font;
    double ascent = 0, height = 0;
};

// An invalid stroke means no outline. Flat caps and miter joins apply to every stroked primitive.
QPen penFor(const Primitive& p) {
    if (!p.stroke.isValid()) return QPen(Qt::NoPen);
    QPen pen(p.stroke, p.strokeWidth, static_cast<Qt::PenStyle>(p.penStyle), Qt::FlatCap,
             Qt::MiterJoin);
    return pen;
}

// Images and fonts are cached only for the duration of one call, by file path and by style key.
void paint(QPainter& painter, const PlainPage& page, double dpi) {
    QHash<QString, QImage> images;
    QHash<QString, FontEntry> fonts;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Twips to device units: at 96 dpi the scale is 1/15, so 1440 twips become 96 pixels. At 1200
    // dpi, 1440 twips become 1200 units.
    painter.scale(dpi / 1440.0, dpi / 1440.0);
    painter.fillRect(QRectF(0, 0, page.width, page.height), Qt::white);
    for (const Primitive& p : page.items) {
        switch (p.kind) {
        case Primitive::Rect:
        case Primitive::Ellipse:
            painter.setPen(penFor(p));
            painter.setBrush(p.fill.isValid() ? QBrush(p.fill) : QBrush(Qt::NoBrush));
            if (p.kind == Primitive::Ellipse)
                painter.drawEllipse(QRectF(p.x, p.y, p.w, p.h));
            else if (p.rx > 0)
                painter.drawRoundedRect(QRectF(p.x, p.y, p.w, p.h), p.rx, p.rx);
            else
                painter.drawRect(QRectF(p.x, p.y, p.w, p.h));
            break;
        case Primitive::Line:
            painter.setPen(penFor(p));
            painter.drawLine(QPointF(p.x, p.y), QPointF(p.x2, p.y2));
            break;
        case Primitive::Text: {
            // The key joins the family, the size and the three style flags, so each distinct style
            // gets its own entry.
            const QString key = QStringLiteral("%1|%2|%3%4%5")
                                    .arg(p.family)
                                    .arg(p.fontSize)
                                    .arg(p.bold)
                                    .arg(p.italic)
                                    .arg(p.underline);
            auto it = fonts.find(key);
            if (it == fonts.end()) {
                FontEntry e;
                e.font = QFont(p.family);
                // The pixel size is in twips because the painter is already scaled. 240 twips
                // draws at 16 pixels at 96 dpi. The minimum is 1.
                e.font.setPixelSize(std::max(1, qRound(p.fontSize)));
                e.font.setBold(p.bold);
                e.font.setItalic(p.italic);
                e.font.setUnderline(p.underline);
                const QFontMetricsF fm(e.font);
                e.ascent = fm.ascent();
                e.height = fm.height();
                it = fonts.insert(key, e);
            }
            painter.setFont(it->font);
            // Text takes the fill colour as its pen.
            painter.setPen(p.fill);
            double y = p.y;
            // Each row's baseline sits at its top plus the ascent. Rows advance by the font's
            // height.
            for (const QStringView row : QStringView(p.text).split(u'\n')) {
                painter.drawText(QPointF(p.x, y + it->ascent), row.toString());
                y += it->height;
            }
            break;
        }
        case Primitive::Image: {
            auto it = images.find(p.href);
            if (it == images.end()) it = images.insert(p.href, QImage(p.href));
            painter.drawImage(QRectF(p.x, p.y, p.w, p.h), *it);
            break;
        }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s out.(pdf|png|svg) in.svg\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    PlainPage page;
    QString error;
    if (!zepbench::readPlainSvg(QString::fromLocal8Bit(argv[2]), page, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Page size in inches, at 1440 twips per inch.
    const double wIn = page.width / 1440.0, hIn = page.height / 1440.0;
    const QString ext = QFileInfo(out).suffix().toLower();
    if (ext == "pdf") {
        QPdfWriter pdf(out);
        // This resolution equals the dpi given to paint, so the twip scaling maps onto the PDF's
        // device units.
        pdf.setResolution(1200);
        // With ExactMatch, the page keeps its own size instead of being snapped to a nearby
        // standard size.
        pdf.setPageSize(
            QPageSize(QSizeF(wIn, hIn), QPageSize::Inch, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&pdf);
        paint(p, page, 1200);
        // end() finishes the file, and its result becomes the exit code.
        return p.end() ? 0 : 1;
    }
    if (ext == "png") {
        QImage img(QSize(qRound(wIn * 96), qRound(hIn * 96)), QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            // This painter lives in its own scope so drawing is finished before the image is
            // saved.
            QPainter p(&img);
            paint(p, page, 96);
        }
        return img.save(out, "PNG") ? 0 : 1;
    }
    if (ext == "svg") {
        QSvgGenerator svg;
        svg.setFileName(out);
        svg.setResolution(96);
        // Size and viewBox are both in 96-dpi pixels, matching the dpi passed to paint.
        svg.setSize(QSize(qRound(wIn * 96), qRound(hIn * 96)));
        svg.setViewBox(QRectF(0, 0, wIn * 96, hIn * 96));
        QPainter p(&svg);
        paint(p, page, 96);
        return p.end() ? 0 : 1;
    }
    // An unknown extension exits with 2, like a usage error.
    std::fprintf(stderr, "unknown output format: %s\n", argv[1]);
    return 2;
}
