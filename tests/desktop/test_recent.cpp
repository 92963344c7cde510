/*
 * Tests the recent-documents list and the window menu built from it. The first test drives
 * RecentDocuments directly over one settings file. Twelve adds leave the ten newest, newest first,
 * and re-adding an untidy path of a listed file moves it to the front without a second entry.
 * Removing and clearing are stored and seen by a fresh instance reading the same file. The second
 * test writes four documents through a WindowFixture, then checks the numbered menu items, the
 * save prompt before opening one, and that a vanished file is reported and dropped.
 */
#include "editing/RecentDocuments.h"
#include "model/ZepFile.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;
using zep::test::WindowFixture;

TEST(RecentDocuments, MostRecentFirstOnceAndTenAtMost) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("settings.ini");
    RecentDocuments r(ini);
    EXPECT_TRUE(r.list().isEmpty());
    // After twelve adds the list holds 12.zep down to 3.zep; 1.zep and 2.zep fall off the end.
    for (int i = 1; i <= 12; ++i)
        r.add(dir.filePath(QStringLiteral("%1.zep").arg(i)));
    QStringList expected;
    for (int i = 12; i >= 3; --i)
        expected << dir.filePath(QStringLiteral("%1.zep").arg(i));
    EXPECT_EQ(r.list(), expected);
    // Opening one again moves it to the front without a second entry; a
    // relative or untidy name is the same file.
    r.add(dir.path() + "/./7.zep");
    EXPECT_EQ(r.list().size(), 10);
    EXPECT_EQ(r.list().first(), dir.filePath("7.zep"));
    EXPECT_EQ(r.list().count(dir.filePath("7.zep")), 1);
    r.remove(dir.filePath("12.zep"));
    EXPECT_FALSE(r.list().contains(dir.filePath("12.zep")));
    // Kept for the next run.
    EXPECT_EQ(RecentDocuments(ini).list(), r.list());
    r.clear();
    EXPECT_TRUE(RecentDocuments(ini).list().isEmpty());
}

TEST(RecentDocuments, MenuOpensThroughThePromptAndDropsMissingFiles) {
    WindowFixture f;
    // Clearing first makes the four files written below the whole list.
    f.w->recent.clear();
    QString error;
    QStringList files;
    for (const char* name : {"one.zep", "two.zep", "three.zep"}) {
        Document d = FileCommands::emptyA4();
        ShapeObject s;
        // Sizes 100, 200 and 300 make each written file different.
        s.width = s.height = 100 * (files.size() + 1);
        d.add(s);
        files << f.path(QString::fromUtf8(name));
        ASSERT_TRUE(WriteDocument(d, f.ed().module.gAppPath, files.last(), &error));
        ASSERT_TRUE(f.w->files.OpenPath(files.last()));
    }
    // Saving under a new name puts that name first.
    f.fileAnswers = {f.path("four.zep")};
    ASSERT_TRUE(f.w->files.SaveDocumentAs());
    files << f.path("four.zep");

    f.w->rebuildRecentMenu();
    QMenu* m = f.w->menu("mnu최근문서");
    ASSERT_NE(m, nullptr);
    auto item = [&](int n) {
        return m->findChild<QAction*>(QStringLiteral("mnu최근문서_%1").arg(n));
    };
    // Item n is the n-th most recent: item 1 ends with four.zep (files[3]) and item 4 with one.zep
    // (files[0]).
    for (int n = 1; n <= 4; ++n) {
        ASSERT_NE(item(n), nullptr) << n;
        EXPECT_TRUE(item(n)->text().endsWith(files[4 - n])) << n;
    }
    // The number is an & mnemonic, followed by a space before the path.
    EXPECT_TRUE(item(1)->text().startsWith("&1 "));

    // A changed page asks first; Cancel keeps it.
    ShapeObject extra;
    f.ed().push(new AddObjectCommand(f.ed().commandTarget(), Object{0, extra}, step::kCreate));
    f.answers = {AnswerCancel};
    // The pushed step marks the page changed, so opening asks first, and Cancel leaves four.zep
    // open.
    item(4)->trigger(); // one.zep
    EXPECT_EQ(f.prompts.last().text, "내용을 저장하시겠습니까?");
    EXPECT_EQ(f.ed().fileName, files[3]);
    // No drops the change, opens one.zep and moves it to the front of the list.
    f.answers = {AnswerNo};
    item(4)->trigger();
    EXPECT_EQ(f.ed().fileName, files[0]);
    EXPECT_EQ(f.w->recent.list().first(), files[0]);

    // A file that has gone is taken off the list with a word why.
    ASSERT_TRUE(QFile::remove(files[1]));
    // The order changed when one.zep moved, so two.zep's item is found by its text rather than by
    // its number.
    f.w->rebuildRecentMenu();
    const QString gone = files[1];
    QAction* twoItem = nullptr;
    for (int n = 1; n <= 4; ++n)
        if (item(n)->text().endsWith(gone)) twoItem = item(n);
    ASSERT_NE(twoItem, nullptr);
    f.prompts.clear();
    twoItem->trigger();
    ASSERT_EQ(f.prompts.size(), 1);
    EXPECT_TRUE(f.prompts[0].text.contains(gone));
    EXPECT_EQ(f.ed().fileName, files[0]);
    EXPECT_FALSE(f.w->recent.list().contains(gone));
    // Four entries less the vanished one leave three.
    EXPECT_EQ(f.w->recent.list().size(), 3);

    f.w->findChild<QAction*>("mnu최근문서비우기")->trigger();
    f.w->rebuildRecentMenu();
    EXPECT_EQ(item(1), nullptr);
}
