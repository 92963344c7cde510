/*
 * Tests batch output of a price-card document merged with CSV rows: reading row ranges, laying
 * several cards onto one sheet with cut marks, PDF and PNG export, printing and the command line.
 * Helpers build an A6 card with merge fields and a product table, and then check each PDF by
 * running pdfinfo and pdftotext and parsing their text output. Tests that read PDFs skip when
 * those tools are not on PATH. Sizes are given in millimetres multiplied by 56.7.
 */
#include "model/Page.h"
#include "model/PaperSizes.h"
#include "model/ZepFile.h"
#include "platform/Printing.h"
#include "render/Batch.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// A4 portrait, 210 × 297 mm, in the same units that ApplyPageSize gives the card.
const QSizeF kA4(210 * 56.7, 297 * 56.7);

// An A6 price card: the name, the price with grouping, and a picture.
Document card(const QString& picture = {}) {
    // The fields are filled from each row. "#,##0" groups thousands, so a price of 17000 prints as
    // 17,000, as the PDF tests check.
    Document d;
    ApplyPageSize(d.page, 105, 148);
    TextObject name;
    name.caption = "{상품명}";
    name.fontSize = 28;
    name.left = name.top = 600;
    d.add(name);
    TextObject price;
    price.caption = "특가 {가격:#,##0}원";
    price.fontSize = 20;
    price.left = 600;
    price.top = 3000;
    d.add(price);
    if (!picture.isEmpty()) {
        PictureObject p;
        p.path = picture;
        // The picture is loaded once here. The PDF test then checks that its 24 pages share a
        // single stored image.
        p.picture = Picture::load(picture);
        p.left = 600, p.top = 5000, p.width = 1500, p.height = 1500;
        d.add(p);
    }
    return d;
}

// Rows "상품1", 1000 … "상품n", n × 1000.
DataTable products(int n) {
    // The header names the two columns that the card's fields use.
    QString csv = "상품명,가격\n";
    for (int i = 1; i <= n; ++i)
        csv += QStringLiteral("상품%1,%2\n").arg(i).arg(i * 1000);
    return parseData(csv.toUtf8(), "p.csv").table;
}

// Zero-based indices 0 … n-1, the form that the export calls take. Typed ranges count from 1.
std::vector<int> firstRows(int n) {
    std::vector<int> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back(i);
    return rows;
}

// Returns stdout only, after waiting up to 60 s. If the program cannot run, the result is empty
// and the callers' matches fail.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pageCount(const QString& pdf) {
    const auto m = QRegularExpression(R"(Pages:\s+(\d+))").match(run("pdfinfo", {pdf}));
    // -1 when no "Pages:" line came back, so any expected count then fails.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pageText(const QString& pdf, int page) {
    QString text =
        run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    // The embedded font's space may come back as a control character.
    for (QChar& c : text)
        if (c.unicode() < 0x20) c = u' ';
    // Collapsing and trimming whitespace lets a whole page compare as one line, such as "상품17 특가
    // 17,000원".
    return text.simplified();
}

bool havePoppler() {
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// parseRowRange gets a table of 12 rows and returns zero-based indices, so the expected rows are
// shifted down by one. Empty text selects every row, "10-" runs to row 12, "-2" starts at row 1,
// and an 11-digit number must still be reported as a missing row.
TEST(RowRange, ReadsWhatUsersWriteAndNamesWhatIsWrong) {
    const struct {
        const char* text;
        std::vector<int> rows; // from 1, as typed
        const char* says;      // empty: accepted
    } cases[] = {
        {"", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, ""},
        {"3", {3}, ""},
        {"1-3", {1, 2, 3}, ""},
        {" 1 - 2 , 5 ,10- ", {1, 2, 5, 10, 11, 12}, ""},
        {"-2,12", {1, 2, 12}, ""},
        {"13", {}, "13번째 행이 없습니다"},
        {"5-40", {}, "40번째 행이 없습니다"},
        {"0", {}, "1부터"},
        {"4-2", {}, "시작이 끝보다"},
        {"1,,2", {}, "빈 칸"},
        {"a-b", {}, "'a-b'"},
        {"1.5", {}, "'1.5'"},
        {"99999999999", {}, "번째 행이 없습니다"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int> rows;
        QString error;
        const bool ok = parseRowRange(c.text, 12, &rows, &error);
        if (*c.says == 0) {
            ASSERT_TRUE(ok) << error.toStdString();
            std::vector<int> expected;
            for (const int r : c.rows)
                expected.push_back(r - 1);
            EXPECT_EQ(rows, expected);
        } else {
            EXPECT_FALSE(ok);
            // A rejected range must leave the output empty, not partly filled.
            EXPECT_TRUE(rows.empty());
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
        }
    }
    std::vector<int> rows;
    QString error;
    // With no rows at all, even the empty "every row" range fails.
    EXPECT_FALSE(parseRowRange("", 0, &rows, &error));
    EXPECT_TRUE(error.contains("행이 없습니다"));
}

TEST(Imposition, FourA6OnA4AndTheSheetTurnedWhenThatHoldsMore) {
    BatchOptions o;
    o.perSheet = true;
    o.sheet = kA4;
    const Imposition four = impose(card().page, o);
    ASSERT_EQ(four.perSheet(), 4);
    EXPECT_FALSE(four.landscape);
    const double w = 105 * 56.7, h = card().page.height;
    // Two 105 mm widths fill 210 mm exactly, so x starts at 0. Two 148 mm heights take 296 of 297
    // mm, which leaves 0.5 mm above, so top = 28.35.
    const double top = (kA4.height() - 2 * h) / 2; // centred; the widths fill the sheet
    const QPointF expected[] = {{0, top}, {w, top}, {0, top + h}, {w, top + h}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(four.positions[i].x(), expected[i].x(), 0.01) << i;
        EXPECT_NEAR(four.positions[i].y(), expected[i].y(), 0.01) << i;
    }

    // A landscape A6 fits twice upright, four times on the turned sheet.
    PageSetup wide;
    // Upright, 148 mm fits once across 210 and 105 mm twice down 297, giving 2. Turned to 297 ×
    // 210, it fits 2 × 2 = 4, so impose picks the turned sheet and swaps its width to 297 mm.
    ApplyPageSize(wide, 148, 105);
    const Imposition turned = impose(wide, o);
    EXPECT_TRUE(turned.landscape);
    EXPECT_EQ(turned.perSheet(), 4);
    EXPECT_NEAR(turned.sheet.width(), kA4.height(), 0.01);

    // The margin and gap are kept: two by two no longer fits upright.
    o.margin = 283.5;
    EXPECT_EQ(impose(card().page, o).perSheet(), 2);

    PageSetup huge;
    ApplyPageSize(huge, 300, 400);
    Imposition none = impose(huge, o);
    EXPECT_EQ(none.perSheet(), 0);
    // Both an empty document and a 300 × 400 mm card that cannot fit the sheet must be refused.
    // The oversized case must suggest larger paper.
    QString error = prepareBatch(Document{}, products(1), {0}, o, &none);
    EXPECT_FALSE(error.isEmpty());
    Document big = card();
    big.page = huge;
    error = prepareBatch(big, products(1), {0}, o, &none);
    EXPECT_TRUE(error.contains("더 큰 용지")) << error.toStdString();
}

TEST(Imposition, CutMarksStayInTheGapsAndOnTheSheet) {
    PageSetup business;
    ApplyPageSize(business, 90, 55);
    BatchOptions o;
    o.perSheet = true;
    o.sheet = kA4;
    o.gap = 4 * 56.7;
    o.cutMarks = true;
    const Imposition lay = impose(business, o);
    // With a 4 mm gap: 90 + 4 + 90 = 184 ≤ 210 across, and 5 × 55 + 4 × 4 = 291 ≤ 297 down.
    ASSERT_EQ(lay.perSheet(), 10); // two across, five down
    ASSERT_FALSE(lay.cutMarks.empty());
    const QRectF sheet(QPointF(0, 0), lay.sheet);
    for (const QLineF& m : lay.cutMarks) {
        EXPECT_TRUE(sheet.contains(m.p1()) && sheet.contains(m.p2()));
        // No mark is longer than 5 mm.
        EXPECT_LE(m.length(), 5 * 56.7 + 0.01);
        for (const QPointF& at : lay.positions) {
            const QRectF c(at, lay.card);
            // A mark may touch a card's edge line but never run inside it.
            const QRectF inside = c.adjusted(1, 1, -1, -1);
            // The 0.1 padding gives a zero-width line an area, so intersects() can detect it. The
            // 1-unit inset lets marks lie on an edge line.
            const QRectF span = QRectF(m.p1(), m.p2()).normalized().adjusted(-0.1, -0.1, 0.1, 0.1);
            EXPECT_FALSE(inside.intersects(span));
        }
    }
    // The first card's top-left corner is marked on the left, along its top edge.
    const QPointF corner = lay.positions[0];
    // A horizontal mark at the corner's height that ends before the corner's x.
    EXPECT_TRUE(std::any_of(lay.cutMarks.begin(), lay.cutMarks.end(), [&](const QLineF& m) {
        return qFuzzyCompare(m.y1(), corner.y()) && m.y1() == m.y2() &&
               std::max(m.x1(), m.x2()) < corner.x();
    }));
}

TEST(BatchPdf, OnePagePerRowWithThatRowsTextAndPicturesStoredOnce) {
    if (!havePoppler()) GTEST_SKIP() << "no pdftotext";
    QTemporaryDir tmp;
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(tmp.filePath("logo.png")));
    const Document doc = card(tmp.filePath("logo.png"));
    const DataTable table = products(24);
    const QString out = tmp.filePath("cards.pdf");
    int lastDone = 0;
    const BatchResult r =
        exportBatchPdf(doc, table, firstRows(24), BatchOptions{}, out, [&](int done, int total) {
            EXPECT_EQ(total, 24);
            EXPECT_EQ(done, lastDone + 1);
            lastDone = done;
        });
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.pages, 24);
    EXPECT_EQ(lastDone, 24);
    EXPECT_EQ(pageCount(out), 24);
    EXPECT_EQ(pageText(out, 17), "상품17 특가 17,000원");
    // Counts image objects in the raw PDF bytes: one means the picture is written once and shared
    // by every page.
    EXPECT_EQ(readAll(out).count("/Subtype /Image"), 1);

    // Four to an A4 sheet: six sheets, the fifth holding rows 17 to 20.
    BatchOptions sheets;
    sheets.perSheet = true;
    sheets.sheet = kA4;
    // Sheet k holds rows 4k-3 to 4k, so 24 rows make 6 sheets.
    const BatchResult s = exportBatchPdf(doc, table, firstRows(24), sheets, out);
    ASSERT_TRUE(s.ok) << s.error.toStdString();
    EXPECT_EQ(pageCount(out), 6);
    const QString fifth = pageText(out, 5);
    for (int i = 17; i <= 20; ++i)
        EXPECT_TRUE(fifth.contains(QStringLiteral("상품%1 ").arg(i))) << fifth.toStdString();
    EXPECT_FALSE(fifth.contains("상품16 "));
}

TEST(BatchPdf, CancelAndErrorsLeaveTheOldFile) {
    QTemporaryDir tmp;
    const QString out = tmp.filePath("cards.pdf");
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    const DataTable table = products(10);
    int done = 0;
    // Cancellation is asked for once three rows are done.
    const BatchResult cancelled = exportBatchPdf(
        card(), table, firstRows(10), BatchOptions{}, out, [&](int d, int) { done = d; },
        [&] { return done >= 3; });
    EXPECT_FALSE(cancelled.ok);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(done, 3);
    // The earlier file must be untouched.
    EXPECT_EQ(readAll(out), "old");
    // Hidden files are counted too, so a leftover temporary would show up here.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary

    Document unknown = card();
    TextObject stock;
    stock.caption = "재고 {재고}";
    unknown.add(stock);
    BatchResult r = exportBatchPdf(unknown, table, firstRows(2), BatchOptions{}, out);
    EXPECT_FALSE(r.ok);
    // The error must name the unknown field and list the columns that exist.
    EXPECT_TRUE(r.error.contains("{재고}") && r.error.contains("상품명, 가격"))
        << r.error.toStdString();
    // Index 10 does not exist in a 10-row table, and it is reported one-based as row 11.
    r = exportBatchPdf(card(), table, {0, 10}, BatchOptions{}, out);
    EXPECT_TRUE(r.error.contains("11번째 행")) << r.error.toStdString();
    EXPECT_EQ(readAll(out), "old");
}

TEST(BatchPng, FilesNamedByAColumnMadeSafeAndUnique) {
    QTemporaryDir tmp;
    // '/' becomes '_', a repeated name gets "-2", and the empty name and ".." fall back to the row
    // number, 3 and 4.
    const DataTable table =
        parseData(QStringLiteral("상품명,가격\n사과/부사,1\n사과/부사,2\n,3\n..,4\n").toUtf8())
            .table;
    BatchOptions o;
    o.dpi = 24;
    o.nameColumn = "상품명";
    BatchResult r = exportBatchPng(card(), table, firstRows(4), o, tmp.path(), "card-");
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const QStringList names = {"card-사과_부사.png", "card-사과_부사-2.png", "card-3.png",
                               "card-4.png"};
    ASSERT_EQ(r.files.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(QFileInfo(r.files[i]).fileName(), names[i]);
    const QImage first(r.files[0]);
    // At 24 dpi: 105 / 25.4 × 24 ≈ 99.2, giving 99 px, and 148 / 25.4 × 24 ≈ 139.8, giving 140 px.
    EXPECT_EQ(first.size(), QSize(qRound(105 / 25.4 * 24), qRound(148 / 25.4 * 24)));

    // By row number, padded so the files sort in order.
    o.nameColumn.clear();
    // Indices 1 and 10 become rows 2 and 11. With 12 rows they are padded to two digits.
    r = exportBatchPng(card(), products(12), {1, 10}, o, tmp.path(), "n-");
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(QFileInfo(r.files[0]).fileName(), "n-02.png");
    EXPECT_EQ(QFileInfo(r.files[1]).fileName(), "n-11.png");

    o.nameColumn = "이름";
    r = exportBatchPng(card(), table, firstRows(1), o, tmp.path(), "x-");
    // A name column that the table lacks is quoted in the error.
    EXPECT_TRUE(r.error.contains("'이름'")) << r.error.toStdString();
}

TEST(BatchPrint, CardsGoToThePrinterSeveralToASheet) {
    if (!havePoppler()) GTEST_SKIP() << "no pdfinfo";
    QTemporaryDir tmp;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Printing to a PDF file lets pdfinfo count the sheets that were printed.
    printer.setOutputFileName(tmp.filePath("printed.pdf"));
    BatchOptions o;
    o.perSheet = true;
    o.sheet = kA4;
    o.cutMarks = true;
    const DataTable table = products(9);
    EXPECT_EQ(printBatch(printer, card(), table, firstRows(9), o), PrintStatus::Printed);
    // Nine cards at four per sheet make 3 sheets, and the last one holds card 9.
    EXPECT_EQ(pageCount(tmp.filePath("printed.pdf")), 3);
    EXPECT_TRUE(pageText(tmp.filePath("printed.pdf"), 3).contains("상품9 "));

    int done = 0;
    EXPECT_EQ(printBatch(
                  printer, card(), table, firstRows(9), BatchOptions{},
                  [&](int d, int) { done = d; }, [&] { return done >= 2; }),
              PrintStatus::Cancelled);
    QString error;
    // Index 12 lies past the 9 rows, so nothing is printed and the error names row 13.
    EXPECT_EQ(printBatch(printer, card(), table, {12}, BatchOptions{}, {}, {}, &error),
              PrintStatus::NotStarted);
    EXPECT_TRUE(error.contains("13번째 행")) << error.toStdString();
}

namespace {

test::ProgramRun zephyra(const QStringList& args) {
    return test::runZephyra(args);
}

} // namespace

TEST(BatchCommandLine, WritesAPdfPerRowAndNamesTheRowOrColumnOnErrors) {
    if (!havePoppler()) GTEST_SKIP() << "no pdfinfo";
    QTemporaryDir tmp;
    QFile csv(tmp.filePath("p.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // CRLF line endings, as a spreadsheet might write them.
    QString text = "상품명,가격\r\n";
    for (int i = 1; i <= 21; ++i)
        text += QStringLiteral("상품%1,%2\r\n").arg(i).arg(i * 1000);
    csv.write(text.toUtf8());
    csv.close();
    // The document names its data file, so no --data is needed.
    Document doc = card();
    doc.dataFile = csv.fileName();
    QString error;
    const QString zep = tmp.filePath("card.zep");
    ASSERT_TRUE(WriteDocument(doc, test::buildHome(), zep, &error)) << error.toStdString();

    const QString pdf = tmp.filePath("out.pdf");
    // Without --rows, every one of the 21 rows becomes a page.
    test::ProgramRun r = zephyra({"--export", pdf, zep});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(pageCount(pdf), 21);
    EXPECT_EQ(pageText(pdf, 17), "상품17 특가 17,000원");

    // Rows 2-6 give five cards, four per A4 sheet, so 2 pages.
    r = zephyra({"--export", pdf, zep, "--data", csv.fileName(), "--rows", "2-6", "--per-sheet",
                 "a4", "--cut-marks"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(pageCount(pdf), 2);

    // A PNG output name becomes a pattern: the row number, padded, is added to the base name.
    r = zephyra({"--export", tmp.filePath("out.png"), zep, "--rows", "9-10", "--dpi", "20"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(tmp.filePath("out-09.png")));
    EXPECT_TRUE(QFileInfo::exists(tmp.filePath("out-10.png")));

    Document stock = card();
    TextObject t;
    t.caption = "{재고}";
    stock.add(t);
    const QString stockZep = tmp.filePath("stock.zep");
    ASSERT_TRUE(WriteDocument(stock, test::buildHome(), stockZep, &error));
    // Each run must exit nonzero and say the quoted fragment on stderr.
    const struct {
        QStringList args;
        const char* says;
    } bad[] = {
        {{"--export", pdf, zep, "--rows", "30"}, "30번째 행"},
        {{"--export", pdf, zep, "--rows", "3-x"}, "'3-x'"},
        {{"--export", pdf, stockZep, "--data", csv.fileName()}, "{재고}"},
        {{"--export", pdf, zep, "--data", tmp.filePath("none.csv")}, "'none.csv'"},
        {{"--export", pdf, zep, "--per-sheet", "Z9"}, "'Z9'"},
        {{"--export", pdf, stockZep, "--rows", "1"}, "--data"},
        {{"--export", tmp.filePath("out.svg"), zep, "--rows", "1"}, ".pdf"},
        {{zep, "--rows", "1"}, "--rows"},
        {{"--print", zep, "--printer", "없는-프린터"}, "프린터"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        r = zephyra(c.args);
        EXPECT_NE(r.code, 0);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
    }
    // The PDF from the second run, which had 2 pages, must survive every failed run.
    EXPECT_EQ(pageCount(pdf), 2); // failed runs left the last PDF as it was
}
