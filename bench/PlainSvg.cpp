/*
 * Parses the element and attribute set that writeSvg emits and holds the dash table both sides
 * use. kDashes pairs each dashed pen style with its stroke-dasharray text. dashArrayFor looks a
 * style up for writing, and penStyleForDashArray does the reverse for reading, so the table keeps
 * both directions in step. readPlainSvg walks the XML start elements once, turning each known
 * element into one Primitive in document order and taking the page size from the root's viewBox.
 */
#include "PlainSvg.h"

#include <QFile>
#include <QXmlStreamReader>
#include <array>

namespace zepbench {

namespace {

struct Dash {
    int style;
    const char* array;
};
// Style 1 and any style not listed here have no dash array.
constexpr std::array<Dash, 4> kDashes{{{2, "4 2"}, {3, "1 2"}, {4, "4 2 1 2"}, {5, "4 2 1 2 1 2"}}};

// A missing attribute reads as 0, because an empty value converts to 0.
double num(const QXmlStreamAttributes& a, QLatin1StringView name) {
    return a.value(name).toDouble();
}

QColor colour(const QXmlStreamAttributes& a, QLatin1StringView name) {
    const QStringView v = a.value(name);
    // An absent or "none" paint gives an invalid QColor, so callers can test isValid to tell "no
    // stroke or fill".
    if (v.isEmpty() || v == u"none") return QColor();
    return QColor::fromString(v);
}

void readPaint(const QXmlStreamAttributes& a, Primitive& p) {
    p.stroke = colour(a, QLatin1StringView("stroke"));
    p.fill = colour(a, QLatin1StringView("fill"));
    p.strokeWidth = num(a, QLatin1StringView("stroke-width"));
    // No dash array, or one not in the table, reads as style 1.
    p.penStyle = penStyleForDashArray(a.value(QLatin1StringView("stroke-dasharray")));
}

} // namespace

QString dashArrayFor(int penStyle) {
    for (const Dash& d : kDashes)
        if (d.style == penStyle) return QString::fromLatin1(d.array);
    return QString();
}

int penStyleForDashArray(QStringView dashes) {
    for (const Dash& d : kDashes)
        if (dashes == QLatin1StringView(d.array)) return d.style;
    return 1;
}

bool readPlainSvg(const QString& path, PlainPage& page, QString* error) {
    // The page is cleared first, so nothing from an earlier call mixes in. On an XML error it
    // keeps whatever was read before the error.
    page = PlainPage{};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        // Only start elements matter; text, end tags and other tokens are skipped here.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        Primitive p;
        if (name == u"svg") {
            const auto box = a.value(QLatin1StringView("viewBox")).split(u' ');
            // The viewBox is "0 0 W H", so its third and fourth fields are the page size. Any
            // other shape leaves both at zero.
            if (box.size() == 4) page.width = box[2].toDouble(), page.height = box[3].toDouble();
            continue;
        } else if (name == u"rect") {
            p.kind = Primitive::Rect;
            p.x = num(a, QLatin1StringView("x"));
            p.y = num(a, QLatin1StringView("y"));
            p.w = num(a, QLatin1StringView("width"));
            p.h = num(a, QLatin1StringView("height"));
            p.rx = num(a, QLatin1StringView("rx"));
            readPaint(a, p);
        } else if (name == u"ellipse") {
            p.kind = Primitive::Ellipse;
            // An ellipse is stored as its bounding box: cx 500 with rx 200 gives x 300 and w 400.
            const double rx = num(a, QLatin1StringView("rx")), ry = num(a, QLatin1StringView("ry"));
            p.x = num(a, QLatin1StringView("cx")) - rx;
            p.y = num(a, QLatin1StringView("cy")) - ry;
            p.w = 2 * rx;
            p.h = 2 * ry;
            readPaint(a, p);
        } else if (name == u"line") {
            p.kind = Primitive::Line;
            p.x = num(a, QLatin1StringView("x1"));
            p.y = num(a, QLatin1StringView("y1"));
            p.x2 = num(a, QLatin1StringView("x2"));
            p.y2 = num(a, QLatin1StringView("y2"));
            readPaint(a, p);
        } else if (name == u"text") {
            p.kind = Primitive::Text;
            p.x = num(a, QLatin1StringView("x"));
            p.y = num(a, QLatin1StringView("y"));
            p.family = a.value(QLatin1StringView("font-family")).toString();
            p.fontSize = num(a, QLatin1StringView("font-size"));
            p.bold = a.value(QLatin1StringView("font-weight")) == u"bold";
            p.italic = a.value(QLatin1StringView("font-style")) == u"italic";
            p.underline = a.value(QLatin1StringView("text-decoration")) == u"underline";
            p.vertical = a.value(QLatin1StringView("writing-mode")) == u"tb";
            p.fill = colour(a, QLatin1StringView("fill"));
            // readElementText consumes up to the closing tag, so the loop resumes after the text
            // element.
            p.text = xml.readElementText();
        } else if (name == u"image") {
            // Images carry no stroke or fill, so readPaint is not called for them.
            p.kind = Primitive::Image;
            p.x = num(a, QLatin1StringView("x"));
            p.y = num(a, QLatin1StringView("y"));
            p.w = num(a, QLatin1StringView("width"));
            p.h = num(a, QLatin1StringView("height"));
            p.href = a.value(QLatin1StringView("href")).toString();
        } else {
            // Unknown elements are skipped without adding a primitive.
            continue;
        }
        page.items.push_back(std::move(p));
    }
    // A parse error fails the read even if items were already collected.
    if (xml.hasError()) {
        if (error) *error = xml.errorString();
        return false;
    }
    return true;
}

} // namespace zepbench
