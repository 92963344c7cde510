/*
 * Tests the --thumbnail mode run as a separate program. The page must fit a square of --size
 * pixels on white paper, and the PNG is written to an output name without an extension. Error
 * output must stay empty when every picture is found, and the image must equal renderThumbnail's
 * result in this process. Failures exit with 1 for file problems and 2 for argument problems, name
 * the reason in the error output and leave no output file.
 */
#include "model/Page.h"
#include "model/ZepFile.h"
#include "render/Export.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;

namespace {

test::ProgramRun zephyra(const QStringList& args) {
    return test::runZephyra(args, false);
}

QString sample() {
    return test::buildHome() + "/WORK/sale-sign.zep";
}

QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Thumbnail, FitsThePageInTheSizeOnWhitePaper) {
    QTemporaryDir tmp;
    Document wide;
    ApplyPageSize(wide.page, 297, 210); // A4 landscape
    ShapeObject s;
    // Colours are BGR, so 0x0000FF is red. backStyle 1 is a filled background; elsewhere 0 is
    // transparent.
    s.backStyle = 1, s.backColour = 0x0000FF; // red (BGR)
    // Covers the left half of the landscape page, so the thumbnail's left half is red and its
    // right half white.
    s.left = 0, s.top = 0, s.width = wide.page.width / 2, s.height = wide.page.height;
    wide.add(s);
    QString error;
    ASSERT_TRUE(WriteDocument(wide, test::buildHome(), tmp.filePath("wide.zep"), &error));

    struct Case {
        QString in;
        int size;
        QSize expected;
    };
    const Case cases[] = {
        {sample(), 128, QSize(91, 128)}, // A4 portrait: 11907 x 16839.9 twips
        {sample(), 256, QSize(181, 256)},
        {tmp.filePath("wide.zep"), 256, QSize(256, 181)},
        {tmp.filePath("wide.zep"), 1, QSize(1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Thumbnailers name the output without an extension of ours.
        const QString out = tmp.filePath("thumb-out");
        const test::ProgramRun r =
            zephyra({"--thumbnail", c.in, out, "--size", QString::number(c.size)});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        // Any missing picture would be reported in the error output, so it must be empty.
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString(); // every picture found
        // Checks the PNG signature, since the output name carries no extension.
        EXPECT_TRUE(bytes(out).startsWith("\x89PNG"));
        const QImage img(out, "PNG");
        EXPECT_EQ(img.size(), c.expected);
    }
    // Drawn by the page renderer: the left half red, the right half white paper.
    ASSERT_EQ(zephyra({"--thumbnail", tmp.filePath("wide.zep"), tmp.filePath("w.png")}).code, 0);
    const QImage img(tmp.filePath("w.png"));
    // Without --size: 128 across and 128 * 210 / 297, about 90.5, shown as 91 down.
    EXPECT_EQ(img.size(), QSize(128, 91)); // 128 unless --size says otherwise
    // Column 20 lies in the left half (0..63) and column 110 in the right half.
    EXPECT_EQ(img.pixelColor(20, 45), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(110, 45), QColor(Qt::white));
    // Compared in RGB32, the format the in-process renderer is expected to give.
    EXPECT_EQ(renderThumbnail(wide, 128), img.convertToFormat(QImage::Format_RGB32));
}

TEST(Thumbnail, FailuresExitWithAReasonAndWriteNothing) {
    QTemporaryDir tmp;
    QFile junk(tmp.filePath("junk.zep"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("hello");
    junk.close();
    struct Case {
        QStringList args;
        int code;
        QString says;
    };
    // Exit code 1 covers a missing input, a non-document input or an unwritable output; exit code
    // 2 covers bad or conflicting arguments.
    const Case cases[] = {
        {{"--thumbnail", tmp.filePath("none.zep"), tmp.filePath("o.png")}, 1, "파일이 없습니다"},
        {{"--thumbnail", tmp.filePath("junk.zep"), tmp.filePath("o.png")},
         1,
         "문서 파일이 아닙니다"},
        {{"--thumbnail", sample(), tmp.filePath("no/such/dir/o.png")}, 1, "파일을 쓸 수 없습니다"},
        {{"--thumbnail", sample(), tmp.filePath("o.png"), "--size", "0"}, 2, "1에서 2048"},
        {{"--thumbnail", sample(), tmp.filePath("o.png"), "--size"}, 2, "--size 다음에"},
        {{"--thumbnail", sample()}, 2, "입력 파일과 출력 파일"},
        {{sample(), "--size", "64"}, 2, "--thumbnail과 함께"},
        {{"--thumbnail", sample(), tmp.filePath("o.png"), "--dpi", "96"}, 2, "--export와 함께"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const test::ProgramRun r = zephyra(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        // o.png is the output name in most cases, and no case may leave it behind.
        EXPECT_FALSE(QFile::exists(tmp.filePath("o.png")));
    }
}
