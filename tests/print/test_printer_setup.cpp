// The printer setup dialog frmPrinterSelect and the settings it hands on.
// Nothing here needs a running cupsd; the one real CUPS test starts its own
// and is skipped when cupsd or lpadmin is missing.
#include "editing/Editor.h"
#include "model/Page.h"
#include "platform/PrinterSetupLogic.h"
#include "support/WindowFixture.h"
#include "ui/print/PrinterSetupDialog.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// The editor's document gets a page of this paper.
void setPage(Editor& editor, double widthMm, double heightMm, bool landscape = false) {
    // Builds a fresh document, so any objects on the previous page are dropped; only the paper and
    // its orientation are set.
    Document d;
    ApplyPageSize(d.page, widthMm, heightMm);
    d.page.landscape = landscape;
    editor.replaceDocument(d);
}

// Holds the settings the dialog is opened on; confirming writes the results back into this object,
// which the tests then read.
struct PrinterSetupTest : ::testing::Test {
    Editor editor;
    PrintSettings settings;
    QList<PromptRequest> prompts;
    std::unique_ptr<PrinterSetupDialog> dlg;

    void SetUp() override {
        // The dialog builds its orientation picture path from this folder, as the first test
        // checks.
        editor.module.gAppPath = zep::test::buildHome();
        setPage(editor, 210, 297);
        editor.module.prompter = [this](const PromptRequest& r) {
            prompts << r;
            return int(AnswerOK);
        };
    }

    // As the print command opens it.
    PrinterSetupDialog& open() {
        // Set before the dialog opens; only a confirmed OK clears it, so cancel, refusal and
        // failure leave it set.
        editor.module.gPrintCancelled = true;
        dlg = std::make_unique<PrinterSetupDialog>(editor, settings);
        // Stands in for the system printer dialog and reports it cancelled, so no real dialog
        // opens; tests replace it to act out a run.
        dlg->systemSetup = [](QPrinter&, QWidget*) { return false; };
        dlg->show();
        return *dlg;
    }

    // Finds a named control; a missing one adds a non-fatal failure naming it and gives null.
    template <typename T> T* child(const QString& name) {
        T* c = dlg->findChild<T*>(name);
        if (!c) ADD_FAILURE() << "no control " << name.toStdString();
        return c;
    }
    QComboBox* paper() { return child<QComboBox>("cbo용지"); }
    QAbstractSpinBox* box(const QString& name) { return child<QAbstractSpinBox>(name); }
    // The line edit inside a spin box, for setting text directly rather than through the key
    // filter.
    QLineEdit* edit(const QString& name) { return box(name)->findChild<QLineEdit*>(); }
    void click(const QString& name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
};

} // namespace

TEST_F(PrinterSetupTest, AnA4PortraitPageOpensWithA4AndTheCopies) {
    settings.copies = 0; // a printer without copies: 1
    open();
    EXPECT_EQ(dlg->windowTitle(), "프린터 설정");
    // Six paper entries; a 210 × 297 mm page selects A4.
    EXPECT_EQ(paper()->count(), 6);
    EXPECT_EQ(paper()->currentText(), "A4 (210X297mm)");
    EXPECT_EQ(box("txt용지Size0")->text(), "210");
    EXPECT_EQ(box("txt용지Size1")->text(), "297");
    // A listed paper fixes its size, so the size box and its panel label are disabled.
    EXPECT_FALSE(box("txt용지Size0")->isEnabled());
    EXPECT_FALSE(child<QLabel>("sspnl용지Size1")->isEnabled());
    EXPECT_EQ(child<QLabel>("lbl인쇄방향")->text(), "세로");
    EXPECT_EQ(dlg->state().orientationPicture, zep::test::buildHome() + "/커서/portrait.ico");
    EXPECT_FALSE(child<QLabel>("img인쇄방향")->pixmap().isNull());
    EXPECT_EQ(box("txt매수")->text(), "1");
    dlg->reject();

    settings.copies = 3;
    open();
    EXPECT_EQ(box("txt매수")->text(), "3");
}

TEST_F(PrinterSetupTest, LandscapeA5AndCustomPages) {
    // A 210 × 148 mm page marked landscape.
    setPage(editor, 210, 148, true);
    open();
    EXPECT_EQ(paper()->currentText(), "A5 (148X210mm)");
    EXPECT_EQ(box("txt용지Size0")->text(), "148"); // always upright
    EXPECT_EQ(box("txt용지Size1")->text(), "210");
    EXPECT_EQ(child<QLabel>("lbl인쇄방향")->text(), "가로");
    EXPECT_EQ(dlg->state().orientation, OrientationLandscape);
    EXPECT_TRUE(dlg->state().orientationPicture.endsWith("/커서/landscap.ico"));
    dlg->reject();

    setPage(editor, 100, 150);
    open();
    // 100 × 150 mm matches no entry, so the custom entry is chosen, its size boxes are enabled and
    // empty, and focus goes to the width box.
    EXPECT_EQ(paper()->currentText(), "CS (사용자정의)");
    EXPECT_TRUE(box("txt용지Size0")->isEnabled());
    EXPECT_TRUE(child<QLabel>("sspnl용지Size0")->isEnabled());
    EXPECT_EQ(box("txt용지Size0")->text(), ""); // enabled but not filled
    EXPECT_EQ(box("txt용지Size1")->text(), "");
    EXPECT_EQ(dlg->focusWidget(), box("txt용지Size0"));

    // An A1 page has no entry of its own: the custom entry.
    dlg->reject();
    setPage(editor, 594, 840);
    open();
    EXPECT_EQ(paper()->currentText(), "CS (사용자정의)");
}

TEST_F(PrinterSetupTest, NumberBoxesFilterKeysAndStepWithinTheirLimits) {
    setPage(editor, 100, 150);
    open();
    QLineEdit* width = edit("txt용지Size0");
    // The typed x and a are dropped; digits, the point and n are kept.
    QTest::keyClicks(box("txt용지Size0"), "1x2a.5n");
    EXPECT_EQ(width->text(), "12.5n"); // letters other than n do nothing
    width->clear();                    // emptied: 1, caret at the end
    EXPECT_EQ(width->text(), "1");
    EXPECT_EQ(width->cursorPosition(), 1);

    QAbstractSpinBox* copies = box("txt매수");
    QTest::keyClicks(copies, "n");
    EXPECT_EQ(copies->text(), "1"); // the copies box does not take n
    // Copies step within 1..9999, and after a step the text is selected.
    copies->stepBy(-1);
    EXPECT_EQ(copies->text(), "1"); // the down arrow stops at 1
    edit("txt매수")->setText("9998");
    copies->stepBy(1);
    EXPECT_EQ(copies->text(), "9999");
    EXPECT_EQ(edit("txt매수")->selectedText(), "9999");
    copies->stepBy(1);
    EXPECT_EQ(copies->text(), "9999"); // the up arrow stops at 9999
    // Setting 0 puts 1 in the box.
    edit("txt매수")->setText("0");
    EXPECT_EQ(copies->text(), "1");

    // Enter moves on; a click on the mm panel focuses its box.
    box("txt용지Size0")->setFocus();
    // Return moves focus away from the box instead of confirming the dialog.
    QTest::keyClick(box("txt용지Size0"), Qt::Key_Return);
    EXPECT_NE(dlg->focusWidget(), box("txt용지Size0"));
    // A click on a size panel label puts focus in its box.
    QTest::mouseClick(child<QLabel>("sspnl용지Size1"), Qt::LeftButton);
    EXPECT_EQ(dlg->focusWidget(), box("txt용지Size1"));

    // The rules themselves.
    EXPECT_EQ(stepNumberBox("9999999", 1, 7), std::nullopt);
    EXPECT_EQ(stepNumberBox("210.5", 1, 7), "211.5");
    EXPECT_EQ(stepNumberBox("2", -1, 4), "1");
    EXPECT_TRUE(numberBoxAccepts('\b', false));
    EXPECT_FALSE(numberBoxAccepts('-', true));
}

TEST_F(PrinterSetupTest, OkWritesTheSettingsAndClearsPrintCancelled) {
    setPage(editor, 420, 297, true);
    open();
    // setCurrentIndex does not emit activated, which Qt sends for user choices only, so the signal
    // is emitted by hand to act as a user's pick.
    paper()->setCurrentIndex(4);
    emit paper()->activated(4); // B5
    edit("txt매수")->setText("2.5");
    click("cmdButton1");
    // OK closes the dialog, clears the cancel flag and writes the paper, copies and orientation
    // into settings.
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(editor.module.gPrintCancelled);
    EXPECT_EQ(dlg->state().paperCode, 13);
    EXPECT_EQ(settings.paperCode, 13);
    EXPECT_EQ(settings.copies, 2); // rounded, halves to even
    EXPECT_EQ(settings.orientation, OrientationLandscape);
    // The B5 paper, 182 × 257 mm.
    EXPECT_EQ(settings.pageSize().size(QPageSize::Millimeter), QSizeF(182, 257));

    // A custom size goes in twips, rounded.
    setPage(editor, 100, 150, false);
    open();
    // The custom boxes open empty, so the typed text is the whole value.
    QTest::keyClicks(box("txt용지Size0"), "100.5");
    QTest::keyClicks(box("txt용지Size1"), "150");
    click("cmdButton1");
    EXPECT_FALSE(editor.module.gPrintCancelled);
    EXPECT_EQ(settings.paperCode, 256);
    EXPECT_EQ(settings.customWidthTwips, 5698); // 100.5 x 56.7 = 5698.35
    // 150 × 56.7 = 8505 exactly.
    EXPECT_EQ(settings.customHeightTwips, 8505);
    EXPECT_EQ(settings.orientation, OrientationPortrait);
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(PrinterSetupTest, CancelAndRefusalsLeavePrintCancelledSet) {
    open();
    click("cmdButton2");
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(editor.module.gPrintCancelled);

    // A custom side over 32767 twips.
    const PrintSettings before = settings;
    open();
    // Picks the last entry, the custom one, as a user would.
    paper()->setCurrentIndex(5);
    emit paper()->activated(5);
    // 600 mm is 600 × 56.7 = 34020 twips, over 32767. OK is refused with one OK/Cancel prompt, the
    // dialog stays open and the flag stays set.
    edit("txt용지Size0")->setText("600");
    click("cmdButton1");
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(editor.module.gPrintCancelled);
    EXPECT_EQ(dlg->lastResult(), PrinterSetupResult::Refused);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].title, "용지설정");
    EXPECT_EQ(prompts[0].text, "인쇄할 수 없는 용지Size입니다.");
    EXPECT_EQ(prompts[0].buttons, ButtonsOKCancel);

    // A typed paper that is none of the entries: the dialog stays, no message.
    paper()->setEditText("Letter");
    click("cmdButton1");
    EXPECT_TRUE(dlg->isVisible());
    // Unlike Refused, Failed asks nothing, so the prompt count stays at 1.
    EXPECT_EQ(dlg->lastResult(), PrinterSetupResult::Failed);
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_TRUE(editor.module.gPrintCancelled);
    // Refusal and failure write nothing: the paper code is as it was before opening.
    EXPECT_EQ(settings.paperCode, before.paperCode);
    dlg->reject();
    // Closing by reject leaves the flag set.
    EXPECT_TRUE(editor.module.gPrintCancelled);
}

TEST_F(PrinterSetupTest, ChangeRunsTheSystemSetupAndKeepsTheDisplay) {
    open();
    // Cancelled: the dialog stays open, the orientation as it was.
    int runs = 0;
    // The system setup gets a printer in the dialog's current orientation; turning it to landscape
    // and then cancelling must change nothing.
    dlg->systemSetup = [&](QPrinter& p, QWidget*) {
        ++runs;
        EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Portrait);
        p.setPageOrientation(QPageLayout::Landscape);
        return false;
    };
    click("cmdButton10");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->state().orientation, OrientationPortrait);
    EXPECT_EQ(settings.orientation, OrientationPortrait);

    // Confirmed: orientation and copies taken over; the display stays.
    dlg->systemSetup = [&](QPrinter& p, QWidget*) {
        // Copies reach the system setup as 1. The setup returns landscape and 3 copies, which the
        // dialog takes into its state and copies box.
        EXPECT_EQ(p.copyCount(), 1);
        p.setPageOrientation(QPageLayout::Landscape);
        p.setCopyCount(3);
        return true;
    };
    click("cmdButton10");
    EXPECT_EQ(dlg->state().orientation, OrientationLandscape);
    EXPECT_EQ(box("txt매수")->text(), "3");
    // The orientation label keeps its old text after the change.
    EXPECT_EQ(child<QLabel>("lbl인쇄방향")->text(), "세로");
    click("cmdButton1");
    EXPECT_FALSE(editor.module.gPrintCancelled);
    // OK writes the taken-over orientation and copies into settings.
    EXPECT_EQ(settings.orientation, OrientationLandscape);
    EXPECT_EQ(settings.copies, 3);
}

TEST_F(PrinterSetupTest, WithoutPrintersItSaysSoAndPrintingFailsCleanly) {
    // With a printer installed the no-printer text would not show, so the test runs only where
    // there is none.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "printers installed";
    open();
    QLabel* name = child<QLabel>("lbl기본프린터");
    EXPECT_EQ(name->text(), PrinterSetupDialog::noPrinterText());
    EXPECT_EQ(name->text(), "설치된 프린터가 없습니다.");
    // The 200 ms refresh keeps it so.
    QTest::qWait(450);
    EXPECT_EQ(name->text(), "설치된 프린터가 없습니다.");
    // OK still succeeds and clears the flag, and the settings name no printer.
    click("cmdButton1");
    EXPECT_FALSE(editor.module.gPrintCancelled);
    EXPECT_TRUE(effectivePrinterName(settings).isEmpty());

    // A printer set up from the settings does not start a job.
    QPrinter printer;
    // A printer set from these settings cannot start a painter.
    applyPrintSettings(printer, settings);
    QPainter p;
    EXPECT_FALSE(p.begin(&printer));
}

TEST(PrinterSetupWindow, TheMainWindowRunsItOnItsSettings) {
    zep::test::WindowFixture f;
    // With no driver queued, the fixture's setup run is cancelled and the flag stays set.
    EXPECT_FALSE(f.w->runPrinterSetup()); // no driver: cancelled
    EXPECT_TRUE(f.ed().module.gPrintCancelled);
    // The queued driver sees A4 chosen for the default page and confirms it.
    f.printerSetupDrivers.push_back([](PrinterSetupDialog& d) {
        EXPECT_EQ(d.state().paperText, "A4 (210X297mm)");
        d.confirm();
    });
    EXPECT_TRUE(f.w->runPrinterSetup());
    EXPECT_FALSE(f.ed().module.gPrintCancelled);
    // Confirming writes paper code 9 for the A4 page into the window's settings. Both runs are
    // counted, and afterwards the main window is active again.
    EXPECT_EQ(f.w->printSettings.paperCode, 9);
    EXPECT_EQ(f.printerSetupRuns, 2);
    EXPECT_TRUE(f.w->isActiveWindow());
}

// ---------------------------------------------------------------- real CUPS

namespace {

// A private cupsd (its own configuration, spool and socket in a temporary
// folder, so the system's CUPS is not touched) with one cups-pdf queue, which
// this process reaches through CUPS_SERVER. The queue is deleted and the
// daemon stopped by its PID when done.
struct OwnCups {
    static constexpr const char* kQueue = "ZephyraTest";
    QTemporaryDir dir;
    QProcess cupsd;
    QString socket, lpadmin, why;
    bool ready = false, queue = false;

    OwnCups() {
        // Also looks in the sbin folders, which a user's PATH may lack.
        const QString daemon = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin"});
        lpadmin = QStandardPaths::findExecutable("lpadmin", {"/usr/sbin", "/usr/bin"});
        if (daemon.isEmpty() || lpadmin.isEmpty()) {
            why = "cupsd or lpadmin not installed";
            return;
        }
        // The queue below uses the cups-pdf device, whose backend must be present.
        if (!QFile::exists("/usr/lib/cups/backend/cups-pdf")) {
            why = "printer-driver-cups-pdf not installed";
            return;
        }
        const QString root = dir.path();
        // The folders that cups-files.conf uses for the daemon's spool, cache, state and logs.
        for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state", "log"})
            QDir(root).mkpath(sub);
        // Sets the temporary root and its etc folder to read, write and execute for the owner, and
        // read and execute for group and others.
        for (const QString& d : {root, root + "/etc"})
            QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                         QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                         QFileDevice::ExeOther);
        socket = root + "/cups.sock";
        // The daemon listens only on the socket in the temporary folder and lets every request
        // through, with browsing and the web interface off.
        write(root + "/etc/cupsd.conf",
              "Listen " + socket +
                  "\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                  "  </Limit>\n</Policy>\n");
        // Every writable path lies in the temporary root; server programs and data come from the
        // system's CUPS folders.
        write(root + "/etc/cups-files.conf",
              "ServerRoot " + root + "/etc\nRequestRoot " + root + "/spool\nTempDir " + root +
                  "/spool/tmp\nCacheDir " + root + "/cache\nStateDir " + root +
                  "/state\nErrorLog " + root + "/log/error_log\nAccessLog " + root +
                  "/log/access_log\nPageLog " + root +
                  "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n");
        cupsd.setStandardInputFile(QProcess::nullDevice());
        // -f keeps cupsd in the foreground, so the QProcess PID is the daemon's own and stopping
        // the process stops the daemon; -c and -s name the two files written above.
        cupsd.start(daemon,
                    {"-f", "-c", root + "/etc/cupsd.conf", "-s", root + "/etc/cups-files.conf"});
        if (!cupsd.waitForStarted(3000)) {
            why = "cupsd did not start";
            return;
        }
        // Waits up to 50 × 100 ms = 5 s for the socket to appear.
        for (int i = 0; i < 50 && !QFile::exists(socket); ++i)
            QTest::qWait(100);
        // Adds and enables (-E) the queue on the cups-pdf device with the cups-pdf model. Any
        // non-zero result, including -1 from run, leaves ready false with a reason.
        if (run(lpadmin, {"-p", kQueue, "-v", "cups-pdf:/", "-E", "-m",
                          "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"}) != 0) {
            why = "cupsd not ready or lpadmin could not add the queue (needs root)";
            return;
        }
        // queue is set first, so the destructor deletes the queue once it exists.
        queue = true;
        useServer(socket);
        ready = true;
    }
    ~OwnCups() {
        // Points this process back at the default server before deleting the queue; run still
        // reaches the private daemon through its own CUPS_SERVER.
        useServer({});
        if (queue) run(lpadmin, {"-x", kQueue});
        if (cupsd.state() != QProcess::NotRunning) {
            cupsd.terminate(); // this PID only
            // kill is used only if terminate has not ended the daemon within 5 s.
            if (!cupsd.waitForFinished(5000)) {
                cupsd.kill();
                cupsd.waitForFinished();
            }
        }
    }
    // CUPS_SERVER for this process; libcups caches its server, so it is
    // also told directly once the print support has loaded it.
    static void useServer(const QString& s) {
        if (s.isEmpty())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", s.toLocal8Bit());
        (void)QPrinterInfo::availablePrinterNames(); // loads the CUPS plugin
        using SetServer = void (*)(const char*);
        // The plugin loads libcups privately: look it up by name.
        if (void* lib = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD)) {
            if (auto set = reinterpret_cast<SetServer>(dlsym(lib, "cupsSetServer")))
                set(s.isEmpty() ? nullptr : s.toLocal8Bit().constData());
            dlclose(lib);
        }
    }
    static void write(const QString& path, const QString& text) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(text.toUtf8());
    }
    int run(const QString& program, const QStringList& args) const {
        QProcess p;
        // The child inherits this process's environment plus CUPS_SERVER at the private socket, so
        // lpadmin talks to the private daemon.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CUPS_SERVER", socket);
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(program, args);
        // After ten seconds the child is killed and -1 returned; a crash also gives -1, otherwise
        // the exit code.
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

} // namespace

TEST(PrinterSetupCups, APrivateQueueIsShownAndPrintedTo) {
    OwnCups cups;
    if (!cups.ready) GTEST_SKIP() << cups.why.toStdString();
    bool listed = false;
    // Polls for up to 5 s until the queue appears in Qt's printer list.
    for (int i = 0; i < 50 && !listed; ++i) {
        listed = QPrinterInfo::availablePrinterNames().contains(OwnCups::kQueue);
        if (!listed) QTest::qWait(100);
    }
    ASSERT_TRUE(listed);

    Editor editor;
    setPage(editor, 210, 297);
    PrintSettings settings;
    settings.printerName = OwnCups::kQueue; // as "변경" leaves it
    // Runs the setup with a driver that checks the label names the queue and then confirms.
    const bool ok = runPrinterSetup(nullptr, editor, settings, [](PrinterSetupDialog& d) {
        EXPECT_EQ(d.findChild<QLabel*>("lbl기본프린터")->text(), OwnCups::kQueue);
        d.confirm();
    });
    EXPECT_TRUE(ok);
    QPrinter printer;
    EXPECT_TRUE(applyPrintSettings(printer, settings));
    EXPECT_EQ(printer.printerName(), OwnCups::kQueue);
    // Native format: the job goes to the print system, not to a PDF file.
    EXPECT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    // A painter starts on the real queue (the job is aborted, nothing prints).
    QPainter p;
    // Begins a painter on the queue and aborts the job before anything is sent.
    ASSERT_TRUE(p.begin(&printer));
    printer.abort();
    p.end();
}
