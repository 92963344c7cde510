/*
 * Tests printing and the preview's zoom arithmetic. The page tests print an A4 document with two
 * marker blocks into a PDF through printPage. They read the PDF's media box and, when pdftoppm is
 * installed, rasterise the file at 72 dpi to check where the blocks land. The zoom tests drive the
 * helpers behind the percent box, the zoom buttons and the fitting modes. The PrintCommand fixture
 * fakes the printer list and setup through the shared print hooks and resets the shared program
 * printer, then checks PrintDocument's result, the cancel flag, the progress and the prompts.
 */
#include "editing/Editor.h"
#include "model/Page.h"
#include "platform/Printing.h"
#include "support/TestSupport.h"
#include "ui/print/Preview.h"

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

// A filled shape that prints black.
void addBlock(Document& d, double l, double t, double w, double h) {
    ShapeObject s;
    s.backStyle = 1, s.backColour = 0, s.borderColour = 0;
    s.left = l, s.top = t, s.width = w, s.height = h;
    d.add(s);
}

// An A4 page with a block an inch from the top-left corner and one touching
// the bottom-right corner, so a shifted, scaled or turned print shows.
Document a4(bool landscape) {
    Document d;
    if (landscape)
        ApplyPageSize(d.page, 297, 210);
    else
        ApplyPageSize(d.page, 210, 297);
    d.page.landscape = landscape;
    addBlock(d, 1440, 1440, 720, 720);
    // Set 720 twips short of each edge, so with its 720-twip size it ends exactly on the far
    // corner.
    addBlock(d, d.page.width - 720, d.page.height - 720, 720, 720);
    return d;
}

// The printer as the printer setup leaves it: upright A4 into a PDF file.
void pointAtPdf(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
}

// Reads the raw PDF text and takes the first media box that starts at 0 0; an unreadable file or
// no match gives an empty size.
QSizeF mediaBox(const QString& pdf) {
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const auto m = QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")
                       .match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The first page at 72 dpi: one pixel per point, 20 twips.
QImage rasterise(const QString& pdf) {
    const QString out = pdf + ".raster";
    QProcess p;
    // -singlefile writes only the first page, to out + ".png"; a failed run leaves a null image,
    // which the size check then catches.
    p.start("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, out});
    p.waitForFinished(30000);
    return QImage(out + ".png");
}

bool dark(const QImage& img, int x, int y) {
    // A grey level under 80 of 255 counts as dark.
    return qGray(img.pixel(x, y)) < 80;
}

} // namespace

TEST(Printing, PrintsThePageOneToOneFromThePapersCornerInItsOrientation) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "no pdftoppm";
    QTemporaryDir tmp;
    for (bool landscape : {false, true}) {
        const Document d = a4(landscape);
        const QString file = tmp.filePath(landscape ? "land.pdf" : "port.pdf");
        QPrinter printer(QPrinter::HighResolution);
        // The printer is set to portrait A4 whatever the document, so the landscape case checks
        // that the print turns to the document's orientation.
        pointAtPdf(printer, file);
        ASSERT_EQ(printPage(printer, d), PrintStatus::Printed);

        const QSizeF box = mediaBox(file);
        // A4 in points, 595 × 842, swapped for landscape.
        const QSizeF paper = landscape ? QSizeF(842, 595) : QSizeF(595, 842);
        EXPECT_NEAR(box.width(), paper.width(), 1) << landscape;
        EXPECT_NEAR(box.height(), paper.height(), 1) << landscape;

        const QImage img = rasterise(file);
        ASSERT_EQ(img.size(), paper.toSize()) << landscape;
        // The first block covers 72..108 points from the corner.
        EXPECT_TRUE(dark(img, 74, 74)) << landscape;
        EXPECT_TRUE(dark(img, 106, 106)) << landscape;
        EXPECT_FALSE(dark(img, 68, 90)) << landscape;
        EXPECT_FALSE(dark(img, 112, 90)) << landscape;
        EXPECT_FALSE(dark(img, 90, 68)) << landscape;
        // The second ends on the paper's far corner.
        const int w = img.width(), h = img.height();
        // The block covers the last 36 points each way: w − 2 and w − 34 lie inside it, w − 40
        // lies left of it.
        EXPECT_TRUE(dark(img, w - 2, h - 2)) << landscape;
        EXPECT_TRUE(dark(img, w - 34, h - 34)) << landscape;
        EXPECT_FALSE(dark(img, w - 40, h - 20)) << landscape;
    }
}

TEST(Printing, ZoomBoxRules) {
    // Each case gives the typed text, the last applied zoom, and the zoom expected or none. 10
    // itself does not apply but 10.5 does, 100 matches the last zoom, and a trailing % is
    // accepted.
    struct Typed {
        const char* text;
        double last;
        std::optional<double> zoom;
    };
    // Typing applies above 10 only; the same zoom again does nothing.
    for (const Typed& c : std::initializer_list<Typed>{{"5", 100, {}},
                                                       {"10", 100, {}},
                                                       {"10.5", 100, 10.5},
                                                       {"300", 100, 300},
                                                       {"100", 100, {}},
                                                       {"", 100, {}},
                                                       {"150%", 100, 150}})
        EXPECT_EQ(zoomForTypedPercent(c.text, c.last), c.zoom) << c.text;
    // Choosing the current zoom from the list gives nothing; another value is applied.
    EXPECT_EQ(zoomForChosenPercent("100", 100), std::nullopt);
    EXPECT_EQ(zoomForChosenPercent("50", 100), 50);

    struct Button {
        int button;
        const char* box;
        const char* text;
    };
    // Button 0 truncates and adds 10, so 43.7 gives 53. Button 1 truncates and subtracts 10 but
    // stops at 10, so 25 gives 15, and 20.9 and 12 both give 10.
    for (const Button& c : std::initializer_list<Button>{{0, "43.7", "53"},
                                                         {0, "100", "110"},
                                                         {1, "25", "15"},
                                                         {1, "20.9", "10"},
                                                         {1, "20", "10"},
                                                         {1, "12", "10"}})
        EXPECT_EQ(percentAfterZoomButton(c.button, c.box), c.text) << c.button << c.box;

    // One decimal is kept; a whole number shows without one.
    EXPECT_EQ(previewZoomText(43.7), "43.7");
    EXPECT_EQ(previewZoomText(100), "100");
}

TEST(Printing, FittingModesFloorTheirZoomSoThePageFits) {
    // A4 at 96 dpi is 793.8 x 1122.7 pixels.
    const QSizeF a4(11907, 16839.9), avail(400, 400);
    // The height gives 400 / 1122.66 = 0.3563, floored to 35.6 %, and the width gives 400 / 793.8
    // = 0.5039, floored to 50.3 %. Stretch keeps the two apart, while whole page uses the smaller
    // for both.
    const FitZoom whole = fitPreviewZoom(ZoomWholePage, a4, avail, 96);
    EXPECT_DOUBLE_EQ(whole.x, 35.6);
    EXPECT_DOUBLE_EQ(whole.y, 35.6);
    EXPECT_DOUBLE_EQ(fitPreviewZoom(ZoomPageWidth, a4, avail, 96).x, 50.3);
    const FitZoom stretch = fitPreviewZoom(ZoomStretch, a4, avail, 96);
    EXPECT_DOUBLE_EQ(stretch.x, 50.3);
    EXPECT_DOUBLE_EQ(stretch.y, 35.6);
    // No paper: nothing to fit, the zoom stays sane.
    EXPECT_DOUBLE_EQ(fitPreviewZoom(ZoomWholePage, QSizeF(0, 0), avail, 96).x, 100);
}

namespace {

class PrintCommand : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    Editor editor;
    QList<PromptRequest> prompts;
    int setups = 0;
    PrintHooks saved = printHooks();

    void SetUp() override {
        // A landscape A4 document, so a printed width of 842 points shows that the document's
        // orientation reached the job.
        editor.replaceDocument(a4(true));
        editor.module.prompter = [this](const PromptRequest& r) {
            prompts << r;
            return int(AnswerOK);
        };
        printHooks().printerNames = [] { return QStringList{"Test"}; };
        // Each setup is counted and confirmed, with the printer pointed at job.pdf in the
        // temporary folder.
        printHooks().printerSetup = [this](QWidget*, Editor&, QPrinter& p) {
            ++setups;
            pointAtPdf(p, tmp.filePath("job.pdf"));
            return true;
        };
        // The program printer is shared across tests; resetting its file and format keeps one
        // test's output from carrying into the next.
        QPrinter& p = programPrinter();
        p.setOutputFileName(QString());
        p.setOutputFormat(QPrinter::NativeFormat);
    }
    void TearDown() override { printHooks() = saved; }
};

} // namespace

TEST_F(PrintCommand, PrintsAfterTheSetupAndClearsTheCancelFlag) {
    // Set beforehand so the test sees a successful print clear it.
    editor.module.gPrintCancelled = true;
    EXPECT_TRUE(PrintDocument(nullptr, editor));
    EXPECT_EQ(setups, 1);
    EXPECT_FALSE(editor.module.gPrintCancelled);
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_NEAR(mediaBox(tmp.filePath("job.pdf")).width(), 842, 1);
    EXPECT_EQ(editor.module.progress.percent(), 100);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

TEST_F(PrintCommand, CancelledSetupPrintsAndDrawsNothing) {
    printHooks().printerSetup = [this](QWidget*, Editor& e, QPrinter&) {
        ++setups;
        // The flag is already set while the setup runs.
        EXPECT_TRUE(e.module.gPrintCancelled); // set while the dialog is open
        return false;
    };
    EXPECT_FALSE(PrintDocument(nullptr, editor));
    EXPECT_EQ(setups, 1);
    EXPECT_TRUE(editor.module.gPrintCancelled);
    // Nothing is printed, so no progress bar is drawn.
    EXPECT_EQ(editor.module.progress.barsDrawn(), 0);
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

TEST_F(PrintCommand, NoPrinterOrAJobThatCannotStartIsTold) {
    // With no printers, PrintDocument prompts with the no-printer message and never runs the
    // setup.
    printHooks().printerNames = [] { return QStringList(); };
    EXPECT_FALSE(PrintDocument(nullptr, editor));
    EXPECT_EQ(setups, 0);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, kNoPrinterMessage);
    EXPECT_EQ(prompts[0].icon, IconExclamation);

    // A printer pointed at a file counts as one, but this file cannot be made.
    printHooks().printerSetup = [this](QWidget*, Editor&, QPrinter& p) {
        ++setups;
        pointAtPdf(p, tmp.filePath("no/such/folder/job.pdf"));
        return true;
    };
    // A PDF into a missing folder: the setup succeeds but the job cannot start, and the prompt
    // names the path.
    programPrinter().setOutputFileName(tmp.filePath("no/such/folder/job.pdf"));
    EXPECT_FALSE(PrintDocument(nullptr, editor));
    EXPECT_EQ(setups, 1);
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_TRUE(prompts[1].text.startsWith("인쇄를 시작할 수 없습니다."))
        << prompts[1].text.toStdString();
    EXPECT_TRUE(prompts[1].text.contains("no/such/folder")) << prompts[1].text.toStdString();
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}
