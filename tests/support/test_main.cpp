#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Tests run without a display unless a test starts its own X server.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString dir = QDir::tempPath() + "/zephyra-test-runtime";
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
    }
    // Recovery copies, settings and documents stay in this run's own folders, so no test
    // meets another's leftovers.
    // A child process started by a test shares its parent's (ZEPHYRA_TEST_STATE).
    QTemporaryDir state;
    const QByteArray shared = qgetenv("ZEPHYRA_TEST_STATE");
    const QByteArray stateDir = shared.isEmpty() ? state.path().toLocal8Bit() : shared;
    qputenv("XDG_STATE_HOME", stateDir);
    // Settings too (the recent documents).
    qputenv("XDG_CONFIG_HOME", stateDir + "/config");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
