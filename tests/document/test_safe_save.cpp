/*
 * Exercises saveFileAtomically and the export writers on their failure paths. A replaced file
 * keeps its permission bits, a refusal gives a Korean reason and leaves no stray file, and
 * read-only folders and disks are named as such. On a full disk the old file survives for every
 * writer and for the command-line export. SmallDisk supplies the tiny tmpfs those disk cases need,
 * and without root they are skipped.
 */
#include "base/SafeSave.h"
#include "model/ZepFile.h"
#include "render/Export.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zep;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A small disk of its own: a 64 KiB tmpfs, when the tests run as root.
struct SmallDisk {
    // Declared before the destructor runs its unmount, so the folder exists for mount. Members are
    // destroyed after the destructor body, so the unmount happens before the folder is removed.
    QTemporaryDir dir;
    bool mounted = false;
    SmallDisk() {
        if (::geteuid() != 0) return;
        const QByteArray at = QFile::encodeName(dir.path());
        // A failed mount leaves mounted false, and the tests then skip.
        mounted = ::mount("tmpfs", at.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk() {
        if (mounted) ::umount(QFile::encodeName(dir.path()).constData());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

Document pageWithText(int size) {
    Document d;
    d.page.width = 11907, d.page.height = 16839;
    TextObject t;
    // A long caption makes every writer's output larger than the few KiB left free.
    t.caption = QString(size, QLatin1Char('x'));
    d.add(t);
    return d;
}

} // namespace

TEST(SafeSave, WritesReplaceAndKeepThePermissions) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.zep");
    QString reason;
    ASSERT_TRUE(saveFileAtomically(p, "one", &reason)) << reason.toStdString();
    ASSERT_TRUE(QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(saveFileAtomically(p, "two", &reason));
    EXPECT_EQ(readAll(p), "two");
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
    // The owner-only bits set between the two saves survive the replacement.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // No temporary files are left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(SafeSave, RefusalsSayWhyInKoreanAndLeaveNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        QString path;
        const char* reason;
    };
    const Case cases[] = {
        {dir.filePath("folder"), "같은 이름의 폴더"},
        {fifo, "일반 파일이 아닙니다"},
        {dir.filePath("missing/a.zep"), "저장할 폴더가 없습니다"},
        {QStringLiteral("/dev/null"), "일반 파일이 아닙니다"},
    };
    for (const Case& c : cases) {
        QString reason;
        EXPECT_FALSE(saveFileAtomically(c.path, "x", &reason)) << c.path.toStdString();
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << reason.toStdString();
    }
    // No refusal left a temporary or partial file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

TEST(SafeSave, AReadOnlyFolderIsToldAsSuch) {
    // Root ignores the folder's write bit, so the refusal could not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString reason;
    EXPECT_FALSE(saveFileAtomically(dir.filePath("a.zep"), "x", &reason));
    EXPECT_TRUE(reason.contains("권한")) << reason.toStdString();
    // Write permission is restored so QTemporaryDir can delete the folder.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(SafeSave, AReadOnlyDiskIsToldAsSuch) {
    SmallDisk disk;
    if (!disk.mounted) GTEST_SKIP() << "needs root to mount a small tmpfs";
    writeFile(disk.path("old.zep"), "the old file");
    const QByteArray at = QFile::encodeName(disk.dir.path());
    // The disk is remounted read-only only after the old file is written.
    ASSERT_EQ(::mount("tmpfs", at.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
    QString reason;
    EXPECT_FALSE(saveFileAtomically(disk.path("old.zep"), "new", &reason));
    EXPECT_TRUE(reason.contains("읽기 전용")) << reason.toStdString();
    EXPECT_EQ(readAll(disk.path("old.zep")), "the old file");
}

// Every writer on a full disk: the old file stays, the reason is the full
// disk, and the command line exits non-zero.
TEST(SafeSave, AFullDiskKeepsTheOldFileForEveryWriter) {
    SmallDisk disk;
    if (!disk.mounted) GTEST_SKIP() << "needs root to mount a small tmpfs";
    const Document big = pageWithText(2000);
    for (const QString ext : {"zep", "png", "pdf", "svg"}) {
        SCOPED_TRACE(ext.toStdString());
        const QString out = disk.path("old." + ext);
        writeFile(out, "the old file");
        // The disk is full but for a few bytes.
        writeFile(disk.path("filler"), QByteArray(60 * 1024, 'f'));
        const ExportResult r = exportLoaded(big, out, 96, QString());
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains("디스크 공간이 부족합니다")) << r.error.toStdString();
        EXPECT_EQ(readAll(out), "the old file");
        QFile::remove(disk.path("filler"));
        QFile::remove(out);
        // Both files are removed, so an empty folder proves the writer left nothing behind.
        EXPECT_EQ(QDir(disk.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }
    // The command line says so and fails.
    const QString in = test::dataPath("zep/golden.zep");
    // 63 KiB leaves too little for the exported PDF.
    writeFile(disk.path("filler"), QByteArray(63 * 1024, 'f'));
    QProcess p;
    p.start(QStringLiteral(ZEPHYRA_EXECUTABLE), {"--export", disk.path("out.pdf"), in});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("디스크 공간이 부족합니다"));
    // A failed command-line export leaves no partial output file.
    EXPECT_FALSE(QFile::exists(disk.path("out.pdf")));
}
