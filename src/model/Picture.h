#pragma once
// A loaded picture: raster images through Qt's readers, .wmf through our own
// player. Value type, cheap to copy: pictures loaded from the same unchanged
// file share one decoded copy.
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;

namespace zep {

struct DecodedPicture;

class Picture {
public:
    Picture() = default;

    // Loads any of .jpg .gif .bmp .ico .cur .wmf (detected by content, the
    // extension only as a hint). On failure returns a null picture and sets
    // *error to a short reason in Korean. A file already decoded for another
    // picture, and unchanged since (same size and modification time), is not
    // decoded again; the decoded copy is freed with the last picture using it.
    static Picture load(const QString& path, QString* error = nullptr);

    // Decodes bytes already in memory, as load() does a file's content, but
    // shares nothing. path is only remembered.
    static Picture fromData(const QByteArray& data, const QString& path = {},
                            QString* error = nullptr);

    // A stand-in for a file that is missing: keeps the path, draws a frame
    // with the file name so the object survives a save unchanged.
    static Picture placeholder(const QString& path);

    bool isNull() const { return !decoded_ && !placeholder_; }
    bool isPlaceholder() const { return placeholder_; }
    QString path() const { return path_; }

    // The natural size in twips (15 twips per pixel for raster images; the
    // frame of a placeable metafile for .wmf). A placeholder has 1440 x 1440.
    QSizeF naturalSizeTwips() const;

    // Paints the picture stretched into target (in the painter's current
    // coordinates).
    void draw(QPainter& p, const QRectF& target) const;

    // For tests and raster consumers; null for metafiles and placeholders.
    const QImage& image() const;

private:
    std::shared_ptr<const DecodedPicture> decoded_;
    QString path_;
    bool placeholder_ = false;
};

} // namespace zep
