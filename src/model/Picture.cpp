#include "model/Picture.h"

#include "model/WmfPlayer.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>

#include <mutex>
#include <vector>

#include <cmath>
#include <optional>

namespace zep {

// What a file decodes to, shared by every picture loaded from it.
struct DecodedPicture {
    QImage image;                    // raster
    std::optional<WmfPlayer> vector; // replayed at each draw, so it scales cleanly
    QSizeF twips;
    QString key; // in the cache; empty when not shared

    // Halved copies of a raster image, made when first drawn that small:
    // scaling a big picture into a small box each time costs as much as the
    // picture, scaling a copy near the box's size as much as the box.
    mutable std::mutex levelsMutex;
    mutable std::vector<QImage> levels; // [0] half, [1] a quarter, ...

    const QImage& imageFor(QSizeF devicePixels) const {
        const double w = std::max(devicePixels.width(), 1.0);
        const double h = std::max(devicePixels.height(), 1.0);
        int k = -1; // the smallest copy still at least as big as the box
        for (double iw = image.width() / 2.0, ih = image.height() / 2.0;
             iw >= w && ih >= h && k < 20; iw /= 2, ih /= 2)
            ++k;
        if (k < 0) return image;
        const std::lock_guard lock(levelsMutex);
        while (static_cast<int>(levels.size()) <= k) {
            const QImage& from = levels.empty() ? image : levels.back();
            levels.push_back(from.scaled(std::max(1, from.width() / 2),
                                         std::max(1, from.height() / 2), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation));
        }
        return levels[static_cast<size_t>(k)];
    }
};

namespace {

using Shared = std::shared_ptr<const DecodedPicture>;

constexpr double kTwipsPerPixel = 15.0;
constexpr qint64 kMaxFileBytes = 256ll * 1024 * 1024;
// Qt's readers refuse to allocate more than 128 MB, counting 4 bytes a pixel.
// Checking the count first refuses the same pictures before anything is
// decoded, with the reason in Korean.
constexpr qint64 kMaxPixels = 32ll << 20;
constexpr int kMaxIconImages = 64;

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString cannotRead(const QString& why) {
    const QString head = text("그림 파일을 읽을 수 없습니다");
    return why.isEmpty() ? head : head + QStringLiteral(": ") + why;
}

bool tooManyPixels(QSize size) {
    return size.isValid() && qint64(size.width()) * size.height() > kMaxPixels;
}

// Qt's BMP and icon readers keep a colour table as short as the file's, while
// pixels may index past it: converting the image then reads beyond the table.
// The missing entries become black.
QImage withFullColorTable(QImage img) {
    const int needed = img.format() == QImage::Format_Indexed8 ? 256 : img.depth() == 1 ? 2 : 0;
    if (img.colorCount() < needed) {
        QList<QRgb> table = img.colorTable();
        table.resize(needed, qRgb(0, 0, 0));
        img.setColorTable(table);
    }
    return img;
}

// Reads the largest image: an .ico may hold several sizes, the others one.
// Sizes are checked before anything is decoded.
QImage readRaster(QImageReader& reader, bool* tooLarge) {
    QImage best;
    const int count = reader.format() == "ico" ? qBound(1, reader.imageCount(), kMaxIconImages) : 1;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        if (tooManyPixels(reader.size())) {
            *tooLarge = true;
            return {};
        }
        const QImage img = reader.read();
        if (!img.isNull() &&
            qint64(img.width()) * img.height() > qint64(best.width()) * best.height())
            best = img;
    }
    if (best.isNull()) return best;
    best = withFullColorTable(best);
    return best.convertToFormat(best.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}

std::unique_ptr<DecodedPicture> decode(QByteArray data, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return nullptr;
    };
    if (data.isEmpty()) return fail(text("빈 파일입니다"));
    if (data.size() > kMaxFileBytes) return fail(text("파일이 너무 큽니다"));
    auto d = std::make_unique<DecodedPicture>();
    if (WmfPlayer::looksLikeWmf(data)) {
        QString why;
        d->vector.emplace();
        if (!d->vector->load(data, &why)) return fail(cannotRead(why));
        d->twips = d->vector->naturalSizeTwips();
        return d;
    }

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    static const QList<QByteArray> formats = {"jpeg", "gif", "bmp", "ico", "png"};
    if (!formats.contains(reader.format())) return fail(cannotRead(text("알 수 없는 형식입니다")));
    bool tooLarge = false;
    d->image = readRaster(reader, &tooLarge);
    if (tooLarge) return fail(cannotRead(text("그림이 너무 큽니다")));
    if (d->image.isNull()) return fail(cannotRead(reader.errorString()));
    d->twips = QSizeF(d->image.width(), d->image.height()) * kTwipsPerPixel;
    return d;
}

// Decoded files by canonical path, size and modification time. An entry goes
// when the last picture using it does. Never destroyed: pictures held in
// static objects may outlive any cache destroyed at exit.
struct Cache {
    QMutex mutex;
    QHash<QString, std::weak_ptr<const DecodedPicture>> entries;
};

Cache& cache() {
    static Cache* c = new Cache;
    return *c;
}

Shared cached(const QString& key) {
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    const auto it = c.entries.constFind(key);
    return it == c.entries.constEnd() ? Shared() : it->lock();
}

// Shares d under its key, unless another load of the same file got there
// first; then that one is returned and d is dropped.
Shared remember(std::unique_ptr<DecodedPicture> d) {
    Shared mine(d.release(), [](const DecodedPicture* gone) {
        {
            Cache& c = cache();
            QMutexLocker lock(&c.mutex);
            const auto it = c.entries.find(gone->key);
            if (it != c.entries.end() && it->expired()) c.entries.erase(it);
        }
        delete gone;
    });
    Shared theirs;
    {
        Cache& c = cache();
        QMutexLocker lock(&c.mutex);
        std::weak_ptr<const DecodedPicture>& slot = c.entries[mine->key];
        theirs = slot.lock();
        if (!theirs) slot = mine;
    }
    // Dropping the unused copy takes the lock again, so only out here.
    return theirs ? theirs : mine;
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
    const qreal size = qMin(r.height() / 6, r.width() / 8);
    const qreal onDevice = size * std::sqrt(std::abs(p.worldTransform().determinant()));
    if (onDevice >= 2 && onDevice <= 100000) {
        const qreal scale = size / kLabelPixels;
        QFont font;
        font.setPixelSize(int(kLabelPixels));
        const QFontMetricsF fm(font);
        const QString shown = fm.elidedText(name, Qt::ElideMiddle, r.width() * 0.9 / scale);
        if (!shown.isEmpty()) {
            p.translate(r.center());
            p.scale(scale, scale);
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
    // An empty file holds no picture; files of the system's own (in /proc)
    // say they are empty and may never end.
    if (info.size() == 0) return fail(text("빈 파일입니다"));

    Picture pic;
    pic.path_ = path;
    const QString key = info.canonicalFilePath() + QLatin1Char('\n') +
                        QString::number(info.size()) + QLatin1Char('\n') +
                        QString::number(info.lastModified().toMSecsSinceEpoch());
    pic.decoded_ = cached(key);
    if (pic.decoded_) return pic;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(text("파일을 열 수 없습니다: ") + file.errorString());
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes) return fail(text("파일이 너무 큽니다"));
    std::unique_ptr<DecodedPicture> d = decode(bytes, error);
    if (!d) return Picture();
    d->key = key;
    pic.decoded_ = remember(std::move(d));
    return pic;
}

Picture Picture::fromData(const QByteArray& data, const QString& path, QString* error) {
    std::unique_ptr<DecodedPicture> d = decode(data, error);
    if (!d) return Picture();
    Picture pic;
    pic.path_ = path;
    pic.decoded_ = std::move(d);
    return pic;
}

Picture Picture::placeholder(const QString& path) {
    Picture pic;
    pic.placeholder_ = true;
    pic.path_ = path;
    return pic;
}

QSizeF Picture::naturalSizeTwips() const {
    if (placeholder_) return QSizeF(1440, 1440);
    return decoded_ ? decoded_->twips : QSizeF();
}

const QImage& Picture::image() const {
    static const QImage none;
    return decoded_ ? decoded_->image : none;
}

void Picture::draw(QPainter& p, const QRectF& target) const {
    if (!usable(target)) return;
    if (placeholder_) {
        drawPlaceholder(p, target, QFileInfo(path_).fileName());
    } else if (decoded_ && decoded_->vector) {
        // Metafiles may paint outside their frame; the picture is its rectangle.
        p.save();
        p.setClipRect(target.normalized(), Qt::IntersectClip);
        decoded_->vector->play(p, target);
        p.restore();
    } else if (decoded_) {
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Raster devices get a copy near the size drawn; printers, PDF and
        // SVG get the picture itself, at its full resolution.
        const QPaintDevice* device = p.device();
        const int type = device ? device->devType() : 0;
        const bool raster =
            type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
        const QRectF box = target.normalized();
        p.drawImage(box, raster ? decoded_->imageFor(p.transform().mapRect(box).size())
                                : decoded_->image);
        p.restore();
    }
}

} // namespace zep
