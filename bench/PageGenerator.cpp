/*
 * Builds random but repeatable benchmark pages and writes each one twice: as a .zep document
 * through the program's own writer, and as a plain SVG of the same shapes, lines, texts and
 * pictures. The constructor first draws four small raster pictures into the pictures subfolder and
 * loads each once, so every picture object on every page shares that loaded data. makeDocument
 * draws its random stream from the seed and the object count. write runs makeDocument only when at
 * least one of the two output files is missing. writeSvg turns each object into one SVG element in
 * the page's own units.
 */
#include "PageGenerator.h"

#include "PlainSvg.h"
#include "base/Fonts.h"
#include "model/TextLayout.h"
#include "model/ZepFile.h"
#include "render/PageRenderer.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QXmlStreamWriter>
#include <algorithm>
#include <random>
#include <stdexcept>

namespace zepbench {

namespace {

// Fills the whole image with a, then paints a b disc over the middle half, from w/4 to 3w/4. The
// transparent fill comes first because painting a fully transparent a leaves pixels unchanged,
// which keeps dot.png clear around its disc.
QImage pattern(int w, int h, QImage::Format format, QColor a, QColor b) {
    QImage img(w, h, format);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, w, h), a);
    p.setBrush(b);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(w / 4, h / 4, w / 2, h / 2));
    return img;
}

// Throws rather than returning false, so a picture that cannot be written stops the whole run.
void save(const QImage& img, const QString& path, const char* format) {
    if (!img.save(path, format)) throw std::runtime_error("cannot write " + path.toStdString());
}

QString name(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// The face the program draws a document font name with.
QString faceOf(const QString& windowsName) {
    // Linear search of the alias table; a name with no alias is returned unchanged and used as the
    // family as is.
    for (const zep::FontAlias& a : zep::fontAliases())
        if (windowsName == QString::fromUtf8(a.windowsName))
            return QString::fromUtf8(a.nanumFamily);
    return windowsName;
}

// Uses 10 significant digits in 'g' form, so whole values print without a decimal point: 737 gives
// "737" and 12.5 gives "12.5".
QString num(double v) {
    return QString::number(v, 'g', 10);
}

void writeSvg(const zep::Document& doc, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    QXmlStreamWriter w(&f);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("svg"));
    w.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    // Page sizes are in twips, 56.7 to the millimetre, so the A4 width 11907 / 56.7 gives "210mm".
    // The viewBox keeps twips, so object coordinates are copied across unconverted.
    w.writeAttribute(QStringLiteral("width"), num(doc.page.width / 56.7) + "mm");
    w.writeAttribute(QStringLiteral("height"), num(doc.page.height / 56.7) + "mm");
    w.writeAttribute(QStringLiteral("viewBox"),
                     QStringLiteral("0 0 %1 %2").arg(num(doc.page.width), num(doc.page.height)));
    // NoPen writes only stroke="none". Otherwise the width is scaled by 15 per unit, so border
    // width 2 becomes 30. A dash array is added only for the styles that the PlainSvg table lists.
    auto stroke = [&](int style, zep::ColourValue colour, int width) {
        const Qt::PenStyle ps = zep::penStyleFor(style);
        if (ps == Qt::NoPen) {
            w.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
            return;
        }
        w.writeAttribute(QStringLiteral("stroke"), name(zep::toQColor(colour)));
        w.writeAttribute(QStringLiteral("stroke-width"), num(width * 15.0));
        if (const QString d = dashArrayFor(ps); !d.isEmpty())
            w.writeAttribute(QStringLiteral("stroke-dasharray"), d);
    };
    for (const zep::Object& o : doc.objects()) {
        if (const auto* s = o.as<zep::ShapeObject>()) {
            QRectF box(s->left, s->top, s->width, s->height);
            // The shorter edge is used both as the side of square shapes and as the base of the
            // rounded-corner radius.
            const double side = std::min(box.width(), box.height());
            const bool square = s->shape == zep::ShapeSquare || s->shape == zep::ShapeCircle ||
                                s->shape == zep::ShapeRoundedSquare;
            // Square shapes are centred in their box at the short side, so a 3000 × 1000 box at
            // (0, 0) becomes 1000 × 1000 at (1000, 0).
            if (square)
                box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
            // A circle counts as both square and oval, so it becomes an ellipse with equal radii.
            const bool oval = s->shape == zep::ShapeOval || s->shape == zep::ShapeCircle;
            if (oval) {
                w.writeStartElement(QStringLiteral("ellipse"));
                w.writeAttribute(QStringLiteral("cx"), num(box.center().x()));
                w.writeAttribute(QStringLiteral("cy"), num(box.center().y()));
                w.writeAttribute(QStringLiteral("rx"), num(box.width() / 2));
                w.writeAttribute(QStringLiteral("ry"), num(box.height() / 2));
            } else {
                w.writeStartElement(QStringLiteral("rect"));
                w.writeAttribute(QStringLiteral("x"), num(box.x()));
                w.writeAttribute(QStringLiteral("y"), num(box.y()));
                w.writeAttribute(QStringLiteral("width"), num(box.width()));
                w.writeAttribute(QStringLiteral("height"), num(box.height()));
                // The corner radius is 0.2 of the short side, so a 1000-unit side gives rx 200.
                if (s->shape == zep::ShapeRoundedRectangle || s->shape == zep::ShapeRoundedSquare)
                    w.writeAttribute(QStringLiteral("rx"), num(0.2 * side));
            }
            // Only back style 1 is filled; any other value writes fill="none".
            w.writeAttribute(QStringLiteral("fill"), s->backStyle == 1
                                                         ? name(zep::toQColor(s->backColour))
                                                         : QStringLiteral("none"));
            stroke(s->borderStyle, s->borderColour, s->borderWidth);
            w.writeEndElement();
        } else if (const auto* l = o.as<zep::LineObject>()) {
            w.writeStartElement(QStringLiteral("line"));
            w.writeAttribute(QStringLiteral("x1"), num(l->x1));
            w.writeAttribute(QStringLiteral("y1"), num(l->y1));
            w.writeAttribute(QStringLiteral("x2"), num(l->x2));
            w.writeAttribute(QStringLiteral("y2"), num(l->y2));
            stroke(l->borderStyle, l->colour, l->borderWidth);
            w.writeEndElement();
        } else if (const auto* t = o.as<zep::TextObject>()) {
            w.writeStartElement(QStringLiteral("text"));
            w.writeAttribute(QStringLiteral("x"), num(t->left));
            w.writeAttribute(QStringLiteral("y"), num(t->top));
            // text-before-edge puts the top of the text at y, matching the object's top rather
            // than its baseline.
            w.writeAttribute(QStringLiteral("dominant-baseline"),
                             QStringLiteral("text-before-edge"));
            w.writeAttribute(QStringLiteral("font-family"), faceOf(t->fontName));
            // Points are multiplied by 20 into page units and rounded, so 9.75 pt becomes 195.
            w.writeAttribute(QStringLiteral("font-size"), num(std::lround(t->fontSize * 20.0)));
            if (t->bold) w.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
            if (t->italic) w.writeAttribute(QStringLiteral("font-style"), QStringLiteral("italic"));
            if (t->underline)
                w.writeAttribute(QStringLiteral("text-decoration"), QStringLiteral("underline"));
            if (t->vertical) w.writeAttribute(QStringLiteral("writing-mode"), QStringLiteral("tb"));
            w.writeAttribute(QStringLiteral("fill"), name(zep::toQColor(t->colour)));
            // Caption lines are joined with newlines into one text node, which the reader takes
            // back whole with readElementText.
            w.writeCharacters(zep::captionLines(t->caption).join(QLatin1Char('\n')));
            w.writeEndElement();
        } else if (const auto* e = o.as<zep::PictureObject>()) {
            w.writeStartElement(QStringLiteral("image"));
            w.writeAttribute(QStringLiteral("x"), num(e->left));
            w.writeAttribute(QStringLiteral("y"), num(e->top));
            w.writeAttribute(QStringLiteral("width"), num(e->width));
            w.writeAttribute(QStringLiteral("height"), num(e->height));
            // The href is the path exactly as the document holds it.
            w.writeAttribute(QStringLiteral("href"), e->path);
            w.writeEndElement();
        }
    }
    w.writeEndElement();
    w.writeEndDocument();
    // A failed flush throws; the file itself is closed when f goes out of scope.
    if (!f.flush()) throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

PageGenerator::PageGenerator(const QString& folder, const QString& homePath, quint32 seed)
    : dir_(folder), home_(homePath), seed_(seed) {
    // The pictures are redrawn and saved on every construction, overwriting earlier copies.
    dir_.mkpath(QStringLiteral("pictures"));
    const QString pics = dir_.filePath(QStringLiteral("pictures/"));
    save(pattern(64, 48, QImage::Format_RGB32, QColor(250, 200, 40), QColor(200, 30, 30)),
         pics + "badge.png", "PNG");
    save(pattern(32, 32, QImage::Format_ARGB32, QColor(0, 0, 0, 0), QColor(20, 90, 200)),
         pics + "dot.png", "PNG");
    save(pattern(48, 48, QImage::Format_RGB32, QColor(230, 230, 230), QColor(20, 140, 60)),
         pics + "mark.bmp", "BMP");
    save(pattern(80, 60, QImage::Format_RGB32, QColor(120, 180, 240), QColor(255, 255, 255)),
         pics + "sky.jpg", "JPG");
    // pick indexes this list, and loaded_ is filled in the same order, so index k names the same
    // picture in both.
    pictures_ = {pics + "badge.png", pics + "dot.png", pics + "mark.bmp", pics + "sky.jpg"};
    // No metafile: the floor has no bare QPainter way to draw one, so the
    // two sides would not do the same work.
    for (const QString& p : pictures_)
        loaded_ << zep::Picture::load(p);
}

zep::Document PageGenerator::makeDocument(int count) const {
    // XOR with the count gives each page size its own stream, and the same seed and count always
    // repeat it: seed 5 with count 3 seeds 6. Every draw below consumes from this one stream, so
    // adding, removing or reordering a draw changes every later object of the page.
    std::mt19937 rng(seed_ ^ static_cast<quint32>(count));
    auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    // Returns 0 to n − 1, so n must be at least 1.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto whole = [](double v) { return std::round(v); };
    auto colour = [&] { return zep::RGBValue(pick(256), pick(256), pick(256)); };

    zep::Document doc;
    // A4 in twips: 210 × 297 mm at 56.7 per mm.
    doc.page.width = 11907;
    doc.page.height = 16840;
    doc.page.marginLeft = doc.page.marginTop = doc.page.marginRight = doc.page.marginBottom = 737;
    // Objects are placed within the box inside the 737-twip margins.
    const QRectF area = doc.page.marginBox();
    static const QStringList words = {QStringLiteral("할인"),   QStringLiteral("특가"),
                                      QStringLiteral("오늘만"), QStringLiteral("신상품"),
                                      QStringLiteral("영업중"), QStringLiteral("SALE"),
                                      QStringLiteral("1+1"),    QStringLiteral("9,900원")};
    static const double sizes[] = {9.75, 12, 18, 24, 36, 48};
    // Rectangle is listed twice, so it comes up 2 times in 6; rounded squares are never generated.
    static const int shapes[] = {zep::ShapeRectangle, zep::ShapeRectangle,
                                 zep::ShapeOval,      zep::ShapeCircle,
                                 zep::ShapeSquare,    zep::ShapeRoundedRectangle};

    for (int i = 0; i < count; ++i) {
        // Bucket 0–99 sets the mix: below 35 a shape, 35–59 a line, 60–74 a text, 75–99 a picture.
        const int bucket = pick(100);
        // Start points stay at least 600 units inside the right and bottom margins, but sizes and
        // line ends are not clamped, so objects can run past the margin box.
        const double x = whole(uniform(area.left(), area.right() - 600));
        const double y = whole(uniform(area.top(), area.bottom() - 600));
        if (bucket < 35) {
            zep::ShapeObject s;
            s.shape = shapes[pick(6)];
            // One time in four the style is drawn from 1 to 5, otherwise it is 1. Only styles 2 to
            // 5 get a dash array in the SVG.
            s.borderStyle = pick(4) == 0 ? 1 + pick(5) : 1;
            s.borderColour = colour();
            s.borderWidth = 1 + pick(3);
            // Four in ten shapes are filled.
            s.backStyle = pick(10) < 4 ? 1 : 0;
            s.backColour = colour();
            s.left = x, s.top = y;
            s.width = whole(uniform(300, 3000)), s.height = whole(uniform(300, 3000));
            doc.add(s);
        } else if (bucket < 60) {
            zep::LineObject l;
            l.borderStyle = pick(4) == 0 ? 1 + pick(5) : 1;
            l.colour = colour();
            l.borderWidth = 1 + pick(3);
            l.x1 = x, l.y1 = y;
            // The second point lies up to 3000 units away on each axis, in any direction.
            l.x2 = whole(x + uniform(-3000, 3000)), l.y2 = whole(y + uniform(-3000, 3000));
            doc.add(l);
        } else if (bucket < 75) {
            zep::TextObject t;
            QStringList caption;
            // One to three words, which may repeat, joined with spaces.
            for (int k = 1 + pick(3); k > 0; --k)
                caption << words[pick(words.size())];
            t.fontName = pick(2) ? QStringLiteral("굴림체") : QStringLiteral("돋움");
            t.fontSize = sizes[pick(6)];
            t.bold = pick(3) == 0;
            t.colour = colour();
            // One text in five is vertical; its caption is converted before storing so that the
            // flag and the caption agree.
            t.vertical = pick(5) == 0;
            t.caption = t.vertical ? zep::verticalCaption(caption.join(QLatin1Char(' ')))
                                   : caption.join(QLatin1Char(' '));
            t.left = x, t.top = y;
            doc.add(t);
        } else {
            zep::PictureObject p;
            const int k = pick(pictures_.size());
            p.path = pictures_[k];
            // Shares the picture loaded in the constructor instead of reading the file again.
            p.picture = loaded_[k];
            p.left = x, p.top = y;
            p.width = whole(uniform(400, 2000)), p.height = whole(uniform(400, 2000));
            doc.add(p);
        }
    }
    return doc;
}

GeneratedPage PageGenerator::write(int count) const {
    GeneratedPage g;
    g.count = count;
    g.zepPath = dir_.filePath(QStringLiteral("page-%1.zep").arg(count));
    g.svgPath = dir_.filePath(QStringLiteral("page-%1.svg").arg(count));
    // Existing files are reused without checking their contents, so after changing the generator
    // the old page-*.zep and page-*.svg files must be deleted.
    if (QFile::exists(g.zepPath) && QFile::exists(g.svgPath)) return g;
    const zep::Document doc = makeDocument(count);
    QString error;
    // The writer's error text becomes the exception message.
    if (!zep::WriteDocument(doc, home_, g.zepPath, &error))
        throw std::runtime_error(error.toStdString());
    writeSvg(doc, g.svgPath);
    return g;
}

} // namespace zepbench
