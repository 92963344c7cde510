#include "base/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;

TEST(ProgramFolder, InstalledBesideTheExecutableElseTheBuildFolder) {
    QTemporaryDir prefix;
    QDir(prefix.path()).mkpath("bin");
    const QString bin = prefix.filePath("bin");
    // The build: bin/ is the program folder.
    EXPECT_EQ(findProgramFolder({}, {}, bin), bin);
    // Installed: bin/zephyra with share/zephyra beside it.
    QDir(prefix.path()).mkpath("share/zephyra/WORK");
    EXPECT_EQ(findProgramFolder({}, {}, bin), prefix.filePath("share/zephyra"));
    // ZEPHYRA_HOME and a record naming an existing folder still come first.
    EXPECT_EQ(findProgramFolder("/somewhere/", {}, bin), "/somewhere");
    QFile rec(prefix.filePath("home"));
    ASSERT_TRUE(rec.open(QIODevice::WriteOnly));
    rec.write(bin.toUtf8() + "\n");
    rec.close();
    EXPECT_EQ(findProgramFolder({}, {prefix.filePath("home")}, bin), bin);
}

TEST(ProgramFolder, DocumentsLiveInTheUsersFolderWhenTheProgramsIsReadOnly) {
    QTemporaryDir dir;
    const QString program = dir.filePath("share/zephyra");
    QDir().mkpath(program + "/WORK");
    QFile sample(program + "/WORK/sale-sign.zep");
    ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
    sample.write("BEGIN picLayer\r\n");
    sample.close();
    QFile::setPermissions(sample.fileName(), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    const QString user = dir.filePath("Documents/Zephyra");

    // A writable program folder (the build) keeps its WORK.
    EXPECT_EQ(documentsFolder(program, true, user), program + "/WORK");
    EXPECT_FALSE(QFileInfo::exists(user));
    // Read-only: the user's folder, made with the samples copied in, writable.
    EXPECT_EQ(documentsFolder(program, false, user), user);
    ASSERT_TRUE(QFileInfo::exists(user + "/sale-sign.zep"));
    EXPECT_TRUE(QFile::permissions(user + "/sale-sign.zep") & QFileDevice::WriteOwner);
    // Once only: a sample the user deleted stays deleted.
    ASSERT_TRUE(QFile::remove(user + "/sale-sign.zep"));
    EXPECT_EQ(documentsFolder(program, false, user), user);
    EXPECT_FALSE(QFileInfo::exists(user + "/sale-sign.zep"));
    // A folder that cannot be made: the program's WORK, where at least opening works.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(documentsFolder(program, false, dir.filePath("file/Zephyra")), program + "/WORK");
}
