/*
 * Reads a number's leading characters into a stack buffer, then converts them with
 * std::from_chars, and writes whole numbers rounded half to even.
 */
#include "base/Numbers.h"

#include <cfenv>
#include <charconv>
#include <cstdio>

namespace zep {

double leadingNumber(QStringView text) {
    // Parsed from a small buffer of its own: a number never needs a string.
    char buf[400];
    int len = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto digit = [&](qsizetype k) {
        const char16_t c = text[k].unicode();
        return c >= u'0' && c <= u'9';
    };
    auto put = [&](QChar c) {
        // put leaves 8 bytes free at the end of the buffer for the exponent suffix.
        if (len < static_cast<int>(sizeof buf) - 8) buf[len++] = static_cast<char>(c.unicode());
    };
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    // A '+' is skipped; only '-' is copied.
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-') put(text[i]);
        ++i;
    }
    bool digits = false;
    bool dropped = false; // digits beyond the buffer: scale by them instead
    int extraExponent = 0;
    // Integer digits past 380 are not copied but counted into the exponent: 400 digits keep 380
    // and add e20. Fraction digits past the cap are dropped and cost only precision.
    while (i < n && digit(i)) {
        if (len < 380)
            put(text[i]);
        else
            ++extraExponent, dropped = true;
        ++i;
        digits = true;
    }
    if (i < n && text[i] == u'.') {
        put(text[i++]);
        while (i < n && digit(i)) {
            if (len < 380) put(text[i]);
            ++i;
            digits = true;
        }
    }
    // With no digits, "abc", "-" or "." all give 0.
    if (!digits) return 0.0;
    long long exponent = extraExponent;
    // An "e" without digits is ignored, so "5e" reads 5.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        bool negative = false;
        if (j < n && (text[j] == u'-' || text[j] == u'+')) negative = text[j++] == u'-';
        long long e = 0;
        bool expDigits = false;
        while (j < n && digit(j)) {
            // e stops growing at 100000, so it cannot overflow; "1e999" fails in from_chars as out
            // of range and gives 0.
            if (e < 100000) e = e * 10 + (text[j].unicode() - u'0');
            ++j;
            expDigits = true;
        }
        if (expDigits) exponent += negative ? -e : e;
    }
    if (exponent != 0 || dropped) {
        const int w = std::snprintf(buf + len, sizeof buf - len, "e%lld", exponent);
        if (w > 0) len += w;
    }
    double v = 0;
    const auto r = std::from_chars(buf, buf + len, v, std::chars_format::general);
    if (r.ec != std::errc() || !std::isfinite(v)) return 0.0;
    return v;
}

QString wholeText(double v) {
    // Ties go to even under the default rounding mode: 2.5 gives "2", 3.5 gives "4"; infinity and
    // NaN give "0".
    const double r = roundHalfEven(v);
    if (!std::isfinite(r)) return QStringLiteral("0");
    return QString::number(static_cast<long long>(r));
}

} // namespace zep
