#include "app/CommandLine.h"
#include "base/Fonts.h"
#include "base/ProgramFolder.h"
#include "base/QtTranslations.h"
#include "ui/main/MainWindow.h"
#include "ui/main/Splash.h"

#include <QApplication>
#include <QDir>
#include <QHashFunctions>
#include <QIcon>
#include <QProcess>
#include <QScreen>
#include <cstdio>
#include <memory>

namespace {

QString programFolder() {
    return zep::findProgramFolder(qEnvironmentVariable("ZEPHYRA_HOME"), zep::installRecordFiles(),
                                  QCoreApplication::applicationDirPath());
}

int runEditor(int argc, char** argv, const QString& startFile, const QStringList& moreFiles) {
    QApplication app(argc, argv);
    // One document per window: the others get editors of their own.
    for (const QString& f : moreFiles)
        QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                {QDir::current().absoluteFilePath(f)});
    QApplication::setApplicationName(QStringLiteral("Zephyra"));
    // Ties the windows to the desktop entry (its name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("zephyra"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zephyra")));
    // Qt's own dialogs and buttons speak the program's language.
    zep::installQtKorean(app);
    zep::installFontSubstitutions();
    auto fonts = std::make_unique<zep::FontRegistry>();
    QString appPath;
    const QString start =
        startFile.isEmpty() ? QString() : QDir::current().absoluteFilePath(startFile);
    auto* splash = new zep::Splash(
        [&] {
            appPath = programFolder();
            fonts->registerFolder(appPath);
        },
        [&] {
            auto* main = new zep::MainWindow(appPath);
            main->setAttribute(Qt::WA_DeleteOnClose);
            main->fonts = fonts.get();
            main->startFile = start;
            if (const QScreen* s = QGuiApplication::primaryScreen())
                main->setGeometry(s->availableGeometry());
            main->showMaximized();
        });
    splash->show();
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    // The same page exports to the same bytes from the menu and the command
    // line, run after run: the PDF writer orders its fonts by hash.
    QHashSeed::setDeterministicGlobalSeed();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const zep::CommandLine cl = zep::parseCommandLine(args);
    switch (cl.mode) {
    case zep::CommandLine::Help:
        std::fputs(zep::usageText().toUtf8().constData(), stdout);
        return 0;
    case zep::CommandLine::Invalid:
        std::fprintf(stderr, "zephyra: %s\n\n%s", cl.error.toUtf8().constData(),
                     zep::usageText().toUtf8().constData());
        return 2;
    case zep::CommandLine::Export:
    case zep::CommandLine::Print:
    case zep::CommandLine::Thumbnail: {
        // No display is needed to export or print; file managers make
        // thumbnails without one too.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        zep::installFontSubstitutions();
        zep::FontRegistry fonts;
        const QString appPath = programFolder();
        fonts.registerFolder(appPath);
        const int rc = cl.mode == zep::CommandLine::Export  ? zep::runExport(cl, appPath)
                       : cl.mode == zep::CommandLine::Print ? zep::runPrint(cl, appPath)
                                                            : zep::runThumbnail(cl, appPath);
        fonts.withdrawAll();
        return rc;
    }
    case zep::CommandLine::Edit:
        break;
    }
    return runEditor(argc, argv, cl.file, cl.moreFiles);
}
