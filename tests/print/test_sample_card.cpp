/*
 * Exports the sample card merged with its twenty data rows to a PDF, four cards to an A4 sheet, by
 * running the program headless. It then checks each of the five sheets in two ways. pdftotext
 * gives the sheet's text, which must hold each card's product name and formatted price. pdftoppm
 * renders the sheet to an image, and each card's region, placed by the same imposition the program
 * computes, is cut out and its barcode decoded.
 */
#include "model/DataTable.h"
#include "model/ZepFile.h"
#include "print/ReadBack.h"
#include "render/Batch.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// A tool's standard output.
QString run(const QString& program, const QStringList& args) {
    // The wait is capped at two minutes. Output is read whether or not the tool finished, so a
    // tool that fails gives partial or empty text and the test fails at a later comparison.
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The sample card and its twenty products, headless and four to an A4
// sheet: every card shows its product's name and price, and its barcode
// reads back as that product's code.
TEST(SampleCard, FourToASheetEachCardShowsItsProductAndItsCode) {
    // Both tools are required: one gives the sheet text and the other the image the barcodes are
    // read from. The test skips rather than fails when either is absent.
    for (const char* tool : {"pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << "no " << tool;
    const QDir work(test::buildHome() + QStringLiteral("/WORK"));
    const QString card = work.filePath(QStringLiteral("sample-card.zep"));
    const DataReadResult data = readDataFile(work.filePath(QStringLiteral("sample.csv")));
    ASSERT_TRUE(data.ok()) << data.error.toStdString();
    const DataTable& t = data.table;
    // Twenty rows at four cards per sheet give the five sheets looped over below.
    ASSERT_EQ(t.rowCount(), 20);

    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("cards.pdf"));
    const test::ProgramRun said =
        test::runZephyra({"--export", pdf, card, "--data", t.path, "--per-sheet", "A4"});
    ASSERT_EQ(said.code, 0) << said.err.toStdString();

    Document doc;
    QString error;
    ASSERT_TRUE(ReadDocument(doc, test::buildHome(), card, &error)) << error.toStdString();
    BatchOptions a4;
    a4.perSheet = true;
    // 56.7 twips per millimetre makes 210 x 297 mm about 11907 x 16840 twips. impose is recomputed
    // here to learn where each card lies on the sheet, so the barcode crops only hit their cards
    // if this matches the exporter's layout.
    a4.sheet = QSizeF(210 * 56.7, 297 * 56.7);
    const Imposition im = impose(doc.page, a4);
    ASSERT_EQ(im.perSheet(), 4);

    const double dpi = 200;
    const int name = t.columnIndex(QStringLiteral("상품명"));
    const int price = t.columnIndex(QStringLiteral("가격"));
    const int barcode = t.columnIndex(QStringLiteral("바코드"));
    for (int sheet = 0; sheet < 5; ++sheet) {
        const QString page = QString::number(sheet + 1);
        QString text = run(QStringLiteral("pdftotext"), {"-f", page, "-l", page, pdf, "-"});
        // Control characters such as newlines become spaces, and then all spaces go. A product
        // name that pdftotext split across lines still matches the name with its own spaces
        // removed.
        for (QChar& c : text)
            if (c.unicode() < 0x20) c = u' ';
        text.remove(u' ');
        const QString prefix = tmp.filePath(QStringLiteral("sheet"));
        // -singlefile writes prefix.png with no page-number suffix, which is the file name read
        // next.
        run(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi), "-f", page, "-l", page, "-png",
                                         "-singlefile", pdf, prefix});
        const QImage image(prefix + QStringLiteral(".png"));
        ASSERT_FALSE(image.isNull());
        for (int k = 0; k < 4; ++k) {
            // Cards follow row order: sheet 1 holds rows 0 to 3, and sheet 5 holds rows 16 to 19.
            const int row = sheet * 4 + k;
            SCOPED_TRACE("row " + std::to_string(row + 1));
            QString product = t.cell(row, name);
            product.remove(u' ');
            EXPECT_TRUE(text.contains(product)) << text.toStdString();
            // English grouping formats the price, so 9900 becomes 9,900 followed by 원.
            const QString won = QLocale(QLocale::English).toString(t.cell(row, price).toInt()) +
                                QStringLiteral("원");
            EXPECT_TRUE(text.contains(won)) << won.toStdString();
            const QPointF at = im.positions[static_cast<size_t>(k)];
            // Positions and card size are in twips. Dividing by 1440 gives inches, and multiplying
            // by 200 dpi gives pixels, so a card at x = 720 twips starts at pixel 100.
            const QRect px(qRound(at.x() / 1440 * dpi), qRound(at.y() / 1440 * dpi),
                           qRound(im.card.width() / 1440 * dpi),
                           qRound(im.card.height() / 1440 * dpi));
            EXPECT_EQ(test::readCode(image.copy(px)).text, t.cell(row, barcode));
        }
    }
}
