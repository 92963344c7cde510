/*
 * Writes GIF, .ico/.cur and metafile bytes by hand, every multi-byte field little-endian through
 * put16 and put32. encodeGif reduces the image to an indexed palette, writes header, palette and
 * optional transparency block, then packs the indices from lzw into length-led sub-blocks.
 * encodeIcon writes a directory of 16-byte entries, each pointing at a bitmap body appended after
 * all entries. WmfWriter gathers records while tracking the largest, and finish prepends the
 * headers, so it comes after the last record or raw call.
 */
#include "model/PictureWriters.h"

#include <QHash>

namespace zep {

namespace {

// Only the low 16 bits are written, low byte first, so a negative int cast to quint32 lands as its
// 16-bit two's complement.
void put16(QByteArray& out, quint32 v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void put32(QByteArray& out, quint32 v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// GIF's variable-width LZW, codes packed from the low bit.
QByteArray lzw(const QImage& img, int minBits) {
    QByteArray out;
    quint32 acc = 0;
    int bits = 0;
    int width = minBits + 1;
    auto putCode = [&](int code) {
        // acc holds bits not yet written; each code goes above them and whole bytes leave from the
        // bottom.
        acc |= quint32(code) << bits;
        bits += width;
        while (bits >= 8) {
            out.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    };
    // Codes start one bit wider than the indices, leaving room for clear and end: minBits 2 gives
    // clear 4, end 5, first free code 6, width 3.
    const int clear = 1 << minBits, eoi = clear + 1;
    int next = eoi + 1;
    QHash<quint32, int> table;
    putCode(clear);
    int prefix = -1;
    for (int y = 0; y < img.height(); ++y) {
        const uchar* row = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            const int k = row[x];
            if (prefix < 0) {
                prefix = k;
                continue;
            }
            // The prefix code shifted above the 8-bit pixel makes one key for a string plus one
            // pixel.
            const quint32 key = quint32(prefix) << 8 | quint32(k);
            const auto found = table.constFind(key);
            if (found != table.constEnd()) {
                prefix = *found;
                continue;
            }
            putCode(prefix);
            // Stop one short of 4096 so no decoder is pushed past 12 bits.
            if (next < 4095) {
                table.insert(key, next++);
                // Width grows once the next free code passes 2^width, capped at 12: with width 3,
                // inserting code 8 makes next 9 and width 4.
                if (next > (1 << width) && width < 12) ++width;
            } else {
                // The prefix just sent stays at the old width; after the clear, width and codes
                // restart and k begins a new string.
                putCode(clear);
                table.clear();
                width = minBits + 1;
                next = eoi + 1;
            }
            prefix = k;
        }
    }
    if (prefix >= 0) putCode(prefix);
    putCode(eoi);
    if (bits > 0) out.append(char(acc & 0xFF));
    return out;
}

} // namespace

QByteArray encodeGif(const QImage& image) {
    QImage img = image.format() == QImage::Format_Indexed8
                     ? image
                     : image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QList<QRgb> colours = img.colorTable();
    int transparent = -1;
    for (int i = 0; i < colours.size(); ++i) {
        if (qAlpha(colours[i]) == 0) {
            transparent = i;
            break;
        }
    }
    // The palette length must be a power of two, at least 2: 5 colours give sizeBits 3 and three
    // black entries.
    int sizeBits = 1;
    while ((1 << sizeBits) < colours.size())
        ++sizeBits;
    colours.resize(1 << sizeBits, qRgb(0, 0, 0));

    QByteArray out("GIF89a");
    put16(out, img.width());
    put16(out, img.height());
    // Global table present, 8-bit colour resolution, table size stored as sizeBits - 1.
    out.append(char(0x80 | (7 << 4) | (sizeBits - 1)));
    out.append('\0'); // background index
    out.append('\0'); // aspect
    for (QRgb c : colours) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    if (transparent >= 0) {
        // Graphic control extension with only the transparency flag set and no delay.
        out.append("\x21\xF9\x04\x01", 4);
        put16(out, 0);
        out.append(char(transparent));
        out.append('\0');
    }
    out.append(char(0x2C));
    put32(out, 0); // left, top
    put16(out, img.width());
    put16(out, img.height());
    out.append('\0');
    // GIF requires a starting code size of at least 2, even for a two-colour palette.
    const int minBits = qMax(2, sizeBits);
    out.append(char(minBits));
    const QByteArray data = lzw(img, minBits);
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype n = qMin<qsizetype>(255, data.size() - at);
        out.append(char(n));
        out.append(data.constData() + at, n);
    }
    out.append('\0');
    out.append(char(0x3B));
    return out;
}

QByteArray encodeIcon(const QList<IconImage>& images, bool cursor) {
    QByteArray out;
    put16(out, 0);
    put16(out, cursor ? 2 : 1);
    put16(out, quint32(images.size()));
    QByteArray bodies;
    // Bodies follow the 6-byte header and one 16-byte entry per image: two images put the first
    // body at offset 38.
    const quint32 first = 6 + 16 * quint32(images.size());
    for (const IconImage& icon : images) {
        const QImage img = icon.image.convertToFormat(QImage::Format_ARGB32);
        const int w = img.width(), h = img.height();
        // One mask bit per pixel, rows padded to 4 bytes: width 48 gives 8 bytes.
        const int maskStride = ((w + 31) / 32) * 4;
        QByteArray body;
        put32(body, 40);
        put32(body, quint32(w));
        put32(body, quint32(2 * h)); // colour rows then mask rows
        put16(body, 1);
        put16(body, 32);
        put32(body, 0);
        put32(body, quint32(h * (w * 4 + maskStride)));
        for (int i = 0; i < 4; ++i)
            put32(body, 0);
        for (int y = h - 1; y >= 0; --y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x)
                put32(body, row[x]); // B, G, R, A in memory order
        }
        for (int y = h - 1; y >= 0; --y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            QByteArray mask(maskStride, '\0');
            for (int x = 0; x < w; ++x) {
                if (qAlpha(row[x]) == 0) mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
            }
            body += mask;
        }
        // A side of 256 or more is written as 0.
        out.append(char(w >= 256 ? 0 : w));
        out.append(char(h >= 256 ? 0 : h));
        out.append('\0'); // colour count
        out.append('\0');
        // For icons these words are planes 1 and 32 bits per pixel; for cursors they hold the
        // hotspot.
        put16(out, cursor ? quint32(icon.hotspot.x()) : 1);
        put16(out, cursor ? quint32(icon.hotspot.y()) : 32);
        put32(out, quint32(body.size()));
        put32(out, first + quint32(bodies.size()));
        bodies += body;
    }
    return out + bodies;
}

void WmfWriter::record(quint16 function, const QVector<int>& words, const QByteArray& tail) {
    // Size counts 16-bit words: 3 for size and function, one per parameter, and the tail rounded
    // up, so 2 words and a 3-byte tail make 7.
    const quint32 size = 3 + quint32(words.size()) + quint32(tail.size() + 1) / 2;
    put32(records_, size);
    put16(records_, function);
    for (int w : words)
        put16(records_, quint32(w) & 0xFFFF);
    records_ += tail;
    if (tail.size() % 2) records_.append('\0');
    // The starting 3 matches the EOF record that finish may add.
    maxRecord_ = qMax(maxRecord_, size);
}

void WmfWriter::raw(const QByteArray& bytes) {
    records_ += bytes;
}

QVector<int> WmfWriter::colour(QRgb rgb) {
    return {qRed(rgb) | qGreen(rgb) << 8, qBlue(rgb)};
}

QVector<int> WmfWriter::bytes(const QByteArray& data, int size) {
    QByteArray b = data;
    // Pads to size bytes or the even byte count, whichever is larger: "Arial" with size 0 gives 3
    // words.
    b.resize(qMax<qsizetype>(size, b.size() + (b.size() % 2)), '\0');
    if (b.size() % 2) b.append('\0');
    QVector<int> words;
    for (qsizetype i = 0; i < b.size(); i += 2)
        words << (uchar(b[i]) | uchar(b[i + 1]) << 8);
    return words;
}

QByteArray WmfWriter::finish(int objects, const QRect& bbox, int unitsPerInch, bool eof) const {
    QByteArray out;
    if (bbox.isValid()) {
        QByteArray head;
        put32(head, 0x9AC6CDD7);
        put16(head, 0);
        put16(head, quint32(bbox.x()));
        put16(head, quint32(bbox.y()));
        put16(head, quint32(bbox.x() + bbox.width()));
        put16(head, quint32(bbox.y() + bbox.height()));
        put16(head, quint32(unitsPerInch));
        put32(head, 0);
        quint16 sum = 0;
        // The checksum XORs the ten words written so far, key through reserved.
        for (int i = 0; i < 20; i += 2)
            sum ^= quint16(uchar(head[i]) | uchar(head[i + 1]) << 8);
        put16(head, sum);
        out += head;
    }
    const QByteArray body = eof ? records_ + QByteArray("\x03\0\0\0\0\0", 6) : records_;
    put16(out, 1);      // type, as nearly all files have it
    put16(out, 9);      // header words
    put16(out, 0x0300); // version
    // The size in words counts the 9 header words plus the body, not the placeable header.
    put32(out, quint32(9 + body.size() / 2));
    put16(out, quint32(objects));
    put32(out, maxRecord_);
    put16(out, 0);
    return out + body;
}

} // namespace zep
