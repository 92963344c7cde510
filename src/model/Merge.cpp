#include "model/Merge.h"

#include "model/TextLayout.h"

#include <variant>

namespace zep {

namespace {

bool isPlaceholder(QChar c) {
    return c == u'0' || c == u'#';
}

struct Number {
    bool negative = false;
    QString whole, fraction; // digits only
};

// "9900", "-1,234.5", ".5": digits with an optional sign, point and
// thousands commas in their places. Anything else is not a number.
bool parseNumber(const QString& text, Number* n) {
    const QString s = text.trimmed();
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) n->negative = s[i++] == u'-';
    const qsizetype wholeStart = i;
    qsizetype group = -1; // digits since the last comma, -1 before any comma
    for (; i < s.size() && s[i] != u'.'; ++i) {
        if (s[i] == u',') {
            if (i == wholeStart || (group >= 0 && group != 3)) return false;
            if (group < 0 && i - wholeStart > 3) return false;
            group = 0;
        } else if (s[i].isDigit() && s[i].unicode() < 128) {
            n->whole += s[i];
            if (group >= 0) ++group;
        } else {
            return false;
        }
    }
    if (group >= 0 && group != 3) return false;
    if (i < s.size()) {
        for (++i; i < s.size(); ++i) {
            if (!(s[i].isDigit() && s[i].unicode() < 128)) return false;
            n->fraction += s[i];
        }
    }
    return !n->whole.isEmpty() || !n->fraction.isEmpty();
}

// Adds one to a string of decimal digits; returns false on a carry out.
bool increment(QString& digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == u'9') {
            digits[i] = u'0';
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            return true;
        }
    }
    return false;
}

QString grouped(const QString& digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += u',';
        out += digits[i];
    }
    return out;
}

// A field's inside resolved against the table: the cell's text, or nothing
// with *name set to what is reported as unknown.
bool resolveField(const QString& inside, const DataTable& table, int row, QString* value,
                  QString* name) {
    const QString whole = inside.trimmed();
    int col = table.columnIndex(whole);
    if (col >= 0) {
        *value = table.cell(row, col);
        return true;
    }
    // A column name may hold a colon itself, so the format follows the last one.
    const qsizetype colon = whole.lastIndexOf(u':');
    if (colon > 0) {
        const QString left = whole.left(colon).trimmed();
        const QString format = whole.mid(colon + 1).trimmed();
        col = table.columnIndex(left);
        if (col >= 0) {
            *value = applyNumberFormat(table.cell(row, col), format);
            return true;
        }
        if (format.contains(u'0') || format.contains(u'#')) {
            *name = left;
            return false;
        }
    }
    *name = whole;
    return false;
}

// Calls onField(start, end, inside) for each field and returns the text
// between fields through onText; stops early when onField returns false.
template <typename OnText, typename OnField>
void scanFields(const QString& text, OnText onText, OnField onField) {
    qsizetype i = 0, plain = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (text[i] != u'{') {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && text[j] != u'{' && text[j] != u'}' && text[j] != u'\r' && text[j] != u'\n')
            ++j;
        if (j < n && text[j] == u'}' && !text.mid(i + 1, j - i - 1).trimmed().isEmpty()) {
            onText(plain, i);
            if (!onField(i, j + 1, text.mid(i + 1, j - i - 1))) return;
            plain = i = j + 1;
        } else {
            i = j; // the brace is plain text; a '{' at j may open a field
        }
    }
    onText(plain, n);
}

// A cell's line breaks as a caption holds them.
QString captionBreaks(const QString& s) {
    if (!s.contains(u'\n')) return s;
    QString out = s;
    out.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return out;
}

// Fills the fields of every kind of object that holds text. Each kind has its
// own case, so a new kind does not compile until it says what it merges.
struct FieldFiller {
    const DataTable& table;
    int row;
    QStringList* unknown;

    void operator()(TextObject& t) const {
        if (!t.caption.contains(u'{')) return;
        if (t.vertical) {
            const QString joined = joinVerticalCaption(t.caption);
            if (hasFields(joined))
                t.caption = verticalCaption(mergeText(joined, table, row, unknown));
        } else {
            t.caption = mergeText(t.caption, table, row, unknown);
        }
    }
    void operator()(PictureObject&) const {}
    void operator()(ShapeObject&) const {}
    void operator()(LineObject&) const {}
    void operator()(BarcodeObject& b) const {
        if (b.data.contains(u'{')) b.data = mergeText(b.data, table, row, unknown);
    }
};

} // namespace

QString applyNumberFormat(const QString& value, const QString& format) {
    Number num;
    if (!parseNumber(value, &num)) return value;
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (isPlaceholder(format[i])) {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0) return value;
    // A point right before the first digit (".00") is part of the number.
    if (first > 0 && format[first - 1] == u'.') --first;
    const QString core = format.mid(first, last - first + 1);
    const qsizetype point = core.indexOf(u'.');
    const QString wholePart = point < 0 ? core : core.left(point);
    const QString fractionPart = point < 0 ? QString() : core.mid(point + 1);
    const qsizetype minWhole = wholePart.count(u'0');
    const qsizetype minFraction = fractionPart.count(u'0');
    const qsizetype maxFraction = minFraction + fractionPart.count(u'#');

    QString whole = num.whole, fraction = num.fraction;
    if (fraction.size() > maxFraction) {
        const bool up = fraction[maxFraction] >= u'5';
        fraction.truncate(maxFraction);
        if (up) {
            QString digits = whole + fraction;
            if (!increment(digits)) digits.prepend(u'1');
            whole = digits.left(digits.size() - maxFraction);
            fraction = digits.right(maxFraction);
        }
    }
    while (fraction.size() < minFraction)
        fraction += u'0';
    while (fraction.size() > minFraction && fraction.endsWith(u'0'))
        fraction.chop(1);
    qsizetype lead = 0;
    while (lead < whole.size() && whole[lead] == u'0')
        ++lead;
    whole = whole.mid(lead);
    while (whole.size() < minWhole)
        whole.prepend(u'0');
    bool zero = true;
    for (const QChar c : whole + fraction)
        zero = zero && c == u'0';
    if (wholePart.contains(u',')) whole = grouped(whole);
    QString out = format.left(first);
    if (num.negative && !zero) out += u'-';
    out += whole;
    if (!fraction.isEmpty()) out += u'.' + fraction;
    out += format.mid(last + 1);
    return out;
}

bool hasFields(const QString& text) {
    bool found = false;
    scanFields(
        text, [](qsizetype, qsizetype) {},
        [&found](qsizetype, qsizetype, const QString&) {
            found = true;
            return false;
        });
    return found;
}

QStringList fieldsIn(const QString& text) {
    QStringList out;
    scanFields(
        text, [](qsizetype, qsizetype) {},
        [&](qsizetype from, qsizetype to, const QString&) {
            out << text.mid(from, to - from);
            return true;
        });
    return out;
}

QString mergeText(const QString& text, const DataTable& table, int row, QStringList* unknown) {
    QString out;
    out.reserve(text.size());
    scanFields(
        text, [&](qsizetype from, qsizetype to) { out += QStringView(text).mid(from, to - from); },
        [&](qsizetype from, qsizetype to, const QString& inside) {
            QString value, name;
            if (resolveField(inside, table, row, &value, &name)) {
                out += captionBreaks(value);
            } else {
                out += QStringView(text).mid(from, to - from);
                if (unknown && !unknown->contains(name)) *unknown << name;
            }
            return true;
        });
    return out;
}

Document mergedDocument(const Document& doc, const DataTable& table, int row,
                        QStringList* unknown) {
    Document merged = doc;
    const FieldFiller fill{table, row, unknown};
    for (int i = 0; i < doc.count(); ++i)
        std::visit(fill, merged.find(doc.at(i).id)->data);
    return merged;
}

} // namespace zep
