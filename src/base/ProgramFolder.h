#pragma once
#include <QString>
#include <QStringList>

namespace zep {

// The program folder, without a trailing separator: the ZEPHYRA_HOME
// variable, else the first install record that names an existing folder,
// else the installed data folder beside the executable (../share/zephyra),
// else the folder of the executable (the build's bin).
QString findProgramFolder(const QString& envValue, const QStringList& recordFiles,
                          const QString& exeDir);

// Where the documents live and the open and save dialogs start: the program
// folder's WORK while it can be written (the build), else the user's own
// userRoot (made on first use, with the program's samples copied in once).
// Falls back to the program's WORK when userRoot cannot be made.
QString documentsFolder(const QString& programFolder, bool programFolderWritable,
                        const QString& userRoot);
// The same for this user: writability of the program's WORK and the XDG
// documents folder + "/Zephyra".
QString documentsFolder(const QString& programFolder);

// The install records looked at, most specific first.
QStringList installRecordFiles();

// Registers every file of the folder 커서 below the program folder as an
// application font for the run; non-fonts are refused quietly.
class FontRegistry {
public:
    void registerFolder(const QString& programFolder);
    void withdrawAll();
    int registeredCount() const { return static_cast<int>(ids_.size()); }
    ~FontRegistry() = default;

private:
    QList<int> ids_;
};

} // namespace zep
