#pragma once
// Crash recovery: while a run has unsaved changes, a copy of its document is
// kept in the user's state folder (never beside the document), one file per
// running editor, each held by a lock file while its editor lives. A run
// that ended without cleaning up leaves its copy behind for the next start.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

class QLockFile;

namespace zep {

class RecoveryStore {
public:
    // A copy left by a run that did not end cleanly.
    struct Entry {
        QString dataFile;     // the document's bytes
        QString documentPath; // the document's own file; empty while untitled
        QDateTime written;
    };

    // The folder: $XDG_STATE_HOME/zephyra/recovery (~/.local/state/...).
    static QString defaultFolder();

    explicit RecoveryStore(const QString& folder = defaultFolder());
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    QString folder() const { return folder_; }

    // Copies left by runs that are no longer alive, newest first.
    QList<Entry> leftovers() const;
    // Removes a leftover copy (recovered or discarded).
    static void remove(const Entry& entry);

    // Keeps this run's copy; atomically replaces the one before.
    bool save(const QByteArray& bytes, const QString& documentPath, QString* reason = nullptr);
    // Removes this run's copy (a save, a clean exit, a discard).
    void discard();
    bool hasCopy() const;

private:
    QString folder_;
    QString base_; // this run's files, without extension
    std::unique_ptr<QLockFile> lock_;
    bool ensureLocked();
};

} // namespace zep
