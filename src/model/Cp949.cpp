#include "model/Cp949.h"

#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace zep {

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// Runs iconv over the whole input. onBad is called for an invalid or
// truncated sequence at *in; it returns false to give up, true after skipping.
template <typename OnBad>
bool convert(iconv_t cd, const QByteArray& input, QByteArray* out, OnBad onBad) {
    out->clear();
    out->resize(input.size() * 2 + 16);
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = static_cast<size_t>(input.size());
    size_t used = 0;
    while (inLeft > 0) {
        char* dst = out->data() + used;
        size_t dstLeft = static_cast<size_t>(out->size()) - used;
        const size_t r = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        used = static_cast<size_t>(out->size()) - dstLeft;
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            out->resize(out->size() * 2);
            continue;
        }
        if (errno != EILSEQ && errno != EINVAL) return false;
        out->resize(static_cast<qsizetype>(used));
        if (!onBad(&in, &inLeft, out)) return false;
        used = static_cast<size_t>(out->size());
        out->resize(out->size() + static_cast<qsizetype>(inLeft) * 2 + 16);
        iconv(cd, nullptr, nullptr, nullptr, nullptr); // back to the initial state
    }
    out->resize(static_cast<qsizetype>(used));
    return true;
}

} // namespace

bool encodeCp949(const QString& text, QByteArray* out) {
    out->clear();
    Converter cv("CP949", "UTF-8");
    if (!cv.ok()) return false;
    QByteArray result;
    const bool ok = convert(cv.get(), text.toUtf8(), &result,
                            [](char**, size_t*, QByteArray*) { return false; });
    if (ok) *out = result;
    return ok;
}

namespace {

// Every byte below 0x80 is a character of its own, and a byte from 0x80 up
// starts a pair: a document, mostly keys and numbers, goes through the
// converter only in its runs of pairs, straight into UTF-16. Anything the
// converter balks at is left to the careful path.
bool decodeValid(const QByteArray& bytes, QString* out) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    Converter cv("UTF-16LE", "CP949");
#else
    Converter cv("UTF-16BE", "CP949");
#endif
    if (!cv.ok()) return false;
    const char* const data = bytes.constData();
    const qsizetype n = bytes.size();
    out->clear();
    out->reserve(n);
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i;
        while (j < n && static_cast<uchar>(data[j]) < 0x80)
            ++j;
        out->append(QLatin1StringView(data + i, j - i));
        i = j;
        while (j < n && static_cast<uchar>(data[j]) >= 0x80)
            j += 2;
        j = std::min(j, n);
        if (j == i) break;
        // A pair gives one UTF-16 unit: the run's bytes bound what it gives.
        const qsizetype at = out->size();
        out->resize(at + (j - i));
        char* in = const_cast<char*>(data + i);
        size_t inLeft = static_cast<size_t>(j - i);
        char* dst = reinterpret_cast<char*>(out->data() + at);
        size_t dstLeft = static_cast<size_t>(j - i) * 2;
        if (iconv(cv.get(), &in, &inLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || inLeft)
            return false;
        out->resize(at + (static_cast<qsizetype>(j - i) * 2 - static_cast<qsizetype>(dstLeft)) / 2);
        i = j;
    }
    return true;
}

} // namespace

QString decodeCp949(const QByteArray& bytes, qsizetype* invalid) {
    if (invalid) *invalid = 0;
    QString fast;
    if (decodeValid(bytes, &fast)) return fast;
    Converter cv("UTF-8", "CP949");
    if (!cv.ok()) return QString(bytes.size(), QChar::ReplacementCharacter);
    QByteArray utf8;
    qsizetype bad = 0;
    // Skip one byte only: the byte after a bad lead may start a valid character.
    convert(cv.get(), bytes, &utf8, [&bad](char** in, size_t* inLeft, QByteArray* out) {
        out->append("\xEF\xBF\xBD");
        ++*in;
        --*inLeft;
        ++bad;
        return true;
    });
    if (invalid) *invalid = bad;
    return QString::fromUtf8(utf8);
}

} // namespace zep
