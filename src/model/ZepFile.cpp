/*
 * Reads and writes ZEP documents: CR LF text made of "BEGIN name(n)" … "END" blocks with indented
 * Key=Value lines, saved in code page 949 or, when that cannot hold the text, as UTF-8 behind a
 * BOM. Writer walks the Document and emits one picLayer page block, then one block per object,
 * numbered per kind. Reader splits the decoded text into lines and keeps key values in variables
 * that persist from block to block; at each END it builds the object that the block name selects
 * and adds it to the Document. parseDocument checks the size, zero bytes and the share of
 * undecodable bytes before running Reader, and refuses text with no picLayer block; ReadDocument
 * and WriteDocument wrap it with file checks and atomic saving. The path helpers store pictures
 * under the application folder in backslash form and data files relative to the document's folder.
 */
#include "model/ZepFile.h"

#include "base/Numbers.h"
#include "base/SafeSave.h"
#include "base/Units.h"
#include "model/Cp949.h"
#include "model/Page.h"
#include "model/TextLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <sys/stat.h>

namespace zep {

namespace {

const QString kSaveCaption = QStringLiteral("ZEP파일 저장...");
const QString kOpenCaption = QStringLiteral("ZEP파일 열기...");
// Six-space indent that every key line starts with; the reader compares a line's first six
// characters with it to tell a key line from a continued caption line.
const QString kIndent = QStringLiteral("      ");
const QString kCrLf = QStringLiteral("\r\n");
// Prefixed only when the text falls back to UTF-8; decodeFileText looks for it to pick the
// decoder.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// Longer captions are cut: measuring one takes time in proportion to its
// length (per character when written vertically), and no sign needs more.
constexpr qsizetype kMaxCaption = 32767;

// Formats like printf's %g with the given significant digits, so trailing zeros are dropped and
// large or tiny values use an exponent: 1e20 at 15 digits gives "1e+20", written "1E+20". NaN and
// infinities become "0".
QString formatNumber(double v, int digits) {
    if (!std::isfinite(v)) return QStringLiteral("0");
    if (v == 0) return QStringLiteral("0"); // also turns -0 into 0
    // to_chars ignores the C locale, which Qt sets from the environment.
    char buf[64];
    // 64 bytes hold any double in general form at up to 17 significant digits.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
    QString s = QString::fromLatin1(buf, r.ptr - buf);
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    return s;
}

// Spelled exactly so: the reader's flags test for "True" with case, so any other spelling reads
// back as false.
QString boolText(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

// Every line of the file ends CR LF, so a lone CR or LF in a caption becomes one.
QString normaliseBreaks(const QString& s) {
    // Example: "a\rb\nc\r\nd" becomes "a\r\nb\r\nc\r\nd"; each break, whatever its form, yields
    // exactly one CR LF.
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('\r')) {
            out += kCrLf;
            // A CR LF pair is taken as one break, so it is not doubled into two.
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('\n')) ++i;
        } else if (c == QLatin1Char('\n')) {
            out += kCrLf;
        } else {
            out += c;
        }
    }
    return out;
}

// Strips trailing slashes but keeps a lone "/": "/opt/zep//" becomes "/opt/zep", "/" stays "/".
QString normalisedAppPath(const QString& appPath) {
    QString a = appPath;
    while (a.size() > 1 && a.endsWith(QLatin1Char('/')))
        a.chop(1);
    return a;
}

// The index is the symbology number, so this order ties each written name to the value
// barcodeKindOf gives back.
const char* const kBarcodeKinds[kBarcodeSymbologyCount] = {"EAN13", "EAN8", "CODE128", "QR"};

QString barcodeKindName(int symbology) {
    // An out-of-range symbology is written as EAN13 rather than indexing past the table.
    if (symbology < 0 || symbology >= kBarcodeSymbologyCount) symbology = BarcodeEan13;
    return QLatin1String(kBarcodeKinds[symbology]);
}

// Matches without case; -1 for an unknown name, which the reader reports as an unreadable BarKind.
int barcodeKindOf(QStringView name) {
    for (int k = 0; k < kBarcodeSymbologyCount; ++k)
        if (name.compare(QLatin1String(kBarcodeKinds[k]), Qt::CaseInsensitive) == 0) return k;
    return -1;
}

// Barcode data is one line of code page 949 whatever it holds: '%', control
// characters and what CP949 lacks are written as %XX of their UTF-8 bytes,
// so a QR code's odd text neither breaks the line nor turns the whole file
// into UTF-8.
QString escapeBarcodeData(const QString& data) {
    QString out;
    out.reserve(data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        const QChar c = data[i];
        // A surrogate pair is handled as one unit of two QChars; a lone surrogate stays a unit of
        // one.
        const qsizetype n =
            c.isHighSurrogate() && i + 1 < data.size() && data[i + 1].isLowSurrogate() ? 2 : 1;
        const QString unit = data.mid(i, n);
        i += n - 1;
        QByteArray cp;
        // Plain means one QChar that is not '%', not a control character (below 0x20 or 0x7F) and
        // either ASCII or a character that encodes to CP949 and decodes back unchanged.
        const bool plain =
            n == 1 && c != QLatin1Char('%') && c.unicode() >= 0x20 && c.unicode() != 0x7F &&
            !c.isSurrogate() &&
            (c.unicode() < 0x80 || (encodeCp949(unit, &cp) && decodeCp949(cp) == unit));
        if (plain) {
            out += c;
            continue;
        }
        // Examples: "50%" becomes "50%25", a tab becomes "%09", and a character outside CP949
        // given as a surrogate pair becomes four %XX groups, one per UTF-8 byte.
        static const char hex[] = "0123456789ABCDEF";
        for (const char byte : unit.toUtf8()) {
            const auto u = static_cast<uchar>(byte);
            out += QLatin1Char('%');
            out += QLatin1Char(hex[u >> 4]);
            out += QLatin1Char(hex[u & 15]);
        }
    }
    return out;
}

// Value of one hexadecimal digit in either case, -1 for anything else.
int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}

// Reverses escapeBarcodeData: every '%' followed by two hex digits becomes one byte, other text is
// copied as UTF-8, and the bytes are decoded together so a character split over several %XX groups
// joins up again. "50%25" gives "50%"; a '%' without two hex digits after it, as in "%4" or "%zz",
// stays literal.
QString unescapeBarcodeData(QStringView v) {
    QByteArray utf8;
    utf8.reserve(v.size());
    qsizetype run = 0; // start of the plain characters not yet taken
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] != u'%' || i + 2 >= v.size() || hexDigit(v[i + 1]) < 0 || hexDigit(v[i + 2]) < 0)
            continue;
        // Plain text since the last escape goes in before the escaped byte, keeping the original
        // order.
        utf8 += v.mid(run, i - run).toUtf8();
        utf8 += static_cast<char>(hexDigit(v[i + 1]) * 16 + hexDigit(v[i + 2]));
        i += 2;
        run = i + 1;
    }
    utf8 += v.mid(run).toUtf8();
    return QString::fromUtf8(utf8);
}

// Builds the whole file as one QString: the page block first, then one block per document object
// in document order.
class Writer {
public:
    Writer(const Document& doc, const QString& appPath, const QString& documentPath = {})
        : doc_(doc), appPath_(appPath), documentPath_(documentPath) {}

    // Progress runs over count + 1 steps: step 1 after the page block, step k + 2 after object k;
    // with three objects it reports 1, 2, 3 and 4 of 4.
    QString text(const ProgressFn& progress) {
        pageBlock();
        const int count = doc_.count();
        if (progress) progress(kSaveCaption, count + 1, 1);
        for (int k = 0; k < count; ++k) {
            objectBlock(doc_.at(k).data);
            if (progress) progress(kSaveCaption, count + 1, k + 2);
        }
        return out_;
    }

private:
    void line(const QString& s) {
        out_ += s;
        out_ += kCrLf;
    }
    // Writes the indent, name, '=' and value; the reader takes the name from column 5 up to the
    // '=', so the indent has to stay at least five characters wide.
    void key(const char* k, const QString& v) {
        out_ += kIndent;
        out_ += QLatin1String(k);
        out_ += QLatin1Char('=');
        out_ += v;
        out_ += kCrLf;
    }
    // Geometry goes through formatShortest so a saved double parses back to the same value; page
    // values use formatSingle instead.
    void keyValue(const char* k, double v) { key(k, formatShortest(v)); }
    void keyInt(const char* k, qint64 v) { key(k, QString::number(v)); }

    void pageBlock() {
        const PageSetup& pg = doc_.page;
        line(QStringLiteral("BEGIN picLayer"));
        key("Picture", relativePicturePath(doc_.background.path, appPath_));
        key("MarginTop", formatSingle(pg.marginTop));
        key("MarginBottom", formatSingle(pg.marginBottom));
        key("MarginLeft", formatSingle(pg.marginLeft));
        key("MarginRight", formatSingle(pg.marginRight));
        key("Width", formatSingle(pg.width));
        key("Height", formatSingle(pg.height));
        key("Landscape", boolText(pg.landscape));
        // Only when set: a document without data keeps the bytes it always had.
        if (!doc_.dataFile.isEmpty())
            key("DataFile", storedDataFilePath(doc_.dataFile, documentPath_));
        line(QStringLiteral("END"));
    }

    // One counter per object kind, starting at 1: two text objects and one line are written as
    // (1), (2) and (1). The reader ignores the number.
    void begin(ObjectKind kind) {
        int& n = numbers_[static_cast<size_t>(kind)];
        line(QStringLiteral("BEGIN ") + kindName(kind) + QLatin1Char('(') + QString::number(++n) +
             QLatin1Char(')'));
    }

    void objectBlock(const ObjectData& data) {
        begin(kindOf(data));
        if (const auto* t = std::get_if<TextObject>(&data)) {
            // Breaks become CR LF here because the reader joins a caption's continuation lines
            // with CR LF.
            key("Text", normaliseBreaks(t->caption));
            key("FontName", t->fontName);
            keyValue("FontSize", t->fontSize);
            key("FontBold", boolText(t->bold));
            key("FontUnderline", boolText(t->underline));
            key("FontItalic", boolText(t->italic));
            keyInt("ForeColor", t->colour);
            // Written as the inverse of vertical; textBlock sets vertical to !AutoSize when
            // reading.
            key("AutoSize", boolText(!t->vertical));
            keyValue("Left", t->left);
            keyValue("Top", t->top);
        } else if (const auto* p = std::get_if<PictureObject>(&data)) {
            key("Picture", relativePicturePath(p->path, appPath_));
            keyValue("Left", p->left);
            keyValue("Top", p->top);
            keyValue("Width", p->width);
            keyValue("Height", p->height);
        } else if (const auto* s = std::get_if<ShapeObject>(&data)) {
            keyInt("BorderStyle", s->borderStyle);
            keyInt("BorderColor", s->borderColour);
            keyInt("BorderWidth", s->borderWidth);
            keyInt("BackStyle", s->backStyle);
            keyInt("BackColor", s->backColour);
            keyValue("Left", s->left);
            keyValue("Top", s->top);
            keyValue("Width", s->width);
            keyValue("Height", s->height);
            keyInt("Shape", s->shape);
        } else if (const auto* l = std::get_if<LineObject>(&data)) {
            keyInt("BorderStyle", l->borderStyle);
            // A line's colour goes under BorderColor; the reader maps BorderColor and ForeColor to
            // the same variable.
            keyInt("BorderColor", l->colour);
            keyInt("BorderWidth", l->borderWidth);
            keyValue("X1", l->x1);
            keyValue("Y1", l->y1);
            keyValue("X2", l->x2);
            keyValue("Y2", l->y2);
        } else if (const auto* b = std::get_if<BarcodeObject>(&data)) {
            // Keys of its own only: the Windows program skips this block but
            // keeps every shared key it reads for the blocks after it.
            key("BarKind", barcodeKindName(b->symbology));
            // Escaped so the value stays on one line and never forces the file into UTF-8.
            key("BarData", escapeBarcodeData(b->data));
            key("BarText", boolText(b->showText));
            keyInt("BarColor", b->colour);
            keyValue("BarLeft", b->left);
            keyValue("BarTop", b->top);
            keyValue("BarWidth", b->width);
            keyValue("BarHeight", b->height);
        }
        line(QStringLiteral("END"));
    }

    const Document& doc_;
    QString appPath_;
    QString documentPath_;
    // One counter for each alternative of the ObjectData variant, indexed by kind.
    std::array<int, std::variant_size_v<ObjectData>> numbers_{};
    QString out_;
};

QByteArray encodeFileText(const QString& text) {
    QByteArray bytes;
    // All or nothing: one character CP949 cannot encode sends the whole file to UTF-8 with a BOM.
    if (encodeCp949(text, &bytes)) return bytes;
    // Characters CP949 lacks would be lost; UTF-8 keeps them all.
    return kUtf8Bom + text.toUtf8();
}

// The file name in single quotes, or the whole path when it has no file name part, such as a path
// ending in '/'.
QString fileLabel(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return QLatin1Char('\'') + (name.isEmpty() ? path : name) + QLatin1Char('\'');
}

// Integer variables of the reader: out-of-range values leave them as they are.
template <typename T> void setInteger(T& var, double v) {
    // Rounded with roundHalfEven, then range-checked against T: for std::int16_t, 40000 leaves the
    // variable unchanged while -32768 is taken. NaN fails both comparisons and also leaves it
    // unchanged.
    const double r = roundHalfEven(v);
    if (r >= static_cast<double>(std::numeric_limits<T>::min()) &&
        r <= static_cast<double>(std::numeric_limits<T>::max()))
        var = static_cast<T>(r);
}

// Beyond FLT_MAX but below the halfway point to the next power of two a
// value still rounds to FLT_MAX as a float (a float written in the 15-digit
// form); from there on it is beyond the range the file's program read.
constexpr double kOverflow = 3.4028235677973366e+38;

// Geometry variables of the reader: taken as parsed; a value beyond float
// range leaves them as they are.
void setValue(double& var, double v) {
    // The less-than test also rejects NaN and infinities, which keep the previous value.
    if (std::fabs(v) < kOverflow) var = v;
}

// A page value read into a geometry variable, as the single it is kept in.
float toSingle(double v) {
    // Values beyond float range are clamped to plus or minus FLT_MAX rather than becoming
    // infinite: 1e39 gives FLT_MAX, -1e39 gives -FLT_MAX.
    constexpr double kMax = std::numeric_limits<float>::max();
    return std::fabs(v) <= kMax ? static_cast<float>(v)
                                : static_cast<float>(std::copysign(kMax, v));
}

// Turns decoded file text into Document objects. Key lines fill reading variables, END builds an
// object from them, and losses and warnings go to the optional ReadReport.
class Reader {
public:
    Reader(Document& doc, const QString& appPath, ReadReport* report,
           const QString& documentPath = {})
        : doc_(doc), appPath_(appPath), documentPath_(documentPath), report_(report) {}

    // total is newlines + 2: one step per line plus the opening step. Progress is reported only
    // when the whole percentage rises, and total itself only once, after the last line.
    void run(const QString& s, const ProgressFn& progress) {
        const qsizetype lines = s.count(QLatin1Char('\n')) + 1;
        const double total = static_cast<double>(lines) + 1;
        if (progress) progress(kOpenCaption, total, 1);
        int lastPercent = 0;
        qsizetype start = 0, k = 0;
        // A line ends at CR LF, a lone CR or a lone LF: the writer writes CR LF
        // for each, so what it writes reads back the same.
        const QChar* const data = s.constData();
        const qsizetype size = s.size();
        // A final line break yields no empty last line, since start then equals size; empty text
        // yields no lines at all.
        while (start < size) {
            qsizetype end = start;
            while (end < size && data[end] != u'\n' && data[end] != u'\r')
                ++end;
            qsizetype next = end + 1;
            if (end < size && data[end] == u'\r' && next < size && data[next] == u'\n') ++next;
            const qsizetype len = end - start;
            // One-based line number used in loss messages.
            line_ = k + 1;
            handleLine(QStringView(s).mid(start, len));
            start = next;
            ++k;
            const int percent = static_cast<int>(100.0 * (k + 1) / total);
            if (progress && percent > lastPercent && k + 1 < total) {
                lastPercent = percent;
                progress(kOpenCaption, total, static_cast<double>(k + 1));
            }
        }
        if (progress) progress(kOpenCaption, total, total);
        // A block still open at the end of the text is reported and never built, since finishBlock
        // is not called for it.
        if (!blockName_.isEmpty())
            lose(QStringLiteral("%1번째 줄: '%2' 블록이 끝나기 전에 파일이 끝났습니다.")
                     .arg(blockLine_)
                     .arg(blockName_));
    }

    bool sawPage() const { return sawPage_; }

    void lose(const QString& what) {
        // Each call adds an entry, so repeated losses all appear.
        if (report_) report_->losses << what;
    }

    void warn(const QString& w) {
        // Warnings are kept once each, so a repeated cause is listed a single time.
        if (report_ && !report_->warnings.contains(w)) report_->warnings << w;
    }

private:
    // Trims only spaces; tabs and other whitespace stay part of the value.
    static QStringView trimmedView(QStringView v) {
        qsizetype b = 0, e = v.size();
        while (b < e && v[b] == u' ')
            ++b;
        while (e > b && v[e - 1] == u' ')
            --e;
        return v.mid(b, e - b);
    }

    void handleLine(QStringView line) {
        // The marker is the first five characters with spaces trimmed: "BEGIN" must start in
        // column 0, while "END" may have up to two spaces before it; text after column 5 is
        // ignored for END.
        const QStringView head = trimmedView(line.left(5));
        if (head == u"BEGIN") {
            QStringView rest = line.mid(5);
            const qsizetype paren = rest.indexOf(u'(');
            // Drops the "(n)" suffix; the block name is what lies between BEGIN and '('.
            if (paren >= 0) rest.truncate(paren);
            // A BEGIN inside an open block drops that block unbuilt, though any values it set stay
            // in the reading variables.
            if (!blockName_.isEmpty())
                lose(QStringLiteral("%1번째 줄: '%2' 블록이 끝나지 않은 채 다음 블록이 "
                                    "시작되어 읽지 않았습니다.")
                         .arg(blockLine_)
                         .arg(blockName_));
            blockName_ = trimmedView(rest).toString();
            blockLine_ = line_;
            inText_ = false;
            // Barcode fields restart for every block, unlike the shared variables.
            barcode_ = {};
        } else if (head == u"END") {
            // An END outside any block reaches finishBlock with an empty name and builds nothing.
            finishBlock();
            blockName_.clear();
        } else if (inText_ && (line.left(6) != kIndent || !line.contains(u'='))) {
            text_ += kCrLf;
            text_ += line;
        } else {
            keyLine(line);
        }
    }

    // Shared keys that the reader knows; None covers every other name, which keyLine ignores.
    enum class Key {
        None,
        Picture,
        Landscape,
        DataFile,
        MarginTop,
        MarginBottom,
        MarginLeft,
        MarginRight,
        Left,
        Top,
        Width,
        Height,
        Text,
        FontName,
        FontSize,
        FontBold,
        FontUnderline,
        FontItalic,
        AutoSize,
        Colour,
        BackColour,
        BorderStyle,
        BorderWidth,
        BackStyle,
        Shape,
        X1,
        Y1,
        X2,
        Y2
    };

    // Keys are matched without case, as the program that wrote them did.
    static Key keyOf(QStringView name) {
        static const QHash<QString, Key> keys = {{"PICTURE", Key::Picture},
                                                 {"LANDSCAPE", Key::Landscape},
                                                 {"DATAFILE", Key::DataFile},
                                                 {"MARGINTOP", Key::MarginTop},
                                                 {"MARGINBOTTOM", Key::MarginBottom},
                                                 {"MARGINLEFT", Key::MarginLeft},
                                                 {"MARGINRIGHT", Key::MarginRight},
                                                 {"LEFT", Key::Left},
                                                 {"TOP", Key::Top},
                                                 {"WIDTH", Key::Width},
                                                 {"HEIGHT", Key::Height},
                                                 {"TEXT", Key::Text},
                                                 {"FONTNAME", Key::FontName},
                                                 {"FONTSIZE", Key::FontSize},
                                                 {"FONTBOLD", Key::FontBold},
                                                 {"FONTUNDERLINE", Key::FontUnderline},
                                                 {"FONTITALIC", Key::FontItalic},
                                                 {"AUTOSIZE", Key::AutoSize},
                                                 {"FORECOLOR", Key::Colour},
                                                 {"BORDERCOLOR", Key::Colour},
                                                 {"BACKCOLOR", Key::BackColour},
                                                 {"BORDERSTYLE", Key::BorderStyle},
                                                 {"BORDERWIDTH", Key::BorderWidth},
                                                 {"BACKSTYLE", Key::BackStyle},
                                                 {"SHAPE", Key::Shape},
                                                 {"X1", Key::X1},
                                                 {"Y1", Key::Y1},
                                                 {"X2", Key::X2},
                                                 {"Y2", Key::Y2}};
        // Plain ASCII upper-cased in place; anything else the slow, exact way.
        char16_t buf[16];
        // Names of up to 16 ASCII characters are upper-cased into the stack buffer and looked up
        // without allocating; the loop stops at the first non-ASCII character and the name then
        // goes to the general path below.
        if (name.size() <= 16) {
            bool ascii = true;
            for (qsizetype i = 0; i < name.size() && ascii; ++i) {
                const char16_t c = name[i].unicode();
                ascii = c < 128;
                buf[i] = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
            }
            if (ascii)
                return keys.value(
                    QString::fromRawData(reinterpret_cast<const QChar*>(buf), name.size()),
                    Key::None);
        }
        return keys.value(name.toString().toUpper(), Key::None);
    }

    // A barcode block's keys, read only inside one. Unlike the shared keys
    // they start afresh with every block: nothing older wrote them.
    struct BarcodeFields {
        // kind stays -1 until BarKind names a known kind; the optionals record whether a key
        // appeared, which barcodeBlock requires; showText is on unless BarText says otherwise.
        int kind = -1;
        std::optional<QString> data;
        bool showText = true;
        ColourValue colour = 0;
        std::optional<double> left, top, width, height;
        QStringList bad; // keys whose value could not be read
    };

    // Accepts only a value that is wholly a number once spaces are trimmed: "12.5 " gives 12.5,
    // while "12.5mm", "", "+3" (from_chars takes no '+') and "1e39" (beyond kOverflow) give
    // nullopt. The negated comparison also rejects NaN and infinities.
    static std::optional<double> exactNumber(QStringView v) {
        const QByteArray b = trimmedView(v).toLatin1();
        double d = 0;
        const auto r = std::from_chars(b.constData(), b.constData() + b.size(), d);
        if (b.isEmpty() || r.ec != std::errc() || r.ptr != b.constData() + b.size() ||
            !(std::fabs(d) < kOverflow))
            return std::nullopt;
        return d;
    }

    // Returns false for names that are not barcode keys, so keyLine goes on to the shared keys; a
    // barcode key with a bad value still returns true after it is recorded in bad.
    bool barcodeKey(QStringView name, QStringView value) {
        BarcodeFields& b = barcode_;
        auto geometry = [&](std::optional<double>& var) {
            var = exactNumber(value);
            if (!var) b.bad << name.toString();
        };
        if (name.compare(u"BarKind", Qt::CaseInsensitive) == 0) {
            b.kind = barcodeKindOf(trimmedView(value));
            if (b.kind < 0) b.bad << name.toString();
        } else if (name.compare(u"BarData", Qt::CaseInsensitive) == 0) {
            b.data = unescapeBarcodeData(value);
        } else if (name.compare(u"BarText", Qt::CaseInsensitive) == 0) {
            // Trimmed, then exact and case-sensitive: only "True" turns the text on; any other
            // value, including "true", turns it off.
            b.showText = trimmedView(value) == u"True";
        } else if (name.compare(u"BarColor", Qt::CaseInsensitive) == 0) {
            const auto c = exactNumber(value);
            // Only whole numbers from 0 to 0xFFFFFF: "255" is taken, while "2.5" and "-1" are
            // recorded as bad.
            if (c && *c == std::trunc(*c) && *c >= 0 && *c <= 0xFFFFFF)
                b.colour = static_cast<ColourValue>(*c);
            else
                b.bad << name.toString();
        } else if (name.compare(u"BarLeft", Qt::CaseInsensitive) == 0) {
            geometry(b.left);
        } else if (name.compare(u"BarTop", Qt::CaseInsensitive) == 0) {
            geometry(b.top);
        } else if (name.compare(u"BarWidth", Qt::CaseInsensitive) == 0) {
            geometry(b.width);
        } else if (name.compare(u"BarHeight", Qt::CaseInsensitive) == 0) {
            geometry(b.height);
        } else {
            return false;
        }
        return true;
    }

    void keyLine(QStringView line) {
        // The name runs from column 5 to the first '=' at or after it, so the first five
        // characters never count toward the name; a line with no such '=' is ignored.
        const qsizetype eq = line.indexOf(u'=', 5);
        if (eq < 0) return;
        // Inside a barcode block the barcode keys come first; any other key there still falls
        // through to the shared variables.
        if (blockName_ == kBarcodeName &&
            barcodeKey(trimmedView(line.mid(5, eq - 5)), line.mid(eq + 1)))
            return;
        const Key key = keyOf(trimmedView(line.mid(5, eq - 5)));
        if (key == Key::None) return;
        const QStringView value = line.mid(eq + 1);
        auto number = [&value] { return leadingNumber(value); };
        // Unlike BarText, the value is not trimmed: "True " reads as false.
        auto flag = [&value] { return value == u"True"; };
        switch (key) {
        case Key::None:
            break;
        case Key::Picture:
            // Kept untrimmed and resolved only when the block ends, against the application
            // folder.
            picturePath_ = value.toString();
            break;
        case Key::Landscape:
            landscape_ = flag();
            break;
        case Key::DataFile:
            dataFile_ = trimmedView(value).toString();
            break;
        case Key::MarginTop:
            setInteger(marginTop_, number());
            break;
        case Key::MarginBottom:
            setInteger(marginBottom_, number());
            break;
        case Key::MarginLeft:
            setInteger(marginLeft_, number());
            break;
        case Key::MarginRight:
            setInteger(marginRight_, number());
            break;
        case Key::Left:
            setValue(left_, number());
            break;
        case Key::Top:
            setValue(top_, number());
            break;
        case Key::Width:
            setValue(width_, number());
            break;
        case Key::Height:
            setValue(height_, number());
            break;
        case Key::Text:
            // Starts caption collection; only FontName or the next BEGIN stops it, so other keys
            // between leave continuation lines still going to the caption.
            inText_ = true;
            // Only the first caption line is trimmed; continuation lines are kept as they are.
            text_ = trimmedView(value).toString();
            break;
        case Key::FontName:
            inText_ = false;
            fontName_ = trimmedView(value).toString();
            break;
        case Key::FontSize:
            setInteger(fontSize_, number());
            break;
        case Key::FontBold:
            bold_ = flag();
            break;
        case Key::FontUnderline:
            underline_ = flag();
            break;
        case Key::FontItalic:
            italic_ = flag();
            break;
        case Key::AutoSize:
            autoSize_ = flag();
            break;
        case Key::Colour:
            setInteger(colour_, number());
            break;
        case Key::BackColour:
            setInteger(backColour_, number());
            break;
        case Key::BorderStyle:
            setInteger(borderStyle_, number());
            break;
        case Key::BorderWidth:
            setInteger(borderWidth_, number());
            break;
        case Key::BackStyle:
            setInteger(backStyle_, number());
            break;
        case Key::Shape:
            setInteger(shape_, number());
            break;
        case Key::X1:
            setValue(x1_, number());
            break;
        case Key::Y1:
            setValue(y1_, number());
            break;
        case Key::X2:
            setValue(x2_, number());
            break;
        case Key::Y2:
            setValue(y2_, number());
            break;
        }
    }

    // Picks the builder by exact, case-sensitive block name; a block with any other name builds
    // nothing, but the values it read stay set.
    void finishBlock() {
        if (blockName_ == QLatin1String("picLayer")) {
            sawPage_ = true;
            pageBlock();
        } else if (blockName_ == kPictureName)
            pictureBlock();
        else if (blockName_ == kTextName)
            textBlock();
        else if (blockName_ == kLineName)
            lineBlock();
        else if (blockName_ == kShapeName)
            shapeBlock();
        else if (blockName_ == kBarcodeName)
            barcodeBlock();
    }

    // The picture at a resolved path, a placeholder when the file is not there
    // or cannot be read, so the object and its path survive the next save.
    // A page names the same few files many times: each is looked at on the
    // disk once per reading.
    Picture loadPicture(const QString& path) {
        // The cache holds placeholders too, so a missing or unreadable file is looked at once per
        // reading.
        if (const auto it = pictures_.constFind(path); it != pictures_.cend()) return *it;
        Picture p = findPicture(path);
        pictures_.insert(path, p);
        return p;
    }

    // An empty path gives a placeholder with no report; a path that is not a regular file is
    // listed once in missingPictures; a file that fails to load gives a warning with the loader's
    // reason.
    Picture findPicture(const QString& path) {
        if (path.isEmpty()) return Picture::placeholder(path);
        if (!QFileInfo(path).isFile()) {
            if (!missingSeen_.contains(path)) {
                missingSeen_.insert(path);
                if (report_) report_->missingPictures << path;
            }
            return Picture::placeholder(path);
        }
        QString error;
        Picture p = Picture::load(path, &error);
        if (!p.isNull()) return p;
        warn(QStringLiteral("그림 '%1'을(를) 읽을 수 없습니다: %2").arg(path, error));
        return Picture::placeholder(path);
    }

    // Copies the page variables into the Document's page. Width and height pass through single
    // precision and are divided by kTwipsPerMm before ApplyPageSize; the resulting sides are then
    // cut to plus or minus kMaxPageTwips.
    void pageBlock() {
        PageSetup& pg = doc_.page;
        pg.marginTop = marginTop_;
        pg.marginBottom = marginBottom_;
        pg.marginLeft = marginLeft_;
        pg.marginRight = marginRight_;
        doc_.background.path = resolvePicturePath(picturePath_, appPath_);
        // An empty background path gives a null Picture, not a placeholder, and is not reported as
        // missing.
        doc_.background.picture =
            doc_.background.path.isEmpty() ? Picture() : loadPicture(doc_.background.path);
        ApplyPageSize(pg, toSingle(width_) / kTwipsPerMm, toSingle(height_) / kTwipsPerMm);
        pg.landscape = landscape_;
        // Resolved against the document's folder, so a relative DataFile follows the document.
        doc_.dataFile = resolveDataFilePath(dataFile_, documentPath_);
        // No paper is that large; such a side is a damaged value, cut to fit.
        for (float* side : {&pg.width, &pg.height}) {
            if (std::fabs(*side) > kMaxPageTwips) {
                lose(QStringLiteral("%1번째 줄: 용지 크기 %2이(가) 너무 커서 %3으로 줄였습니다.")
                         .arg(blockLine_)
                         .arg(formatSingle(*side))
                         .arg(kMaxPageTwips));
                *side = static_cast<float>(std::copysign(kMaxPageTwips, *side));
            }
        }
    }

    void pictureBlock() {
        const QString path = resolvePicturePath(picturePath_, appPath_);
        // The object is still added, with a placeholder picture; the warning is kept once however
        // many such pictures there are.
        if (path.isEmpty()) warn(QStringLiteral("파일 이름이 없는 그림이 있습니다."));
        PictureObject p;
        p.path = path;
        p.picture = loadPicture(path);
        p.left = left_;
        p.top = top_;
        p.width = width_;
        p.height = height_;
        doc_.add(std::move(p));
    }

    void textBlock() {
        // One-based count of text blocks, used only to name the object in the truncation warning.
        ++texts_;
        TextObject t;
        // Line breaks as the writer writes them, so what is saved reads back the same.
        t.caption = normaliseBreaks(text_);
        if (t.caption.size() > kMaxCaption) {
            t.caption.truncate(kMaxCaption);
            // Cutting may leave the first half of a surrogate pair, or a CR whose LF was cut off;
            // either is dropped too, so a 40000-character caption keeps 32767 or 32766 characters.
            if (t.caption.back().isHighSurrogate() || t.caption.back() == QLatin1Char('\r'))
                t.caption.chop(1);
            warn(QStringLiteral("글자 개체 %1의 내용이 너무 길어 %2자까지만 열었습니다.")
                     .arg(texts_)
                     .arg(t.caption.size()));
        }
        t.colour = colour_;
        t.left = left_;
        t.top = top_;
        t.vertical = !autoSize_;
        // verticalCaption runs after truncation, so the length limit applies to the caption as
        // read.
        if (t.vertical) t.caption = verticalCaption(t.caption);
        t.fontName = fontName_;
        t.fontSize = fontSize_;
        t.bold = bold_;
        t.underline = underline_;
        t.italic = italic_;
        doc_.add(std::move(t));
    }

    void lineBlock() {
        LineObject l;
        l.borderStyle = borderStyle_;
        // colour_ is the same variable that ForeColor and BorderColor both fill.
        l.colour = colour_;
        l.borderWidth = borderWidth_;
        l.x1 = x1_;
        l.y1 = y1_;
        l.x2 = x2_;
        l.y2 = y2_;
        doc_.add(l);
    }

    void shapeBlock() {
        ShapeObject s;
        s.borderStyle = borderStyle_;
        s.borderColour = colour_;
        s.borderWidth = borderWidth_;
        s.backStyle = backStyle_;
        s.backColour = backColour_;
        s.left = left_;
        s.top = top_;
        s.width = width_;
        s.height = height_;
        s.shape = shape_;
        doc_.add(s);
    }

    // Builds the barcode only when every key is present and readable; otherwise the whole block is
    // reported lost. A key that was present but unreadable is listed only as unreadable, not also
    // as missing. With BarWidth=abc and no BarData the reason reads "BarData 값이 없습니다, BarWidth 값을
    // 읽을 수 없습니다".
    void barcodeBlock() {
        BarcodeFields& f = barcode_;
        QStringList missing;
        if (f.kind < 0 && !f.bad.contains(QStringLiteral("BarKind"), Qt::CaseInsensitive))
            missing << QStringLiteral("BarKind");
        if (!f.data) missing << QStringLiteral("BarData");
        const std::pair<const char*, const std::optional<double>*> box[] = {
            {"BarLeft", &f.left},
            {"BarTop", &f.top},
            {"BarWidth", &f.width},
            {"BarHeight", &f.height}};
        for (const auto& [name, value] : box)
            if (!*value && !f.bad.contains(QLatin1String(name), Qt::CaseInsensitive))
                missing << QLatin1String(name);
        if (!missing.isEmpty() || !f.bad.isEmpty()) {
            QStringList why;
            if (!missing.isEmpty())
                why << QStringLiteral("%1 값이 없습니다").arg(missing.join(", "));
            if (!f.bad.isEmpty())
                why << QStringLiteral("%1 값을 읽을 수 없습니다").arg(f.bad.join(", "));
            lose(QStringLiteral("%1번째 줄: 바코드 블록을 읽지 않았습니다 (%2).")
                     .arg(blockLine_)
                     .arg(why.join(", ")));
            return;
        }
        BarcodeObject b;
        b.symbology = f.kind;
        b.data = *f.data;
        b.showText = f.showText;
        b.colour = f.colour;
        b.left = *f.left;
        b.top = *f.top;
        b.width = *f.width;
        b.height = *f.height;
        doc_.add(std::move(b));
    }

    Document& doc_;
    QString appPath_;
    QString documentPath_;
    ReadReport* report_;
    // Paths already listed in missingPictures, so each is listed once.
    QSet<QString> missingSeen_;
    QHash<QString, Picture> pictures_;
    int texts_ = 0;

    // Reading variables: they carry over from block to block, as in the
    // program that wrote these files, so a block lacking a key repeats the
    // value read last.
    QString blockName_;
    // line_ is the line being handled; blockLine_ is the line of the open block's BEGIN, used in
    // loss messages.
    qsizetype line_ = 0, blockLine_ = 0;
    bool sawPage_ = false;
    bool inText_ = false;
    BarcodeFields barcode_;
    QString picturePath_, text_, fontName_, dataFile_;
    bool landscape_ = false, bold_ = false, underline_ = false, italic_ = false, autoSize_ = false;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    std::int32_t colour_ = 0, backColour_ = 0;
    std::int16_t marginTop_ = 0, marginBottom_ = 0, marginLeft_ = 0, marginRight_ = 0;
    std::int16_t fontSize_ = 0, borderStyle_ = 0, borderWidth_ = 0, backStyle_ = 0, shape_ = 0;
};

// With a BOM the rest is decoded as strict UTF-8 and *invalid is only 0 or 1, not a count; other
// bytes go to the CP949 decoder. invalid must not be null.
QString decodeFileText(const QByteArray& bytes, qsizetype* invalid) {
    if (bytes.startsWith(kUtf8Bom)) {
        QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString s = dec.decode(QByteArrayView(bytes).sliced(kUtf8Bom.size()));
        *invalid = dec.hasError() ? 1 : 0;
        return s;
    }
    return decodeCp949(bytes, invalid);
}

// A Korean reason with the system's own text after it.
QString ioReason(const QFileDevice& f) {
    // Maps the device's error kind to a Korean phrase and adds the system's message in parentheses
    // when there is one.
    QString what;
    switch (f.error()) {
    case QFileDevice::OpenError:
        what = QStringLiteral("파일을 열거나 만들 수 없습니다");
        break;
    case QFileDevice::ReadError:
        what = QStringLiteral("읽는 중 오류가 났습니다");
        break;
    case QFileDevice::WriteError:
        what = QStringLiteral("쓰는 중 오류가 났습니다");
        break;
    case QFileDevice::PermissionsError:
        what = QStringLiteral("권한이 없습니다");
        break;
    case QFileDevice::RenameError:
        what = QStringLiteral("새 파일로 바꿀 수 없습니다");
        break;
    default:
        what = QStringLiteral("알 수 없는 오류");
        break;
    }
    const QString system = f.errorString();
    return system.isEmpty() ? what : what + QStringLiteral(" (") + system + QLatin1Char(')');
}

QString sizeLimitText() {
    // Integer division gives whole megabytes.
    return QStringLiteral("파일이 너무 큽니다 (최대 %1MB)").arg(kMaxZepFileSize / (1024 * 1024));
}

} // namespace

// Seven significant digits, as much as a float holds: 0.1f prints as "0.1".
QString formatSingle(float v) {
    return formatNumber(v, 7);
}
QString formatDouble(double v) {
    return formatNumber(v, 15);
}

// Tries 15, 16 and then 17 digits, stopping at the first text that parses back to v: 0.1 stops at
// 15 as "0.1", while 0.1 + 0.2 needs 17, "0.30000000000000004", since 15 and 16 digits both give
// "0.3". Zero and non-finite values stop at 15.
QString formatShortest(double v) {
    // Where 15 digits hold the value this is formatDouble's form, as the
    // program has always written; the rest take the one or two more digits
    // that make them exact.
    QString s;
    for (int digits = 15; digits <= 17; ++digits) {
        s = formatNumber(v, digits);
        double back = 0;
        const QByteArray b = s.toLatin1();
        const auto r = std::from_chars(b.constData(), b.constData() + b.size(), back);
        if (r.ec == std::errc() && (back == v || v == 0 || !std::isfinite(v))) break;
    }
    return s;
}

// With appPath "/opt/zep", "/opt/zep/img/a.jpg" is stored as "\img\a.jpg"; the leading backslash
// is what resolvePicturePath looks for. An empty or root application path keeps every path as
// given.
QString relativePicturePath(const QString& path, const QString& appPath) {
    const QString app = normalisedAppPath(appPath);
    // Only a path inside the folder: "/opt/zep2/a.jpg" is not below "/opt/zep".
    // A remainder with its own backslashes would read back as other folders.
    if (!app.isEmpty() && app != QLatin1String("/") && path.size() > app.size() &&
        path.startsWith(app, Qt::CaseSensitive) && path[app.size()] == QLatin1Char('/')) {
        const QString rest = path.mid(app.size());
        if (!rest.contains(QLatin1Char('\\'))) {
            QString stored = rest;
            stored.replace(QLatin1Char('/'), QLatin1Char('\\'));
            return stored;
        }
    }
    return path;
}

QString resolvePicturePath(const QString& stored, const QString& appPath) {
    // Only a value starting with a backslash is relative: "\img\a.jpg" with appPath "/opt/zep/"
    // gives "/opt/zep/img/a.jpg"; anything else is returned as stored.
    if (!stored.startsWith(QLatin1Char('\\'))) return stored;
    QString rest = stored;
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return normalisedAppPath(appPath) + rest;
}

// Relative to the document's folder when the file lies below it: for "/home/u/a.zep",
// "/home/u/data/x.csv" is stored as "data/x.csv", while "/srv/x.csv" stays absolute and cleaned. A
// relative dataFile is first taken against that folder.
QString storedDataFilePath(const QString& dataFile, const QString& documentPath) {
    if (documentPath.isEmpty() || dataFile.isEmpty()) return dataFile;
    const QString folder = QFileInfo(documentPath).absolutePath();
    const QString full = QDir::cleanPath(QDir(folder).absoluteFilePath(dataFile));
    const QString rel = QDir(folder).relativeFilePath(full);
    if (rel.isEmpty() || rel == QLatin1String(".") || rel.startsWith(QLatin1String("../")) ||
        rel == QLatin1String("..") || QDir::isAbsolutePath(rel))
        return full;
    return rel;
}

// Backslashes become slashes; a relative result is joined to the document's folder: "data\x.csv"
// beside "/home/u/a.zep" gives "/home/u/data/x.csv". Without a document path only the slashes
// change.
QString resolveDataFilePath(const QString& stored, const QString& documentPath) {
    if (stored.isEmpty()) return {};
    QString path = stored;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (documentPath.isEmpty() || QDir::isAbsolutePath(path)) return path;
    return QDir::cleanPath(QFileInfo(documentPath).absoluteDir().filePath(path));
}

// The bytes WriteDocument would save, made without progress and without touching the disk.
QByteArray serializeDocument(const Document& doc, const QString& appPath,
                             const QString& documentPath) {
    return encodeFileText(Writer(doc, appPath, documentPath).text({}));
}

// The destination path serves as the document path, so DataFile is stored relative to where the
// file will be; *error is set only when saving fails.
bool WriteDocument(const Document& doc, const QString& appPath, const QString& path, QString* error,
                   const ProgressFn& progress) {
    const QByteArray bytes = encodeFileText(Writer(doc, appPath, path).text(progress));
    auto fail = [&](const QString& reason) {
        if (error)
            *error =
                QStringLiteral("%1 파일을 저장할 수 없습니다: %2").arg(fileLabel(path), reason);
        return false;
    };
    QString reason;
    // fail runs only when saveFileAtomically returns false, and it keeps that false as the result.
    return saveFileAtomically(path, bytes, &reason) || fail(reason);
}

// The document is cleared first and again on refusal, so a refused parse leaves it empty. Checks
// run in order: size, zero bytes, share of undecodable bytes, reading, then the page block.
bool parseDocument(Document& doc, const QString& appPath, const QByteArray& bytes,
                   ReadReport* report, const ProgressFn& progress, const QString& documentPath) {
    doc.clear();
    ReadReport local;
    // A local report collects the refusal when the caller passes none.
    if (!report) report = &local;
    auto refuse = [&](const QString& why) {
        doc.clear();
        report->refusal = why;
        return false;
    };
    if (bytes.size() > kMaxZepFileSize) return refuse(sizeLimitText());
    // Text in code page 949 or UTF-8 never holds a zero byte.
    if (bytes.contains('\0'))
        return refuse(QStringLiteral("문서 파일이 아닙니다 (글자가 아닌 내용이 있습니다)"));
    qsizetype invalid = 0;
    const QString text = decodeFileText(bytes, &invalid);
    // Mostly undecodable bytes are some other kind of file.
    if (invalid > 0 && invalid * 20 > bytes.size())
        return refuse(QStringLiteral("문서 파일이 아닙니다 (코드 페이지 949나 UTF-8 글자가 "
                                     "아닙니다)"));
    Reader reader(doc, appPath, report, documentPath);
    reader.run(text, progress);
    if (!reader.sawPage())
        return refuse(QStringLiteral("문서 파일이 아닙니다 (용지 정보 'BEGIN picLayer'가 "
                                     "없습니다)"));
    // Names at most the first ten lines that hold U+FFFD, in one loss entry.
    if (invalid > 0) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        QStringList where;
        for (qsizetype i = 0; i < lines.size() && where.size() < 10; ++i)
            if (lines[i].contains(QChar::ReplacementCharacter)) where << QString::number(i + 1);
        reader.lose(QStringLiteral("%1번째 줄: 읽을 수 없는 글자를 �로 바꾸었습니다.")
                        .arg(where.join(QStringLiteral(", "))));
    }
    return true;
}

// Refuses missing paths, folders and anything that is not a regular file before opening it; the
// error names the file and the reason.
bool ReadDocument(Document& doc, const QString& appPath, const QString& path, QString* error,
                  ReadReport* report, const ProgressFn& progress) {
    doc.clear();
    auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("%1 파일을 열 수 없습니다: %2").arg(fileLabel(path), reason);
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists()) return fail(QStringLiteral("파일이 없습니다"));
    if (info.isDir()) return fail(QStringLiteral("파일이 아니라 폴더입니다"));
    // A pipe or a device could block or never end.
    if (!info.isFile()) {
        // Only used to name the kind of special file; if stat fails, the general message is given.
        struct stat st;
        const QByteArray name = QFile::encodeName(path);
        if (::stat(name.constData(), &st) == 0 && S_ISFIFO(st.st_mode))
            return fail(QStringLiteral("파일이 아니라 파이프(FIFO)입니다"));
        if (::stat(name.constData(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)))
            return fail(QStringLiteral("파일이 아니라 장치입니다"));
        if (::stat(name.constData(), &st) == 0 && S_ISSOCK(st.st_mode))
            return fail(QStringLiteral("파일이 아니라 소켓입니다"));
        return fail(QStringLiteral("일반 파일이 아닙니다"));
    }
    if (info.size() > kMaxZepFileSize) return fail(sizeLimitText());
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return fail(ioReason(f));
    // Reads one byte past the limit, so a file that grew after the size check is still caught
    // below.
    const QByteArray bytes = f.read(kMaxZepFileSize + 1);
    if (f.error() != QFileDevice::NoError) return fail(ioReason(f));
    if (bytes.size() > kMaxZepFileSize) return fail(sizeLimitText());
    ReadReport local;
    if (!report) report = &local;
    // The file's own path is passed so a relative DataFile resolves against its folder.
    if (!parseDocument(doc, appPath, bytes, report, progress, path)) return fail(report->refusal);
    return true;
}

} // namespace zep
