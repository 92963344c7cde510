/*
 * Builds a shown, active main window on a temporary program folder and routes every prompt, file
 * dialog, page setup and printer setup through queues the test fills beforehand, recording what
 * was asked and how often each setup dialog opened.
 */
#include "support/WindowFixture.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QTest>

namespace zep::test {

WindowFixture::WindowFixture() {
    pinFonts();
    // Both folders are created in the temporary home before the window is built on it.
    QDir(home.path()).mkpath("WORK");
    QDir(home.path()).mkpath("이미지");
    w = std::make_unique<MainWindow>(home.path());
    w->showMenus = false;
    w->promptOverride = [this](const PromptRequest& r) {
        prompts << r;
        // With no queued answer, a prompt offering only OK gets OK and any other button set gets
        // Cancel.
        if (answers.empty()) return r.buttons == ButtonsOK ? int(AnswerOK) : int(AnswerCancel);
        const int a = answers.front();
        answers.pop_front();
        return a;
    };
    w->fileDialogOverride = [this](bool, const QString& title) {
        fileTitles << title;
        if (fileAnswers.empty()) return QString();
        const QString a = fileAnswers.front();
        fileAnswers.pop_front();
        return a;
    };
    w->pageSetupOverride = [this](Editor& e, const PageSetup& current) {
        ++pageSetupRuns;
        // Each opening takes one driver from the front; the default rejects, so an unqueued page
        // setup ends cancelled without blocking.
        std::function<void(PageSetupDialog&)> drive = [](PageSetupDialog& d) { d.reject(); };
        if (!pageSetupDrivers.empty()) {
            drive = pageSetupDrivers.front();
            pageSetupDrivers.pop_front();
        }
        return runPageSetup(w.get(), e, current, drive);
    };
    w->printerSetupOverride = [this](Editor& e, PrintSettings& settings) {
        ++printerSetupRuns;
        std::function<void(PrinterSetupDialog&)> drive = [](PrinterSetupDialog& d) { d.reject(); };
        if (!printerSetupDrivers.empty()) {
            drive = printerSetupDrivers.front();
            printerSetupDrivers.pop_front();
        }
        runPrinterSetup(w.get(), e, settings, drive);
    };
    w->resize(1000, 800);
    w->show();
    w->activateWindow();
    // Failure only warns; the constructor goes on to call firstActivation either way.
    if (!QTest::qWaitForWindowActive(w.get())) qWarning("main window did not become active");
    w->firstActivation();
}

} // namespace zep::test
