/*
 * Loads a picture file as one of three kinds: a metafile played by WmfPlayer, a raster image, or a
 * placeholder drawn as a crossed frame with the file name. It then draws the picture into a target
 * rectangle. load checks the file before reading it, tries the metafile signature first, accepts
 * only five raster formats and records the natural size in twips. draw picks the painting path by
 * kind and refuses targets whose coordinates are huge or not finite.
 */
#include "document/Picture.h"

#include "document/WmfPlayer.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace zep {

namespace {

constexpr double kTwipsPerPixel = 15.0;
// 256 MiB; larger files are refused before they are read into memory.
constexpr qint64 kMaxFileBytes = 256ll * 1024 * 1024;

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString cannotRead(const QString& why) {
    const QString head = text("그림 파일을 읽을 수 없습니다");
    return why.isEmpty() ? head : head + QStringLiteral(": ") + why;
}

// Reads the largest image: an .ico may hold several sizes, the others one.
QImage readRaster(QImageReader& reader) {
    QImage best;
    // For an .ico holding 16, 32 and 48 pixel squares, each is read and the 48 x 48 one is kept. A
    // failed jump ends the search with the best image so far.
    const int count = reader.format() == "ico" ? qMax(1, reader.imageCount()) : 1;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        const QImage img = reader.read();
        // Areas are multiplied in 64 bits so large images cannot overflow an int.
        if (!img.isNull() &&
            qint64(img.width()) * img.height() > qint64(best.width()) * best.height())
            best = img;
    }
    if (best.isNull()) return best;
    // Converted to one of two fixed 32-bit formats, premultiplied when the image has alpha.
    return best.convertToFormat(best.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}

// A target beyond this (or not finite) means nothing; drawing it would only
// feed the painter values its arithmetic cannot hold.
bool usable(const QRectF& r) {
    constexpr qreal kMaxCoordinate = 1e15;
    for (qreal v : {r.left(), r.top(), r.right(), r.bottom()})
        if (!(qAbs(v) <= kMaxCoordinate)) return false;
    return true;
}

void drawPlaceholder(QPainter& p, const QRectF& target, const QString& name) {
    const QRectF r = target.normalized();
    if (!usable(r)) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(150, 150, 150));
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());

    // The name at a fixed font size, scaled to the frame: a pixel size taken
    // from any frame could be far outside an int or the font engine's range.
    // Too small to read or absurdly large on the device, it is left out.
    constexpr qreal kLabelPixels = 64;
    // A 1440 x 600 twip frame gives size = min(100, 180) = 100. Under a 1/15 world scale the
    // determinant is 1/225, so onDevice is 100/15, about 6.7 pixels, which is drawn.
    const qreal size = qMin(r.height() / 6, r.width() / 8);
    // The square root of the determinant is the transform's mean linear scale, so this turns the
    // label height into device pixels.
    const qreal onDevice = size * std::sqrt(std::abs(p.worldTransform().determinant()));
    if (onDevice >= 2 && onDevice <= 100000) {
        const qreal scale = size / kLabelPixels;
        QFont font;
        font.setPixelSize(int(kLabelPixels));
        const QFontMetricsF fm(font);
        // The width is given in the font's own units. With scale 100/64 = 1.5625, a 1440-twip
        // frame allows 1440 * 0.9 / 1.5625 = 829.44.
        const QString shown = fm.elidedText(name, Qt::ElideMiddle, r.width() * 0.9 / scale);
        if (!shown.isEmpty()) {
            p.translate(r.center());
            p.scale(scale, scale);
            // Half a line height of padding around the text, centred on the frame's centre after
            // the translate.
            QRectF box(0, 0, fm.horizontalAdvance(shown) + fm.height() / 2, fm.height());
            box.moveCenter(QPointF(0, 0));
            p.fillRect(box, Qt::white);
            p.setFont(font);
            p.setPen(QColor(90, 90, 90));
            p.drawText(box, Qt::AlignCenter, shown);
        }
    }
    p.restore();
}

} // namespace

Picture Picture::load(const QString& path, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return Picture();
    };
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return fail(text("파일이 없습니다"));
    if (!info.isFile()) return fail(text("파일이 아닙니다"));
    if (info.size() > kMaxFileBytes) return fail(text("파일이 너무 큽니다"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(text("파일을 열 수 없습니다: ") + file.errorString());
    QByteArray data = file.readAll();
    if (data.isEmpty()) return fail(text("빈 파일입니다"));

    Picture pic;
    pic.path_ = path;
    // The type is judged by the content, not the file's extension; the metafile test comes first.
    if (WmfPlayer::looksLikeWmf(data)) {
        auto wmf = std::make_shared<WmfPlayer>();
        QString why;
        if (!wmf->load(data, &why)) return fail(cannotRead(why));
        pic.kind_ = Kind::Vector;
        pic.twips_ = wmf->naturalSizeTwips();
        pic.vector_ = std::move(wmf);
        return pic;
    }

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    static const QList<QByteArray> formats = {"jpeg", "gif", "bmp", "ico", "png"};
    // QImageReader detects the format from the bytes. Any format outside these five is refused
    // even if Qt could read it.
    if (!formats.contains(reader.format())) return fail(cannotRead(text("알 수 없는 형식입니다")));
    pic.image_ = readRaster(reader);
    if (pic.image_.isNull()) return fail(cannotRead(reader.errorString()));
    pic.kind_ = Kind::Raster;
    // At 15 twips per pixel, a 96 x 64 image is 1440 x 960 twips.
    pic.twips_ = QSizeF(pic.image_.width(), pic.image_.height()) * kTwipsPerPixel;
    return pic;
}

Picture Picture::placeholder(const QString& path) {
    Picture pic;
    pic.kind_ = Kind::Placeholder;
    pic.path_ = path;
    // One inch square, since an inch is 1440 twips.
    pic.twips_ = QSizeF(1440, 1440);
    return pic;
}

QSizeF Picture::naturalSizeTwips() const {
    return twips_;
}

void Picture::draw(QPainter& p, const QRectF& target) const {
    if (!usable(target)) return;
    switch (kind_) {
    case Kind::None:
        break;
    case Kind::Raster:
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target.normalized(), image_);
        p.restore();
        break;
    case Kind::Vector:
        // Metafiles may paint outside their frame; the picture is its rectangle.
        p.save();
        // IntersectClip keeps any clip the caller had already set.
        p.setClipRect(target.normalized(), Qt::IntersectClip);
        // The target goes to play unnormalized, as given.
        vector_->play(p, target);
        p.restore();
        break;
    case Kind::Placeholder:
        // Only the file name is drawn, not its folder.
        drawPlaceholder(p, target, QFileInfo(path_).fileName());
        break;
    }
}

} // namespace zep
