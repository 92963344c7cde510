/*
 * Keeps this run's recovery copy as three files sharing one stem: the .path file holds the
 * document's name, the .zep file its bytes, and the .lock file is held while the run lives. The
 * stem joins the process id with eight characters of a new UUID, so each run gets its own stem.
 * ensureLocked creates the folder and takes the lock before the first save, and leftovers skips
 * this run's stem as well as any stem whose lock another living process holds.
 */
#include "editing/Recovery.h"

#include "base/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>
#include <algorithm>

namespace zep {

namespace {
const QString kData = QStringLiteral(".zep");
const QString kPath = QStringLiteral(".path");
const QString kLock = QStringLiteral(".lock");

// Reads at most 64 KiB and trims the text; an unreadable or missing file gives "", which reads as
// an untitled document.
QString readPath(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.read(64 * 1024)).trimmed();
}
} // namespace

QString RecoveryStore::defaultFolder() {
    // An unset or relative XDG_STATE_HOME is ignored in favour of ~/.local/state, as the XDG base
    // directory rules require.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/zephyra/recovery");
}

RecoveryStore::RecoveryStore(const QString& folder) : folder_(folder) {
    base_ = folder_ + QStringLiteral("/run-") + QString::number(QCoreApplication::applicationPid()) +
            QLatin1Char('-') + QUuid::createUuid().toString(QUuid::Id128).left(8);
}

RecoveryStore::~RecoveryStore() = default;

bool RecoveryStore::ensureLocked() {
    if (lock_) return true;
    if (!QDir().mkpath(folder_)) return false;
    // The folder is limited to its owner, who alone may read, write or enter it.
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
    auto lock = std::make_unique<QLockFile>(base_ + kLock);
    lock->setStaleLockTime(0); // alive as long as its process is
    // tryLock(0) fails at once rather than waiting; once taken, the lock lives in lock_ for the
    // rest of the run and later calls return true straight away.
    if (!lock->tryLock(0)) return false;
    lock_ = std::move(lock);
    return true;
}

bool RecoveryStore::save(const QByteArray& bytes, const QString& documentPath, QString* reason) {
    if (!ensureLocked()) {
        if (reason) *reason = QStringLiteral("복구 폴더를 만들 수 없습니다");
        return false;
    }
    // The path first: a copy never stands without the name it belongs to.
    return saveFileAtomically(base_ + kPath, documentPath.toUtf8(), reason) &&
           saveFileAtomically(base_ + kData, bytes, reason);
}

// The lock file stays, so this run keeps its stem and any later save reuses it.
void RecoveryStore::discard() {
    QFile::remove(base_ + kData);
    QFile::remove(base_ + kPath);
}

bool RecoveryStore::hasCopy() const {
    return QFileInfo::exists(base_ + kData);
}

QList<RecoveryStore::Entry> RecoveryStore::leftovers() const {
    QList<Entry> out;
    const QDir dir(folder_);
    const QStringList files =
        dir.entryList({QStringLiteral("run-*") + kData}, QDir::Files, QDir::Time);
    for (const QString& name : files) {
        const QString stem = dir.filePath(name.chopped(kData.size()));
        if (stem == base_) continue;
        // A copy whose lock another living editor holds is that editor's.
        QLockFile other(stem + kLock);
        other.setStaleLockTime(0);
        // The lock can be taken only when no living process holds it; it is released at once, so
        // the copy stays free to be recovered or removed.
        if (!other.tryLock(0)) continue;
        other.unlock();
        out << Entry{stem + kData, readPath(stem + kPath),
                     QFileInfo(stem + kData).lastModified()};
    }
    // Sorted by the data file's modification time, newest first.
    std::sort(out.begin(), out.end(),
              [](const Entry& a, const Entry& b) { return a.written > b.written; });
    return out;
}

void RecoveryStore::remove(const Entry& e) {
    // This works from the data file's path alone and also deletes the lock file, leaving nothing
    // of that stem behind.
    const QString stem = e.dataFile.chopped(kData.size());
    QFile::remove(e.dataFile);
    QFile::remove(stem + kPath);
    QFile::remove(stem + kLock);
}

} // namespace zep
