#include "editing/Recovery.h"
#include "model/ZepFile.h"
#include "support/WindowFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace zep;

namespace {

QString stateRecoveryFolder() {
    return RecoveryStore::defaultFolder();
}

QStringList copiesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("run-*.zep")}, QDir::Files);
}

} // namespace

TEST(Recovery, OnlyCopiesOfRunsThatAreGoneAreOffered) {
    QTemporaryDir dir;
    {
        RecoveryStore living(dir.path());
        ASSERT_TRUE(living.save("BEGIN picLayer\r\nEND\r\n", QStringLiteral("/docs/a.zep")));
        // Another store of this same, living run does not take it.
        RecoveryStore other(dir.path());
        EXPECT_TRUE(other.leftovers().isEmpty());

        RecoveryStore discarded(dir.path());
        ASSERT_TRUE(discarded.save("x", QString()));
        discarded.discard();
        EXPECT_FALSE(discarded.hasCopy());
    }
    // The store is gone without discarding, as when its editor dies.
    RecoveryStore next(dir.path());
    const auto left = next.leftovers();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].documentPath, QStringLiteral("/docs/a.zep"));
    QFile f(left[0].dataFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("BEGIN picLayer\r\nEND\r\n"));
    f.close();
    RecoveryStore::remove(left[0]);
    EXPECT_TRUE(next.leftovers().isEmpty());
    EXPECT_TRUE(copiesIn(dir.path()).isEmpty());
}

// Run by the next test in a child process: opens the document it is given,
// nudges its shape and waits to be killed once the copy is written.
TEST(Recovery, ChildEditsAndWaitsToBeKilled) {
    const QString doc = qEnvironmentVariable("ZEPHYRA_CHILD_DOCUMENT");
    if (doc.isEmpty()) GTEST_SKIP() << "run by KilledEditorsWorkComesBack";
    test::WindowFixture f;
    ASSERT_TRUE(f.w->files.OpenPath(doc));
    f.ed().select(f.ed().doc().at(0).id);
    ASSERT_TRUE(f.ed().keyPress(KeyRight, ShiftNone));
    ASSERT_TRUE(f.ed().isModified());
    QTest::qWait(60000);
}

TEST(Recovery, KilledEditorsWorkComesBackWithTheDefaultAnswer) {
    QTemporaryDir dir;
    const QString docPath = dir.filePath(QStringLiteral("sign.zep"));
    {
        Document d;
        d.page.width = 11907, d.page.height = 16839;
        ShapeObject s;
        s.left = 1500, s.top = 1500, s.width = 1000, s.height = 1000;
        d.add(s);
        QString error;
        ASSERT_TRUE(WriteDocument(d, QString(), docPath, &error)) << error.toStdString();
    }
    const QString folder = stateRecoveryFolder();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZEPHYRA_CHILD_DOCUMENT"), docPath);
    env.insert(QStringLiteral("ZEPHYRA_RECOVERY_MS"), QStringLiteral("100"));
    env.insert(QStringLiteral("ZEPHYRA_TEST_STATE"), qEnvironmentVariable("XDG_STATE_HOME"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=Recovery.ChildEditsAndWaitsToBeKilled")});
    ASSERT_TRUE(child.waitForStarted());
    QElapsedTimer t;
    t.start();
    while (copiesIn(folder).isEmpty() && t.elapsed() < 30000)
        QTest::qWait(50);
    ASSERT_FALSE(copiesIn(folder).isEmpty()) << child.readAll().toStdString();
    QTest::qWait(200); // the path and the copy are both in place
    child.kill();      // SIGKILL: nothing of the child's cleans up
    child.waitForFinished();

    MainWindow w(test::buildHome());
    QList<PromptRequest> asked;
    w.promptOverride = [&](const PromptRequest& r) {
        asked << r;
        return r.defaultButton == DefaultFirst ? AnswerYes : AnswerNo; // the default
    };
    w.pageSetupOverride = [](Editor&, const PageSetup&) { return std::nullopt; };
    w.show();
    w.firstActivation();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked[0].title, QStringLiteral("복구"));
    EXPECT_EQ(asked[0].buttons, ButtonsYesNo);
    ASSERT_EQ(w.editor.doc().count(), 1);
    // The nudge of 1 mm at 75 % is there, under the document's own name, unsaved.
    EXPECT_DOUBLE_EQ(w.editor.doc().at(0).as<ShapeObject>()->left, 1575.6);
    EXPECT_EQ(w.editor.fileName, docPath);
    EXPECT_TRUE(w.editor.isModified());
    // Saving takes the place of the copy.
    ASSERT_TRUE(w.files.SaveDocument());
    EXPECT_TRUE(copiesIn(folder).isEmpty());
}
