/*
 * Keeps the recent documents as one string list under a single settings key. The list is read
 * afresh on every call and written and synced after each change. add and remove both start from
 * list, so blanks and repeats are dropped and the list is cut to kMax before anything is stored.
 */
#include "editing/RecentDocuments.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace zep {

namespace {
const QString kKey = QStringLiteral("recent/documents");

QString normalised(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

// An empty settingsFile selects the platform's native settings for the organisation and
// application "Zephyra"; any other name is opened as an INI file.
RecentDocuments::RecentDocuments(const QString& settingsFile)
    : settings_(settingsFile.isEmpty()
                    ? std::make_unique<QSettings>(QStringLiteral("Zephyra"), QStringLiteral("Zephyra"))
                    : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat)) {}

RecentDocuments::~RecentDocuments() = default;

QStringList RecentDocuments::list() const {
    // Another run may have written the file meanwhile.
    settings_->sync();
    QStringList paths = settings_->value(kKey).toStringList();
    paths.removeAll(QString());
    // removeDuplicates keeps the first occurrence, so the most recent position of a path stays.
    paths.removeDuplicates();
    return paths.mid(0, kMax);
}

void RecentDocuments::add(const QString& path) {
    if (path.isEmpty()) return;
    const QString p = normalised(path);
    QStringList paths = list();
    paths.removeAll(p);
    paths.prepend(p);
    store(paths.mid(0, kMax));
}

void RecentDocuments::remove(const QString& path) {
    QStringList paths = list();
    // Both the path as given and its absolute, cleaned form are removed, so a relative path still
    // matches the entry that add stored.
    paths.removeAll(path);
    paths.removeAll(normalised(path));
    store(paths);
}

void RecentDocuments::clear() {
    store({});
}

void RecentDocuments::store(const QStringList& paths) {
    settings_->setValue(kKey, paths);
    settings_->sync();
}

} // namespace zep
