/*
 * Runs the zephyra program as a separate process through test::runZephyra and checks what its
 * --export option writes: PNG pixel size, colour and DPI scaling, the PDF media box, SVG markup
 * and a byte-identical .zep. Malformed command lines must exit non-zero and name the offending
 * argument on stderr, while a missing picture only warns and the rest of the page still renders.
 * Each test writes into its own QTemporaryDir, so the outputs are removed when it goes out of
 * scope.
 */
#include "model/Page.h"
#include "model/ZepFile.h"
#include "render/PageRenderer.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;

namespace {

test::ProgramRun zephyra(const QStringList& args) {
    return test::runZephyra(args);
}

QString sample() {
    return test::buildHome() + "/WORK/sale-sign.zep";
}

} // namespace

TEST(Export, RendersTheSampleSignHeadless) {
    QTemporaryDir tmp;
    ASSERT_EQ(zephyra({"--export", tmp.filePath("s.png"), sample()}).code, 0);
    const QImage png(tmp.filePath("s.png"));
    // 11907 x 16839.9 twips divided by 15 gives 793.8 x 1122.66, which rounds to 794 x 1123; 15
    // twips per pixel is 96 dpi, since an inch is 1440 twips.
    EXPECT_EQ(png.size(), QSize(794, 1123)); // A4 at 15 twips per pixel
    // The price text is red somewhere in the middle of the page.
    int red = 0;
    // The probe box is 500 x 150 pixels in the middle of the page, and more than 2000 strongly red
    // pixels in it count as the price text.
    for (int y = 500; y < 650; ++y)
        for (int x = 150; x < 650; ++x) {
            const QColor c = png.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80) ++red;
        }
    EXPECT_GT(red, 2000);

    ASSERT_EQ(zephyra({"--export", tmp.filePath("half.png"), sample(), "--dpi", "48"}).code, 0);
    // At 48 dpi a pixel is 30 twips: 11907 / 30 = 396.9 and 16839.9 / 30 = 561.33, giving 397 x
    // 561, so sizes round to nearest rather than up.
    EXPECT_EQ(QImage(tmp.filePath("half.png")).size(), QSize(397, 561));

    ASSERT_EQ(zephyra({"--export", tmp.filePath("s.pdf"), sample()}).code, 0);
    QFile pdf(tmp.filePath("s.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The page box is the paper, 1:1: 11907 x 16839.9 twips = 595.35 x 842 pt (Qt keeps whole
    // points).
    const QRegularExpressionMatch box =
        QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")
            .match(QString::fromLatin1(bytes));
    ASSERT_TRUE(box.hasMatch());
    // 11907 twips / 20 = 595.35 pt, and 16839.9 / 20 = 841.995, which is 842 pt.
    EXPECT_NEAR(box.captured(1).toDouble(), 595.35, 1.0);
    EXPECT_NEAR(box.captured(2).toDouble(), 842.0, 1.0);

    ASSERT_EQ(zephyra({"--export", tmp.filePath("s.svg"), sample()}).code, 0);
    QFile svg(tmp.filePath("s.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));

    // .zep: the document as the writer writes it.
    ASSERT_EQ(zephyra({"--export", tmp.filePath("s.zep"), sample()}).code, 0);
    QFile a(sample()), b(tmp.filePath("s.zep"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Byte equality means exporting to .zep reproduces the sample file exactly.
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST(Export, ErrorsAreClearAndNonZero) {
    QTemporaryDir tmp;
    struct Case {
        QStringList args;
        QString says;
    };
    // An ordinary file used as a directory, so the path blocker + "/o.png" cannot be created.
    const QString blocker = tmp.filePath("file");
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The cases are, in order: a missing input file, an unsupported .bmp extension, an uncreatable
    // output path, no input argument, a zero --dpi, and an unknown option. Each expects the quoted
    // text somewhere in stderr.
    for (const Case& c :
         {Case{{"--export", tmp.filePath("o.png"), tmp.filePath("none.zep")}, "none.zep"},
          Case{{"--export", tmp.filePath("o.bmp"), sample()}, "o.bmp"},
          Case{{"--export", blocker + "/o.png", sample()}, "o.png"},
          Case{{"--export", tmp.filePath("o.png")}, "--export"},
          Case{{"--export", tmp.filePath("o.png"), sample(), "--dpi", "0"}, "0"},
          Case{{"--bogus"}, "--bogus"}}) {
        const test::ProgramRun r = zephyra(c.args);
        EXPECT_NE(r.code, 0) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    }
    // --help is the one argument-only run that must succeed.
    const test::ProgramRun help = zephyra({"--help"});
    EXPECT_EQ(help.code, 0);
}

TEST(Export, MissingPictureWarnsAndDrawsTheRest) {
    QTemporaryDir tmp;
    Document d;
    ApplyPageSize(d.page, 50, 50);
    PictureObject gone;
    gone.path = tmp.filePath("gone.jpg");
    gone.picture = Picture::placeholder(gone.path);
    gone.width = gone.height = 100;
    d.add(gone);
    ShapeObject sh;
    sh.backStyle = 1, sh.backColour = RGBValue(0, 0, 255);
    // At 15 twips per pixel the blue square covers pixels 40 to 80 on both axes, so pixel (60, 60)
    // lies inside it and outside the 100-twip picture.
    sh.left = sh.top = sh.width = sh.height = 600;
    d.add(sh);
    QString err;
    // The document is saved with the temporary directory as its base, so the picture path points
    // at a file that was never created.
    ASSERT_TRUE(WriteDocument(d, tmp.path(), tmp.filePath("m.zep"), &err)) << err.toStdString();
    const test::ProgramRun r = zephyra({"--export", tmp.filePath("m.png"), tmp.filePath("m.zep")});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.err.contains("gone.jpg")) << r.err.toStdString();
    const QImage png(tmp.filePath("m.png"));
    EXPECT_EQ(png.pixelColor(60, 60), QColor(0, 0, 255));
}
