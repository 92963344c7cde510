/*
 * Checks that exporting from the window's menu writes the same bytes as the program run with
 * --export on the same sample, apart from a PDF's creation date. A WindowDriver opens the sample.
 * In each case the export dialog override records the folder and base name the menu offers, then
 * answers with a path in one temporary folder, while the command line writes into another. A last
 * export into a folder that does not exist must end in exactly one prompt carrying the program's
 * write-failure text.
 */
#include "base/ProgramFolder.h"
#include "canvas/WindowDriver.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QHashFunctions>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// Reads a whole file. A missing or unreadable file gives an empty array, which the non-empty
// assertion below turns into a failure.
QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int exportOnTheCommandLine(const QStringList& args) {
    return test::runZephyra(args).code;
}

} // namespace

// The menu's export and the command line's write the same file.
TEST(ExportMenu, WritesWhatTheCommandLineWrites) {
    // As the program runs: its PDFs then list their fonts in one order.
    QHashSeed::setDeterministicGlobalSeed();
    QTemporaryDir menuDir, cliDir;
    // Registers the build folder's fonts in this test process; they are withdrawn at the test's
    // end.
    FontRegistry fonts; // as the program registers them
    fonts.registerFolder(test::buildHome());
    test::WindowDriver w;
    const QString sample = test::buildHome() + "/WORK/sale-sign.zep";
    ASSERT_TRUE(w.win->files.OpenPath(sample));
    struct Case {
        QString name;
        int dpi;
    };
    // The two PNG cases differ only in dpi, so each output size is compared with the command
    // line's own result.
    const Case cases[] = {{"sign.pdf", 96}, {"sign.png", 96}, {"sign.png", 150}, {"sign.svg", 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " " + std::to_string(c.dpi));
        QString folder, name;
        // Stands in for the file chooser. It keeps what the menu proposes and answers with a
        // target in menuDir at the case's dpi.
        w.win->exportDialogOverride = [&](const QString& f, const QString& n) {
            folder = f, name = n;
            return std::optional<ExportChoice>(ExportChoice{menuDir.filePath(c.name), c.dpi});
        };
        w.win->action("mnu내보내기")->trigger();
        EXPECT_EQ(name, "sale-sign");
        EXPECT_EQ(folder, test::buildHome() + "/WORK");
        QStringList args = {"--export", cliDir.filePath(c.name), sample};
        // A dpi of 96 is left off, so that case compares against the command line's default.
        if (c.dpi != 96) args << "--dpi" << QString::number(c.dpi);
        ASSERT_EQ(exportOnTheCommandLine(args), 0);
        QByteArray a = bytes(menuDir.filePath(c.name)), b = bytes(cliDir.filePath(c.name));
        ASSERT_FALSE(a.isEmpty());
        // A PDF carries the moment it was made.
        const QRegularExpression date(R"(/CreationDate \(D:[^)]*\))");
        // Latin-1 maps each byte to one character and back, so binary PNG data comes through the
        // round trip unchanged.
        a = QString::fromLatin1(a).remove(date).toLatin1();
        b = QString::fromLatin1(b).remove(date).toLatin1();
        EXPECT_TRUE(a == b);
    }
    EXPECT_TRUE(w.prompts.isEmpty());

    // A failure is told, in the program's words.
    w.win->exportDialogOverride = [&](const QString&, const QString&) {
        // The folder no/dir does not exist under menuDir, so the write fails.
        return std::optional<ExportChoice>(ExportChoice{menuDir.filePath("no/dir/x.pdf"), 96});
    };
    w.win->action("mnu내보내기")->trigger();
    ASSERT_EQ(w.prompts.size(), 1);
    EXPECT_TRUE(w.prompts[0].contains("파일을 쓸 수 없습니다"));
    fonts.withdrawAll();
}
