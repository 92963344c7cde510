#pragma once
// A table of products read from a spreadsheet saved as CSV or tab-separated
// text, for printing one card per row. The first row names the columns.
// Row and column arguments are indexes from 0; users are shown row index + 1
// (row 1 is the first row under the names).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace zep {

struct DataTable {
    QString path;        // where it was read from; empty for bytes in memory
    QStringList columns; // trimmed names, as many as every row has cells
    std::vector<QStringList> rows;
    QString encoding; // "UTF-8", "UTF-8 BOM", "UTF-16", "CP949"
    QChar delimiter = QLatin1Char(',');

    // The first column of that name (trimmed; exact, else ignoring case), -1 for none.
    int columnIndex(const QString& name) const;
    int rowCount() const { return static_cast<int>(rows.size()); }
    // Empty outside the table. Line breaks inside a cell are "\n".
    QString cell(int row, int col) const;
};

struct DataReadResult {
    DataTable table;
    QString error;        // why there is no table, in Korean with what to do
    QStringList warnings; // what was read differently from the file, naming rows
    bool ok() const { return error.isEmpty(); }
};

// Files larger than this are refused unread: no card run needs more.
inline constexpr qint64 kMaxDataFileSize = 32 * 1024 * 1024;

// Reads a data file. Encoding: a byte-order mark, else UTF-8 when the bytes
// are valid UTF-8, else code page 949. Delimiter: see parseData.
DataReadResult readDataFile(const QString& path);

// The same for bytes in memory; path names the file in messages and its
// extension hints the delimiter when the header line leaves it open. The
// header line decides: tabs and no commas outside quotes mean tab, commas and
// no tabs mean comma; with both, .csv means comma and .tsv/.txt tab, else the
// more frequent; with neither, a semicolon list (as some spreadsheets write
// CSV), else one column.
DataReadResult parseData(const QByteArray& bytes, const QString& path = {});

// Rows as users write them: "1-40", "3", "1-5,9,12-" ("12-" runs to the last
// row, "-5" from the first), blanks allowed; empty means every row. Fills
// *rows with indexes from 0 in the order written. False, with a Korean
// reason naming the part and what to write, when a part is not a range or
// names a row the table does not have.
bool parseRowRange(const QString& text, int rowCount, std::vector<int>* rows, QString* error);

} // namespace zep
