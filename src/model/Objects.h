#pragma once
// The five kinds of object on a page, each a plain style struct. Geometry is
// held once, in twips at 100 %, exactly as set or read; the zoom belongs to
// the view.
#include "base/ColourValue.h"
#include "model/Picture.h"

#include <QString>
#include <cstdint>
#include <variant>

namespace zep {

// Stable for the life of a document; never reused, never written to files.
using ObjectId = std::uint64_t;

enum class ObjectKind { Text, Picture, Shape, Line, Barcode };

// The kind names of the file's blocks.
inline const QString kTextName = QStringLiteral("txt그리기");
inline const QString kPictureName = QStringLiteral("img그리기");
inline const QString kShapeName = QStringLiteral("shp그리기");
inline const QString kLineName = QStringLiteral("lin그리기");
inline const QString kBarcodeName = QStringLiteral("bar그리기");
QString kindName(ObjectKind kind);

// Shape codes.
enum ShapeCode : int {
    ShapeRectangle = 0,
    ShapeSquare = 1,
    ShapeOval = 2,
    ShapeCircle = 3,
    ShapeRoundedRectangle = 4,
    ShapeRoundedSquare = 5
};

// Border styles: 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot,
// 6 inside solid.

struct TextObject {
    // What is drawn, one row per line. A vertical text holds one character
    // per line (see verticalCaption), as the file does.
    QString caption = QStringLiteral("문자");
    QString fontName = QStringLiteral("굴림체");
    double fontSize = 9.75; // points
    bool bold = false, italic = false, underline = false;
    ColourValue colour = 0;
    bool vertical = false; // AutoSize=False in the file
    double left = 0, top = 0;
    bool operator==(const TextObject&) const = default;
};

struct PictureObject {
    QString path; // full path; empty for none
    Picture picture;
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PictureObject& o) const {
        return path == o.path && left == o.left && top == o.top && width == o.width &&
               height == o.height;
    }
};

struct ShapeObject {
    int shape = ShapeRectangle;
    int borderStyle = 1;
    ColourValue borderColour = 0;
    int borderWidth = 1; // pixels at 100 %
    int backStyle = 0;   // 0 transparent, 1 opaque
    ColourValue backColour = 0xFFFFFF;
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ShapeObject&) const = default;
};

struct LineObject {
    int borderStyle = 1;
    ColourValue colour = 0;
    int borderWidth = 1; // pixels at 100 %
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const LineObject&) const = default;
};

// Barcode symbologies. EAN codes take their digits without or with the
// check digit; QR takes any text (as UTF-8).
enum BarcodeSymbology : int {
    BarcodeEan13 = 0,
    BarcodeEan8 = 1,
    BarcodeCode128 = 2,
    BarcodeQr = 3
};
inline constexpr int kBarcodeSymbologyCount = 4;

struct BarcodeObject {
    int symbology = BarcodeEan13;
    // As typed: it may hold merge fields such as {바코드}, so it is not
    // checked here; the renderer says what is wrong with it.
    QString data = QStringLiteral("880123456789");
    bool showText = true; // the digits under the bars
    ColourValue colour = 0;
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const BarcodeObject&) const = default;
};

// Kind indices follow ObjectKind: new kinds go last.
using ObjectData = std::variant<TextObject, PictureObject, ShapeObject, LineObject, BarcodeObject>;

struct Object {
    ObjectId id = 0;
    ObjectData data;

    ObjectKind kind() const { return static_cast<ObjectKind>(data.index()); }
    template <typename T> T* as() { return std::get_if<T>(&data); }
    template <typename T> const T* as() const { return std::get_if<T>(&data); }
};

inline ObjectKind kindOf(const ObjectData& d) {
    return static_cast<ObjectKind>(d.index());
}

// Moves an object by (dx, dy) twips at 100 %.
void translate(ObjectData& d, double dx, double dy);

// The top-left corner (a line's first end point).
QPointF origin(const ObjectData& d);

// A value computed by an edit, cut to a millionth of a twip so sums of
// decimal steps (ten moves of 56.7) stay the decimal they mean.
double editValue(double v);

// A single-precision value (the page's) as the decimal it was written as:
// 737.1f gives 737.1, not 737.0999755859375.
double decimalOf(float v);

} // namespace zep
