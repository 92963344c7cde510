#pragma once
// Text measuring. A text's box is not stored: it follows from its caption and
// font, measured at 96 dpi whatever the screen, so it is the same on every
// machine and in every output.
#include "model/Objects.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPaintDevice>
#include <QSizeF>
#include <QStringList>

namespace zep {

// The text's font at a size in points.
QFont textFont(const TextObject& t, double pointSize);

// A font for drawing a text at a pixel size in the painter's units, with its
// ascent and line height. Made once per distinct font and shared: resolving
// a font is slow next to drawing with it. Only for the thread that draws.
struct DrawingFont {
    QFont font;
    double ascent = 0, height = 0;
    // One row of text shaped in this font, top left at (0, 0): shaping is most
    // of the cost of drawing a short row, and a page repeats its rows.
    const QList<QGlyphRun>& glyphRuns(const QString& row) const;

private:
    mutable QHash<QString, QList<QGlyphRun>> runs_;
};
const DrawingFont& drawingFont(const TextObject& t, int pixelSize, QPaintDevice* device = nullptr);

// Size in twips a caption takes in a font: one row per line, each dimension
// rounded up to whole pixels.
QSizeF measureCaption(const QString& caption, const QFont& font);

// The box a text takes on a page shown at zoom factor z (twips at that zoom):
// measured with the font at z times its size, as the page shows it. Results
// are remembered per caption and font, so repeated calls are cheap.
QSizeF textBoxSize(const TextObject& t, double z = 1.0);

// Vertical writing: blanks trimmed from both ends, line breaks dropped, one
// character (or surrogate pair) per CR LF separated line.
QString verticalCaption(const QString& text);

// The caption of a vertical text joined back into one line.
QString joinVerticalCaption(const QString& caption);

// Lines of a caption split at CR LF (a lone CR or LF also breaks).
QStringList captionLines(const QString& caption);

// Blanks (spaces) off both ends; other white space stays.
QString trimBlanks(const QString& s);

} // namespace zep
