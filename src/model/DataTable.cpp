/*
 * Turns a delimited text data file into a header and rows padded to its width, and parses the row
 * ranges a user types against it. readDataFile checks the path and reads at most one byte over the
 * limit. parseData then decodes the bytes, picks a delimiter from the first line, splits quoted
 * records and squares the rows to the header. Problems that still leave a table go into warnings;
 * one that does not sets error and empties the table but keeps its path. columnIndex and cell look
 * values up in the result.
 */
#include "model/DataTable.h"

#include "model/Cp949.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace zep {

// An exact match on the trimmed name wins even over an earlier column that matches only when case
// is ignored; with duplicates the first column is returned, and a blank name gives -1.
int DataTable::columnIndex(const QString& name) const {
    const QString n = name.trimmed();
    if (n.isEmpty()) return -1;
    const int i = static_cast<int>(columns.indexOf(n));
    if (i >= 0) return i;
    for (int k = 0; k < columns.size(); ++k)
        if (columns[k].compare(n, Qt::CaseInsensitive) == 0) return k;
    return -1;
}

// A row out of range or a negative column gives an empty string, as does a column past the row's
// end.
QString DataTable::cell(int row, int col) const {
    if (row < 0 || row >= rowCount() || col < 0) return {};
    const QStringList& r = rows[static_cast<size_t>(row)];
    return col < r.size() ? r[col] : QString();
}

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

QString fileLabel(const QString& path) {
    if (path.isEmpty()) return QStringLiteral("데이터 파일");
    const QString name = QFileInfo(path).fileName();
    return QStringLiteral("데이터 파일 '%1'").arg(name.isEmpty() ? path : name);
}

// Row numbers as users count them, at most ten, then how many more.
QString rowList(const QList<int>& rows) {
    QStringList shown;
    for (int i = 0; i < rows.size() && i < 10; ++i)
        shown << QString::number(rows[i]);
    QString s = shown.join(QStringLiteral(", "));
    if (rows.size() > 10) s += QStringLiteral(" 외 %1개").arg(rows.size() - 10);
    return s;
}

// Stateless decoding takes the whole buffer at once; hasError reports whether any sequence was
// invalid, while the returned text holds replacement characters for them.
QString decodeStrict(QStringDecoder::Encoding enc, QByteArrayView bytes, bool* bad) {
    QStringDecoder dec(enc, QStringDecoder::Flag::Stateless);
    QString s = dec.decode(bytes);
    *bad = dec.hasError();
    return s;
}

struct Decoded {
    QString text;
    QString encoding;
    QString error;
    QString warning;
};

// The encoding is settled in a fixed order: workbook signatures first, then a UTF-16 byte-order
// mark, which must precede the zero-byte test because UTF-16 text is full of zero bytes, then a
// UTF-8 mark, and only then a strict UTF-8 attempt with CP949 as the fallback.
Decoded decode(const QByteArray& bytes) {
    Decoded d;
    // Spreadsheet workbooks are zip (xlsx) or compound (xls) files.
    if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("\xD0\xCF\x11\xE0")) {
        d.error = QStringLiteral("엑셀 통합 문서는 바로 읽을 수 없습니다. 엑셀에서 '다른 이름으로 "
                                 "저장'으로 'CSV UTF-8' 또는 'CSV'를 골라 저장한 뒤 그 파일을 "
                                 "고르십시오");
        return d;
    }
    bool bad = false;
    // Spreadsheets save "Unicode text" as UTF-16 with a byte-order mark.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const auto enc =
            bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
        d.text = decodeStrict(enc, QByteArrayView(bytes).sliced(2), &bad);
        d.encoding = QStringLiteral("UTF-16");
    } else if (bytes.contains('\0')) {
        d.error = QStringLiteral("글자가 아닌 내용이 있어 데이터 파일이 아닙니다. 스프레드시트에서 "
                                 "CSV나 탭으로 구분된 텍스트로 저장한 파일을 고르십시오");
        return d;
    } else if (bytes.startsWith(kUtf8Bom)) {
        d.text = decodeStrict(QStringDecoder::Utf8, QByteArrayView(bytes).sliced(3), &bad);
        d.encoding = QStringLiteral("UTF-8 BOM");
    } else {
        d.text = decodeStrict(QStringDecoder::Utf8, bytes, &bad);
        d.encoding = QStringLiteral("UTF-8");
        if (bad) {
            qsizetype invalid = 0;
            d.text = decodeCp949(bytes, &invalid);
            d.encoding = QStringLiteral("CP949");
            bad = invalid > 0;
            // More than one invalid byte in twenty counts as not text at all: 51 invalid bytes in
            // 1000 give 1020 > 1000 and fail, while 50 give exactly 1000 and only warn.
            if (invalid * 20 > bytes.size()) {
                d.error = QStringLiteral("UTF-8이나 한글 완성형(CP949) 글자가 아니어서 읽을 수 "
                                         "없습니다. 스프레드시트에서 'CSV UTF-8'로 저장한 파일을 "
                                         "고르십시오");
                return d;
            }
        }
    }
    if (bad)
        d.warning = QStringLiteral("읽을 수 없는 글자를 �로 바꾸었습니다. 파일의 글자 "
                                   "인코딩(UTF-8 또는 CP949)을 확인하십시오.");
    // Text holds few control characters besides tabs and line ends.
    qsizetype control = 0;
    for (const QChar c : std::as_const(d.text))
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n' && c != u'\f') ++control;
    // Fails when control characters exceed one percent of the text: 6 in 500 give 600 > 500 and
    // fail, while 5 give exactly 500 and pass.
    if (control > 0 && control * 100 > d.text.size())
        d.error = QStringLiteral("글자가 아닌 내용이 있어 데이터 파일이 아닙니다. 스프레드시트에서 "
                                 "CSV나 탭으로 구분된 텍스트로 저장한 파일을 고르십시오");
    return d;
}

// The delimiter from the first line, counted outside quotes.
QChar chooseDelimiter(const QString& text, const QString& path) {
    int tabs = 0, commas = 0, semicolons = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"') quoted = !quoted;
        if (quoted) continue;
        if (c == u'\n' || c == u'\r') break;
        if (c == u'\t') ++tabs;
        if (c == u',') ++commas;
        if (c == u';') ++semicolons;
    }
    const QString ext = QFileInfo(path).suffix().toLower();
    const bool tabHint =
        ext == QLatin1String("tsv") || ext == QLatin1String("txt") || ext == QLatin1String("tab");
    if (tabs > 0 && commas == 0) return u'\t';
    if (commas > 0 && tabs == 0) return u',';
    if (tabs > 0 && commas > 0) {
        if (tabHint) return u'\t';
        if (ext == QLatin1String("csv")) return u',';
        return tabs >= commas ? QChar(u'\t') : QChar(u',');
    }
    if (semicolons > 0) return u';';
    return tabHint ? QChar(u'\t') : QChar(u',');
}

struct Records {
    std::vector<QStringList> rows; // the header first
    int unterminatedAt = -1;       // record index where a quote never closed
};

// Fields as spreadsheets write them: quotes around a field that holds the
// delimiter, a quote or a line break, a quote doubled inside; CR LF, LF or CR
// ending a record. Line breaks inside a field become "\n".
Records splitRecords(const QString& text, QChar delim) {
    Records out;
    QStringList record;
    QString field;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // recordOpen lets text after the last line end still form a record, while a final line end
    // adds no empty one.
    bool recordOpen = false;
    auto endField = [&] {
        record << field;
        field.clear();
    };
    auto endRecord = [&] {
        endField();
        out.rows.push_back(std::move(record));
        record = QStringList();
        recordOpen = false;
    };
    while (i < n) {
        recordOpen = true;
        QChar c = text[i];
        if (c == u'"' && field.isEmpty()) {
            // A quoted field, up to the quote that is not doubled.
            ++i;
            bool closed = false;
            while (i < n) {
                c = text[i];
                if (c == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (c == u'\r') {
                    field += u'\n';
                    i += (i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
                    continue;
                }
                field += c;
                ++i;
            }
            if (!closed) {
                // Only the first unclosed quote is noted; its value is the record index, so 0
                // means the header and n the nth data row.
                if (out.unterminatedAt < 0) out.unterminatedAt = static_cast<int>(out.rows.size());
                // The file's last line end closes the record, not the cell.
                while (field.endsWith(u'\n'))
                    field.chop(1);
            }
            // Text after the closing quote belongs to the field, as
            // spreadsheets read it.
            while (i < n && text[i] != delim && text[i] != u'\r' && text[i] != u'\n')
                field += text[i++];
            // The delimiter or line end that stopped the loop above is handled on the next pass.
            continue;
        }
        if (c == delim) {
            endField();
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            i += (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
            // An empty line in the middle becomes a record of one empty field; parseData removes
            // such records only at the end.
            endRecord();
        } else {
            field += c;
            ++i;
        }
    }
    if (recordOpen) endRecord();
    return out;
}

// Whitespace-only cells count as empty, and a record with no cells is empty too.
bool allEmpty(const QStringList& cells) {
    for (const QString& c : cells)
        if (!c.trimmed().isEmpty()) return false;
    return true;
}

} // namespace

// fail empties the table but keeps path, so the file can still be named; warnings gathered earlier
// stay in the result.
DataReadResult parseData(const QByteArray& bytes, const QString& path) {
    DataReadResult r;
    r.table.path = path;
    const QString label = fileLabel(path);
    auto fail = [&](const QString& why) {
        r.error = QStringLiteral("%1을(를) 읽을 수 없습니다: %2.").arg(label, why);
        r.table = DataTable{};
        r.table.path = path;
        return r;
    };
    // The limit is held here as well as in readDataFile, so readDataFile's one extra byte fails at
    // this check.
    if (bytes.size() > kMaxDataFileSize)
        return fail(QStringLiteral("파일이 너무 큽니다 (최대 %1MB). 필요한 행만 남겨 저장한 "
                                   "파일을 고르십시오")
                        .arg(kMaxDataFileSize / (1024 * 1024)));
    const Decoded d = decode(bytes);
    if (!d.error.isEmpty()) return fail(d.error);
    if (d.text.trimmed().isEmpty())
        return fail(QStringLiteral("파일이 비어 있습니다. 첫 줄에 열 이름을, 그 아래에 한 줄에 "
                                   "한 상품씩 적은 파일을 고르십시오"));
    r.table.encoding = d.encoding;
    if (!d.warning.isEmpty()) r.warnings << d.warning;

    const QChar delim = chooseDelimiter(d.text, path);
    r.table.delimiter = delim;
    Records rec = splitRecords(d.text, delim);
    // Spreadsheets end with empty lines or rows of bare delimiters.
    while (!rec.rows.empty() && allEmpty(rec.rows.back()))
        rec.rows.pop_back();
    // A header made only of blank cells counts as no header.
    if (rec.rows.empty() || allEmpty(rec.rows.front()))
        return fail(QStringLiteral("첫 줄에 열 이름이 없습니다. 첫 줄에 '상품명', '가격'처럼 열 "
                                   "이름을 적으십시오"));
    if (rec.unterminatedAt >= 0)
        r.warnings << QStringLiteral("%1: 닫는 따옴표가 없어 파일 끝까지를 한 칸으로 "
                                     "읽었습니다. 그 줄의 따옴표를 확인하십시오.")
                          .arg(rec.unterminatedAt == 0
                                   ? QStringLiteral("첫 줄(열 이름)")
                                   : QStringLiteral("%1번째 행").arg(rec.unterminatedAt));

    for (const QString& name : rec.rows.front())
        r.table.columns << name.trimmed();
    // Spreadsheets may close the header with an empty cell.
    while (r.table.columns.size() > 1 && r.table.columns.back().isEmpty())
        r.table.columns.removeLast();
    QStringList seen;
    for (const QString& name : std::as_const(r.table.columns)) {
        // Each repeated non-empty name is warned about once, however often it repeats; columnIndex
        // then returns the first column of that name.
        if (!name.isEmpty() && seen.contains(name) &&
            !r.warnings.contains(QStringLiteral("열 이름 '%1'이(가) 두 번 이상 있습니다. 앞의 "
                                                "열을 씁니다.")
                                     .arg(name)))
            r.warnings << QStringLiteral("열 이름 '%1'이(가) 두 번 이상 있습니다. 앞의 열을 "
                                         "씁니다.")
                              .arg(name);
        seen << name;
    }

    const qsizetype width = r.table.columns.size();
    QList<int> cut;
    r.table.rows.reserve(rec.rows.size() - 1);
    // k starts at 1 to skip the header, so k is also the data row number as users count it, which
    // cut records.
    for (size_t k = 1; k < rec.rows.size(); ++k) {
        QStringList& row = rec.rows[k];
        // Longer rows are cut to the header's width, but only rows whose extra cells hold text are
        // reported; shorter rows are padded with empty strings, so every row ends with exactly one
        // cell per column.
        if (row.size() > width) {
            bool lost = false;
            for (qsizetype c = width; c < row.size(); ++c)
                lost = lost || !row[c].trimmed().isEmpty();
            if (lost) cut << static_cast<int>(k);
            row.resize(width);
        }
        while (row.size() < width)
            row << QString();
        r.table.rows.push_back(std::move(row));
    }
    if (!cut.isEmpty())
        r.warnings << QStringLiteral("%1번째 행: 열 이름보다 칸이 많아 남는 칸을 버렸습니다. 첫 "
                                     "줄에 열 이름을 더하거나 남는 칸을 지우십시오.")
                          .arg(rowList(cut));
    return r;
}

// Checks the path before opening so each case gets its own message; after parsing, the table's
// path becomes absolute, on success and failure alike.
DataReadResult readDataFile(const QString& path) {
    DataReadResult r;
    r.table.path = path;
    auto fail = [&](const QString& why) {
        r.error = QStringLiteral("%1을(를) 읽을 수 없습니다: %2.").arg(fileLabel(path), why);
        return r;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("파일이 없습니다. 파일 이름과 폴더를 확인하십시오"));
    if (info.isDir())
        return fail(QStringLiteral("파일이 아니라 폴더입니다. 그 안의 CSV 파일을 고르십시오"));
    // A pipe or a device could block or never end.
    if (!info.isFile())
        return fail(QStringLiteral("일반 파일이 아닙니다. 저장된 CSV 파일을 고르십시오"));
    if (info.size() > kMaxDataFileSize)
        return fail(QStringLiteral("파일이 너무 큽니다 (최대 %1MB). 필요한 행만 남겨 저장한 "
                                   "파일을 고르십시오")
                        .arg(kMaxDataFileSize / (1024 * 1024)));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("파일을 열 수 없습니다 (%1). 읽기 권한을 확인하십시오")
                        .arg(f.errorString()));
    // Reading one byte past the limit lets parseData refuse a file that grew after the size check.
    const QByteArray bytes = f.read(kMaxDataFileSize + 1);
    if (f.error() != QFileDevice::NoError)
        return fail(QStringLiteral("읽는 중 오류가 났습니다 (%1). 디스크를 확인하십시오")
                        .arg(f.errorString()));
    r = parseData(bytes, path);
    r.table.path = info.absoluteFilePath();
    return r;
}

// Turns comma-separated 1-based numbers and ranges into 0-based indices in the order written,
// keeping duplicates: "1-3, 2" gives 0, 1, 2, 1. Empty text selects every row; any failure clears
// rows and returns false, with the reason in error when one is given.
bool parseRowRange(const QString& text, int rowCount, std::vector<int>* rows, QString* error) {
    rows->clear();
    auto fail = [&](const QString& why) {
        rows->clear();
        if (error) *error = why;
        return false;
    };
    if (rowCount <= 0)
        return fail(QStringLiteral("데이터 파일에 행이 없습니다. 첫 줄의 열 이름 아래에 상품을 "
                                   "한 줄에 하나씩 적으십시오."));
    const QString example = QStringLiteral("1-40, 3, 1-5,9,12- 처럼 적으십시오.");
    const QString all = text.trimmed();
    if (all.isEmpty()) {
        for (int i = 0; i < rowCount; ++i)
            rows->push_back(i);
        return true;
    }
    // Only plain digits pass, so a sign, an inner space or a decimal point makes ok false.
    auto number = [](const QString& s, bool* ok) {
        const QString t = s.trimmed();
        *ok = !t.isEmpty();
        for (const QChar c : t)
            *ok = *ok && c.unicode() >= '0' && c.unicode() <= '9';
        // Beyond any table: clamp so the message can name it.
        return *ok ? static_cast<int>(std::min<qint64>(t.toLongLong(), 1'000'000'000)) : 0;
    };
    for (const QString& raw : all.split(QLatin1Char(','))) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            return fail(QStringLiteral("행 범위 '%1'에 빈 칸이 있습니다. %2").arg(all, example));
        // The first dash splits the part: "-3" runs from 1, "2-" runs to rowCount, and "3-4-5"
        // fails because its right side is not a number.
        const qsizetype dash = part.indexOf(QLatin1Char('-'));
        int from = 0, to = 0;
        bool okFrom = true, okTo = true;
        if (dash < 0) {
            from = to = number(part, &okFrom);
        } else {
            const QString left = part.left(dash).trimmed(), right = part.mid(dash + 1).trimmed();
            from = left.isEmpty() ? 1 : number(left, &okFrom);
            to = right.isEmpty() ? rowCount : number(right, &okTo);
        }
        if (!okFrom || !okTo)
            return fail(QStringLiteral("'%1'은(는) 행 범위가 아닙니다. %2").arg(part, example));
        // A zero, as in "0-2", is refused here.
        if (from < 1 || to < 1)
            return fail(QStringLiteral("'%1': 행 번호는 1부터 셉니다 (1은 열 이름 아래 첫 행). "
                                       "%2")
                            .arg(part, example));
        if (from > to)
            return fail(QStringLiteral("'%1': 범위의 시작이 끝보다 큽니다. 작은 번호를 앞에 "
                                       "적으십시오.")
                            .arg(part));
        // Example: with 5 rows, "4-9" fails naming row 9; when from is already too large, from is
        // named instead.
        if (to > rowCount || from > rowCount)
            return fail(QStringLiteral("'%1': %2번째 행이 없습니다. 데이터 파일에는 %3개 행이 "
                                       "있습니다.")
                            .arg(part)
                            .arg(from > rowCount ? from : to)
                            .arg(rowCount));
        for (int i = from; i <= to; ++i)
            rows->push_back(i - 1);
    }
    return true;
}

} // namespace zep
