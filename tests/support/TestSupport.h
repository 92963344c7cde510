#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zep::test {

// Path of a file below tests/data.
QString dataPath(const QString& name);

// The program folder the build laid out (bin/ with 커서, 이미지, WORK).
QString buildHome();

// The program run as a shell runs it, without a display and on the build's
// program folder; withPlatform false also drops QT_QPA_PLATFORM, as a file
// manager's thumbnailer would. code is -1 when it did not end normally.
struct ProgramRun {
    int code = -1;
    QString out, err;
};
ProgramRun runZephyra(const QStringList& args, bool withPlatform = true);

// Pins the Windows font names to fixed Nanum faces so metrics do not depend on
// which other fonts the machine has.
void pinFonts();

} // namespace zep::test

#include <ostream>
// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
