#pragma once
// Renders a .zep document to PDF, PNG or SVG (or writes it again as .zep)
// without a display, through the same page renderer as the screen.
#include "model/Document.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPdfWriter;

namespace zep {

struct ExportResult {
    bool ok = false;
    QString error;        // why it failed, for stderr
    QStringList warnings; // e.g. missing pictures; the rest is still drawn
};

// The output format is chosen by the extension of out: .pdf .png .svg .zep.
ExportResult exportDocument(const QString& in, const QString& out, int dpi, const QString& appPath);

// Reads a document for an output: false with r.error when it cannot be
// read; the reader's notes (missing pictures) go to r.warnings.
bool readDocumentForExport(const QString& in, const QString& appPath, Document& doc,
                           ExportResult& r);

// The same for a document already in memory, drawn from its stored values.
ExportResult exportLoaded(const Document& doc, const QString& out, int dpi, const QString& appPath);

// The page fitted in size x size pixels, aspect kept (the long side is size),
// on white paper; null when the document has no drawable page.
QImage renderThumbnail(const Document& doc, int size);

// Reads in and writes its thumbnail to out as PNG, whatever out's extension
// (thumbnailers pass temporary names).
ExportResult exportThumbnail(const QString& in, const QString& out, int size,
                             const QString& appPath);

// The set-up of every PDF written: 1200 dpi, a page of pageTwips with no
// margins, the title and the program as creator.
inline constexpr int kPdfResolution = 1200;
void setUpPdfWriter(QPdfWriter& pdf, QSizeF pageTwips, const QString& title);

// Paints the page 1:1 onto a painter whose device has the given resolution,
// white paper first.
void paintPageAt(class QPainter& p, const Document& doc, double dotsPerInch);

} // namespace zep
