/*
 * Finds the program folder and the documents folder, and registers the program's bundled fonts
 * with Qt so they can be withdrawn again.
 */
#include "base/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>

namespace zep {

namespace {
QString withoutTrailingSeparator(QString p) {
    // size() > 1 keeps a lone "/" as the root.
    while (p.size() > 1 && (p.endsWith('/') || p.endsWith('\\')))
        p.chop(1);
    return p;
}
} // namespace

QString findProgramFolder(const QString& envValue, const QStringList& recordFiles,
                          const QString& exeDir) {
    // A non-blank environment value wins even when that folder does not exist.
    if (!envValue.trimmed().isEmpty()) return withoutTrailingSeparator(envValue.trimmed());
    for (const QString& rec : recordFiles) {
        QFile f(rec);
        if (!f.open(QIODevice::ReadOnly)) continue;
        // Only the first line, up to 4096 bytes, is read; a record naming a missing folder is
        // skipped and the next file is tried.
        const QString path = QString::fromUtf8(f.readLine(4096)).trimmed();
        if (!path.isEmpty() && QDir(path).exists()) return withoutTrailingSeparator(path);
    }
    // An installed program: bin/zephyra and share/zephyra under one prefix.
    const QString installed = QDir::cleanPath(exeDir + QStringLiteral("/../share/zephyra"));
    // cleanPath folds "bin/.." away; the layout counts as installed only when share/zephyra has a
    // WORK entry.
    if (QFileInfo::exists(installed + QStringLiteral("/WORK"))) return installed;
    return withoutTrailingSeparator(exeDir);
}

// WORK is used when it is writable or there is no user root; otherwise the user folder, created on
// first use and seeded with the sample documents.
QString documentsFolder(const QString& programFolder, bool programFolderWritable,
                        const QString& userRoot) {
    const QString work = programFolder + QStringLiteral("/WORK");
    if (programFolderWritable || userRoot.isEmpty()) return work;
    const QDir user(userRoot);
    if (user.exists()) return user.absolutePath();
    // If the user folder cannot be made, WORK is used instead.
    if (!QDir().mkpath(userRoot)) return work;
    // Only when the folder is new: a sample the user deleted stays deleted.
    const QDir samples(work);
    for (const QString& name : samples.entryList({QStringLiteral("*.zep"), QStringLiteral("*.ZEP")},
                                                 QDir::Files))
        QFile::copy(samples.filePath(name), user.filePath(name));
    // Copies of read-only files are read-only; the user's own may be changed.
    for (const QString& name : user.entryList(QDir::Files))
        QFile(user.filePath(name))
            .setPermissions(QFile::permissions(user.filePath(name)) | QFileDevice::WriteOwner);
    return user.absolutePath();
}

QString documentsFolder(const QString& programFolder) {
    const QString work = programFolder + QStringLiteral("/WORK");
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Writable requires WORK to be an existing folder; with no documents location the empty root
    // sends documentsFolder back to WORK.
    return documentsFolder(programFolder, QFileInfo(work).isDir() && QFileInfo(work).isWritable(),
                           docs.isEmpty() ? QString() : docs + QStringLiteral("/Zephyra"));
}

QStringList installRecordFiles() {
    // Tried in this order: the user's config folder, then /etc, then /usr/local/etc.
    return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                "/zephyra/home",
            QStringLiteral("/etc/zephyra/home"), QStringLiteral("/usr/local/etc/zephyra/home")};
}

void FontRegistry::registerFolder(const QString& programFolder) {
    const QDir dir(programFolder + QStringLiteral("/커서"));
    if (!dir.exists()) return;
    for (const QString& name : dir.entryList(QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(name));
        // Fonts that fail to load (id below 0) are skipped; the ids are kept so withdrawAll
        // removes exactly these.
        if (id >= 0) ids_ << id;
    }
}

void FontRegistry::withdrawAll() {
    for (int id : ids_)
        QFontDatabase::removeApplicationFont(id);
    // Cleared so a second call removes nothing twice.
    ids_.clear();
}

} // namespace zep
