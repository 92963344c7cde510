#pragma once
// What the object dialogs return: the values chosen, at 100 %. The editor
// turns them into commands.
#include "base/ColourValue.h"

#include <QString>

namespace zep {

// The text dialog.
struct TextChoice {
    QString text; // one line
    QString fontName;
    double size = 0; // points
    bool bold = false, underline = false, italic = false;
    bool vertical = false;
    ColourValue colour = 0;
    bool operator==(const TextChoice&) const = default;
};

// The line dialog; width in pixels at 100 %.
struct LineLook {
    ColourValue colour = 0;
    int style = 1;
    int width = 1;
    bool operator==(const LineLook&) const = default;
};

// The shape dialog; width in pixels at 100 %.
struct ShapeLook {
    ColourValue borderColour = 0;
    ColourValue backColour = 0xFFFFFF;
    int borderStyle = 1;
    int backStyle = 1; // 0 transparent, 1 opaque
    int width = 1;
    int shape = 0;
    bool operator==(const ShapeLook&) const = default;
};

// The barcode dialog.
struct BarcodeChoice {
    int symbology = 0; // BarcodeSymbology
    QString data = QStringLiteral("880123456789");
    bool showText = true;
    ColourValue colour = 0;
    bool operator==(const BarcodeChoice&) const = default;
};

// The export dialog: the file to write (its extension picks the format)
// and a PNG's resolution.
struct ExportChoice {
    QString path;
    int dpi = 96;
};

} // namespace zep
