#pragma once
// The page's primitives as a plain SVG holds them, read with the simplest
// reader: the floor the document reader and the exports are measured against.
#include <QColor>
#include <QString>
#include <vector>

namespace zepbench {

struct Primitive {
    enum Kind { Rect, Ellipse, Line, Text, Image };
    Kind kind = Rect;
    // A box in page twips; a line runs from (x, y) to (x2, y2).
    double x = 0, y = 0, w = 0, h = 0, x2 = 0, y2 = 0;
    double rx = 0;          // corner radius of a rounded rectangle
    QColor stroke, fill;    // invalid: none
    double strokeWidth = 0; // twips
    int penStyle = 1;       // Qt::PenStyle
    double fontSize = 0;    // twips
    bool bold = false, italic = false, underline = false, vertical = false;
    QString text, family, href; // text rows are separated by '\n'
};

struct PlainPage {
    double width = 0, height = 0; // twips
    std::vector<Primitive> items;
};

// Reads what PageGenerator writes; false with a reason on malformed XML.
bool readPlainSvg(const QString& path, PlainPage& page, QString* error = nullptr);

// The SVG dash array the generator writes for a Qt pen style, and back.
QString dashArrayFor(int penStyle);
int penStyleForDashArray(QStringView dashes);

} // namespace zepbench
