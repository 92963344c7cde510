/*
 * Checks that parseData turns raw spreadsheet bytes plus a path into a table of column names and
 * rows, reporting which encoding it found, and that readDataFile does the same for files on disk.
 * Each accepted case compares the columns, every row, the encoding label and whether the joined
 * warnings contain an expected phrase. Each refused case expects an error that quotes the file's
 * base name and a table with no rows. The file test writes real files into a temporary folder, one
 * of them a byte over kMaxDataFileSize, to reach the size and file-type refusals.
 */
#include "model/Cp949.h"
#include "model/DataTable.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// Gives the CP949 cases their bytes; a failed encode is recorded as a test failure, but the bytes
// are still returned so the case runs on.
QByteArray cp949(const QString& s) {
    QByteArray b;
    EXPECT_TRUE(encodeCp949(s, &b));
    return b;
}

// One parse scenario: the bytes, a path whose extension can decide the delimiter, and what the
// table and its warnings should hold.
struct TableCase {
    const char* name;
    QByteArray bytes;
    QString path;
    QStringList columns;
    std::vector<QStringList> rows;
    QString encoding;
    QString warningHas; // empty: no warning expected
};

} // namespace

TEST(DataTable, ReadsWhatSpreadsheetsWrite) {
    const QByteArray utf8 = QStringLiteral("상품명,가격\n사과,9900\n배,12000\n").toUtf8();
    // Worked example from the short/long row case: "1" is padded to {"1","",""}, while "1,2,3,4"
    // and "1,2,3,," are both cut to three cells, and a warning names the second data row. In the
    // trailing-rows case, the blank and "," lines after "3,4" are dropped, but the "," between
    // data rows stays as two empty cells.
    const std::vector<TableCase> cases = {
        {"utf8",
         utf8,
         "p.csv",
         {"상품명", "가격"},
         {{"사과", "9900"}, {"배", "12000"}},
         "UTF-8",
         {}},
        {"utf8 bom and CRLF",
         "\xEF\xBB\xBF" + QStringLiteral("상품명,가격\r\n사과,9900\r\n").toUtf8(),
         "p.csv",
         {"상품명", "가격"},
         {{"사과", "9900"}},
         "UTF-8 BOM",
         {}},
        {"cp949 with CR line ends",
         cp949(QStringLiteral("상품명,가격\r사과,9900\r")),
         "p.csv",
         {"상품명", "가격"},
         {{"사과", "9900"}},
         "CP949",
         {}},
        {"utf16 unicode text",
         QByteArray("\xFF\xFE") +
             QByteArray(
                 reinterpret_cast<const char*>(QStringLiteral("상품명\t가격\r\n배\t1\r\n").utf16()),
                 2 * QStringLiteral("상품명\t가격\r\n배\t1\r\n").size()),
         "p.txt",
         {"상품명", "가격"},
         {{"배", "1"}},
         "UTF-16",
         {}},
        {"tabs, commas inside cells",
         QStringLiteral("상품명\t가격\n사과, 부사\t1,200\n").toUtf8(),
         "p.csv",
         {"상품명", "가격"},
         {{"사과, 부사", "1,200"}},
         "UTF-8",
         {}},
        {"quoted comma, doubled quote, line break",
         QStringLiteral("상품명,설명,가격\n\"사과, 부사\",\"그는 \"\"맛있다\"\"\n고 했다\",9900\n")
             .toUtf8(),
         "p.csv",
         {"상품명", "설명", "가격"},
         {{"사과, 부사", "그는 \"맛있다\"\n고 했다", "9900"}},
         "UTF-8",
         {}},
        {"quoted CRLF inside a cell",
         "a,b\r\n\"x\r\ny\",2\r\n",
         "p.csv",
         {"a", "b"},
         {{"x\ny", "2"}},
         "UTF-8",
         {}},
        {"empty cells and trimmed names",
         QStringLiteral(" 상품명 , 가격 \n,\n배,\n,5\n").toUtf8(),
         "p.csv",
         {"상품명", "가격"},
         {{"", ""}, {"배", ""}, {"", "5"}},
         "UTF-8",
         {}},
        {"short row padded, long row cut and named",
         "a,b,c\n1\n1,2,3,4\n1,2,3,,\n",
         "p.csv",
         {"a", "b", "c"},
         {{"1", "", ""}, {"1", "2", "3"}, {"1", "2", "3"}},
         "UTF-8",
         "2번째 행"},
        {"header only", "a,b\r\n", "p.csv", {"a", "b"}, {}, "UTF-8", {}},
        {"trailing empty rows dropped, inner kept",
         "a,b\n1,2\n,\n3,4\n\n,\n\n",
         "p.csv",
         {"a", "b"},
         {{"1", "2"}, {"", ""}, {"3", "4"}},
         "UTF-8",
         {}},
        {"semicolon list", "a;b\n1;2\n", "p.csv", {"a", "b"}, {{"1", "2"}}, "UTF-8", {}},
        {"tab and comma in header: extension decides",
         "a,x\tb\n1,2\t3\n",
         "p.tsv",
         {"a,x", "b"},
         {{"1,2", "3"}},
         "UTF-8",
         {}},
        {"single column", "name\nA\nB\n", "p.csv", {"name"}, {{"A"}, {"B"}}, "UTF-8", {}},
        {"unterminated quote named",
         "a,b\n1,\"open\n2,3\n",
         "p.csv",
         {"a", "b"},
         {{"1", "open\n2,3"}},
         "UTF-8",
         "1번째 행"},
        {"duplicate column named", "a,a\n1,2\n", "p.csv", {"a", "a"}, {{"1", "2"}}, "UTF-8", "'a'"},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DataReadResult r = parseData(c.bytes, c.path);
        // ASSERT returns from the whole test, so a failed parse skips every later case and prints
        // the parser's error.
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.table.columns, c.columns);
        // The sizes are asserted before the loop so that indexing never runs past either vector.
        ASSERT_EQ(r.table.rows.size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(r.table.rows[i], c.rows[i]) << "row " << i + 1;
        EXPECT_EQ(r.table.encoding, c.encoding);
        // An empty warningHas demands no warnings at all, not just no matching one.
        if (c.warningHas.isEmpty())
            EXPECT_TRUE(r.warnings.isEmpty()) << r.warnings.join('\n').toStdString();
        else
            EXPECT_TRUE(r.warnings.join('\n').contains(c.warningHas))
                << r.warnings.join('\n').toStdString();
    }
}

TEST(DataTable, RefusesWhatIsNoTableInKoreanNamingTheFile) {
    const struct {
        const char* name;
        QByteArray bytes;
        QString says;
    } cases[] = {
        {"empty", "", "비어 있습니다"},
        {"blank lines only", "\xEF\xBB\xBF\r\n  \r\n", "비어 있습니다"},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "데이터 파일이 아닙니다"},
        {"workbook", QByteArray("PK\x03\x04\x14\0\0\0", 8), "CSV"},
        {"header row empty", ",,\n1,2,3\n", "열 이름이 없습니다"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The path has a folder, but the error must quote only "가격표.csv".
        const DataReadResult r = parseData(c.bytes, "/tmp/가격표.csv");
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(r.error.contains("'가격표.csv'")) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(c.says)) << r.error.toStdString();
        // A refusal must still leave an empty table, not a partly filled one.
        EXPECT_EQ(r.table.rowCount(), 0);
    }
}

TEST(DataTable, ReadsFilesAndRefusesMissingFoldersAndHugeOnes) {
    QTemporaryDir tmp;
    const QString good = tmp.filePath("p.csv");
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cp949(QStringLiteral("상품명,가격\n사과,9900\n")));
    }
    DataReadResult r = readDataFile(good);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.table.path, good);
    // columnIndex maps a name to the column passed to cell(row, column); row 0 is the first data
    // row, not the header.
    EXPECT_EQ(r.table.cell(0, r.table.columnIndex("가격")), "9900");
    // A row past the end yields an empty string rather than failing.
    EXPECT_EQ(r.table.cell(1, 0), ""); // beyond the rows
    // columnIndex trims its argument before matching.
    EXPECT_EQ(r.table.columnIndex(" 상품명 "), 0);
    EXPECT_EQ(r.table.columnIndex("없음"), -1);

    const QString big = tmp.filePath("big.csv");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // resize grows the file to one byte past the limit without writing content, so only the
        // size can cause the refusal.
        ASSERT_TRUE(f.resize(kMaxDataFileSize + 1));
    }
    // The four refusals are a missing file, the temporary folder itself, the oversized file and a
    // device node, each with its own phrase.
    const struct {
        QString path, says;
    } bad[] = {{tmp.filePath("none.csv"), "파일이 없습니다"},
               {tmp.path(), "폴더"},
               {big, "너무 큽니다"},
               {"/dev/zero", "일반 파일이 아닙니다"}};
    for (const auto& c : bad) {
        r = readDataFile(c.path);
        EXPECT_FALSE(r.ok()) << c.path.toStdString();
        EXPECT_TRUE(r.error.contains(c.says)) << r.error.toStdString();
    }
}
