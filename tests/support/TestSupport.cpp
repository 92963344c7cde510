/*
 * Helpers the tests share: paths built from compile-time macros, font pinning, and a runner that
 * starts the built program with an adjusted environment and collects its exit code and both output
 * streams.
 */
#include "support/TestSupport.h"

#include "base/Fonts.h"

#include <QProcess>

namespace zep::test {

QString dataPath(const QString& name) {
    return QStringLiteral(ZEPHYRA_TEST_DATA "/") + name;
}

QString buildHome() {
    return QStringLiteral(ZEPHYRA_HOME_BUILD);
}

void pinFonts() {
    installFontSubstitutions();
}

ProgramRun runZephyra(const QStringList& args, bool withPlatform) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    if (!withPlatform) env.remove("QT_QPA_PLATFORM");
    env.insert("ZEPHYRA_HOME", buildHome());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZEPHYRA_EXECUTABLE), args);
    p.waitForFinished(120000);
    ProgramRun r;
    // A crash or kill counts as -1, so callers can tell it apart from any exit code the program
    // itself returns.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace zep::test
