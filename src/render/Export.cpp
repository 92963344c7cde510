/*
 * Writes one document as PDF, PNG, SVG or .zep, and makes PNG thumbnails. exportDocument rejects
 * an unknown extension, reads the file through readDocumentForExport, and passes the document to
 * exportLoaded, which dispatches on the lower-cased extension. Every drawn format is built in a
 * memory buffer and handed to writeAtomically, which prefixes errors with the path. paintPageAt
 * and setUpPdfWriter are shared with the batch output: all drawing goes through renderPage with
 * default options, in twips scaled by dpi/1440.
 */
#include "render/Export.h"

#include "base/SafeSave.h"
#include "base/Units.h"
#include "model/Page.h"
#include "model/ZepFile.h"
#include "render/PageRenderer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace zep {

// save and restore leave the caller's transform and clip as they were, which paintCard relies on
// for its translation and clip.
void paintPageAt(QPainter& p, const Document& doc, double dpi) {
    const double s = dpi / 1440.0;
    p.save();
    p.scale(s, s);
    p.fillRect(QRectF(0, 0, doc.page.width, doc.page.height), Qt::white);
    renderPage(p, doc, RenderOptions{});
    p.restore();
}

void setUpPdfWriter(QPdfWriter& pdf, QSizeF pageTwips, const QString& title) {
    pdf.setResolution(kPdfResolution);
    // The page is given in inches from twips with ExactMatch, so Qt keeps the exact size rather
    // than a nearby standard one. Zero margins put the painter's origin at the paper's corner.
    pdf.setPageSize(
        QPageSize(pageTwips / 1440.0, QPageSize::Inch, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Zephyra"));
}

namespace {

QString unknownFormat(const QString& out) {
    return QStringLiteral("알 수 없는 출력 형식입니다: '%1' (.pdf, .png, .svg, .zep 중 하나)")
        .arg(out);
}

bool writeAtomically(const QString& out, const QByteArray& bytes, QString* error) {
    QString reason;
    if (saveFileAtomically(out, bytes, &reason)) return true;
    *error = QStringLiteral("'%1' 파일을 쓸 수 없습니다: %2").arg(out, reason);
    return false;
}

} // namespace

// Checks run in order: the zep branch, a page of zero, negative or NaN size, a page too large to
// draw, and then the format.
ExportResult exportLoaded(const Document& doc, const QString& out, int dpi,
                          const QString& appPath) {
    ExportResult r;
    const QString ext = QFileInfo(out).suffix().toLower();
    // A document is written again whatever its paper; only drawing needs one.
    if (ext == "zep") {
        r.ok = WriteDocument(doc, appPath, out, &r.error);
        return r;
    }
    if (!(doc.page.width > 0 && doc.page.height > 0)) {
        r.error = QStringLiteral("용지 크기가 없는 문서입니다.");
        return r;
    }
    if (!pageIsDrawable(doc.page)) {
        r.error = QStringLiteral("용지가 너무 큽니다 (한 변이 %1mm를 넘습니다).")
                      .arg(kMaxPageTwips / kTwipsPerMm, 0, 'f', 0);
        return r;
    }
    const double wIn = doc.page.width / 1440.0, hIn = doc.page.height / 1440.0;
    if (ext == "pdf") {
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&buf);
            setUpPdfWriter(pdf, QSizeF(doc.page.width, doc.page.height),
                           QFileInfo(out).completeBaseName());
            QPainter p;
            if (!p.begin(&pdf)) {
                r.error = QStringLiteral("PDF를 만들 수 없습니다.");
                return r;
            }
            paintPageAt(p, doc, kPdfResolution);
            p.end();
        }
        r.ok = writeAtomically(out, buf.data(), &r.error);
    } else if (ext == "png") {
        if (dpi < 1 || dpi > 2400) {
            r.error = QStringLiteral("해상도는 1에서 2400 dpi 사이여야 합니다.");
            return r;
        }
        // In doubles first: the page is bounded, but not its pixels at any dpi.
        const double pw = std::max(1.0, std::round(wIn * dpi));
        const double ph = std::max(1.0, std::round(hIn * dpi));
        // The limits are 100000 pixels a side and 400 million pixels in all.
        if (pw > 100000 || ph > 100000 || pw * ph > 400'000'000.0) {
            r.error = QStringLiteral("그림이 너무 큽니다. 해상도를 낮추십시오.");
            return r;
        }
        const QSize px(static_cast<int>(pw), static_cast<int>(ph));
        QImage img(px, QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(dpi / 0.0254));
        img.setDotsPerMeterY(qRound(dpi / 0.0254));
        // In two halves at once, as the screen draws it (white first).
        renderPageArea(img, img.rect(), dpi / 1440.0, doc, RenderOptions{});
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        if (!img.save(&buf, "PNG")) {
            r.error = QStringLiteral("PNG를 만들 수 없습니다.");
            return r;
        }
        r.ok = writeAtomically(out, buf.data(), &r.error);
    } else if (ext == "svg") {
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        {
            QSvgGenerator svg;
            svg.setOutputDevice(&buf);
            svg.setResolution(96);
            svg.setSize(QSize(qRound(wIn * 96), qRound(hIn * 96)));
            svg.setViewBox(QRectF(0, 0, wIn * 96, hIn * 96));
            svg.setTitle(QFileInfo(out).completeBaseName());
            QPainter p(&svg);
            paintPageAt(p, doc, 96);
        }
        r.ok = writeAtomically(out, buf.data(), &r.error);
    } else {
        r.error = unknownFormat(out);
    }
    return r;
}

// Scales so that the long side is size pixels. Example: a 16838 × 11906 twip page at size 256
// becomes 256 × 181. The clamp keeps a very thin page at least 1 pixel wide. Passing pxPerTwip ×
// 1440 as dpi makes paintPageAt's scale exactly pxPerTwip.
QImage renderThumbnail(const Document& doc, int size) {
    if (size < 1 || !(doc.page.width > 0 && doc.page.height > 0) || !pageIsDrawable(doc.page))
        return {};
    const double longSide = std::max<double>(doc.page.width, doc.page.height);
    const double pxPerTwip = size / longSide;
    const QSize px(std::clamp(static_cast<int>(std::lround(doc.page.width * pxPerTwip)), 1, size),
                   std::clamp(static_cast<int>(std::lround(doc.page.height * pxPerTwip)), 1, size));
    QImage img(px, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintPageAt(p, doc, pxPerTwip * 1440.0);
    return img;
}

// The isFile test gives a plain message before the reader runs. Missing pictures are listed first
// in r.warnings, followed by the reader's other warnings.
bool readDocumentForExport(const QString& in, const QString& appPath, Document& doc,
                           ExportResult& r) {
    if (!QFileInfo(in).isFile()) {
        r.error = QStringLiteral("'%1' 파일이 없습니다.").arg(in);
        return false;
    }
    ReadReport report;
    QString error;
    if (!ReadDocument(doc, appPath, in, &error, &report)) {
        r.error = error;
        return false;
    }
    for (const QString& m : report.missingPictures)
        r.warnings << QStringLiteral("그림 파일이 없습니다: %1").arg(m);
    r.warnings << report.warnings;
    return true;
}

ExportResult exportThumbnail(const QString& in, const QString& out, int size,
                             const QString& appPath) {
    ExportResult r;
    // The size is checked before the file is read, so a bad argument costs no read.
    if (size < 1 || size > 2048) {
        r.error = QStringLiteral("크기는 1에서 2048 픽셀 사이여야 합니다.");
        return r;
    }
    Document doc;
    if (!readDocumentForExport(in, appPath, doc, r)) return r;
    const QImage img = renderThumbnail(doc, size);
    if (img.isNull()) {
        r.error = QStringLiteral("'%1' 문서에 그릴 수 있는 용지가 없습니다.").arg(in);
        return r;
    }
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, "PNG")) {
        r.error = QStringLiteral("PNG를 만들 수 없습니다.");
        return r;
    }
    r.ok = writeAtomically(out, buf.data(), &r.error);
    return r;
}

ExportResult exportDocument(const QString& in, const QString& out, int dpi,
                            const QString& appPath) {
    ExportResult r;
    const QString ext = QFileInfo(out).suffix().toLower();
    // The extension is checked before reading as well, and warnings from reading are placed ahead
    // of those from writing.
    if (ext != "pdf" && ext != "png" && ext != "svg" && ext != "zep") {
        r.error = unknownFormat(out);
        return r;
    }
    Document doc;
    if (!readDocumentForExport(in, appPath, doc, r)) return r;
    ExportResult w = exportLoaded(doc, out, dpi, appPath);
    w.warnings = r.warnings + w.warnings;
    return w;
}

} // namespace zep
