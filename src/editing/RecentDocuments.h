#pragma once
// The last documents opened or saved, most recent first, kept in the user's
// settings so the next run offers them too.
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

namespace zep {

class RecentDocuments {
public:
    static constexpr int kMax = 10;
    // settingsFile empty: the user's own settings (~/.config/Zephyra/Zephyra.conf).
    explicit RecentDocuments(const QString& settingsFile = {});
    ~RecentDocuments();

    QStringList list() const;
    // Puts path first (as an absolute path), once, and drops the oldest past kMax.
    void add(const QString& path);
    void remove(const QString& path);
    void clear();

private:
    std::unique_ptr<QSettings> settings_;
    void store(const QStringList& paths);
};

} // namespace zep
