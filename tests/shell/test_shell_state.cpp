/*
 * Tests parts of the shell that need no main window. These are the progress strip's caption and
 * its return to coordinates, prompt requests reaching a replaceable prompter and the real message
 * box, the lookup order for the program folder, and font registration from a folder. It also
 * checks that Qt's Korean translations install.
 */
#include "base/QtTranslations.h"
#include "base/ProgramFolder.h"
#include "editing/ZepModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;

TEST(Progress, CaptionPercentAndTheCoordinatesComingBack) {
    ProgressStrip s;
    QStringList seen;
    // repaint runs on each update. It records the caption while the bar shows and a marker once
    // the coordinates are back.
    s.repaint = [&] { seen << (s.barShown() ? s.text() : QStringLiteral("<coords>")); };
    s.ShowProgress("ZEP파일 저장...", 100, 1);
    s.ShowProgress("ZEP파일 저장...", 100, 42);
    // The percent is current over total: 42 of 100 gives (42%) after the caption.
    EXPECT_EQ(s.text(), "ZEP파일 저장... (42%)");
    EXPECT_TRUE(s.barShown());
    // Reaching the total hides the bar and shows the coordinates again, and the last repaint sees
    // them.
    s.ShowProgress("ZEP파일 저장...", 100, 100);
    EXPECT_TRUE(s.coordinatesShown());
    EXPECT_EQ(seen.last(), "<coords>");

    // With a total of 1, the first call is already complete: the bar is drawn once and the
    // coordinates come straight back.
    ProgressStrip once; // total 1, current 1: straight to 100 %
    once.ShowProgress("x", 1, 1);
    EXPECT_EQ(once.barsDrawn(), 1);
    EXPECT_TRUE(once.coordinatesShown());
}

TEST(Prompt, FieldsReachThePrompter) {
    ZepModule m;
    PromptRequest got;
    m.prompter = [&](const PromptRequest& r) {
        got = r;
        // The prompter answers No only when the second button is the default, so AnswerNo proves
        // the default came through.
        return r.defaultButton == DefaultSecond ? AnswerNo : AnswerYes;
    };
    EXPECT_EQ(
        m.ask("종료", "프로그램을 종료하시겠습니까?", IconQuestion, ButtonsYesNo, DefaultSecond),
        AnswerNo);
    EXPECT_EQ(got.title, "종료");
    // The icon, button set and default arrive as the numbers 32, 4 and 256, and the default is
    // also kept in gMsgDefault.
    EXPECT_EQ(got.icon, 32);
    EXPECT_EQ(got.buttons, 4);
    EXPECT_EQ(m.gMsgDefault, 256);
}

TEST(ProgramFolder, VariableThenRecordThenExecutableFolder) {
    QTemporaryDir tmp;
    const QString home = tmp.filePath("Signs");
    QDir().mkpath(home);
    const QString rec = tmp.filePath("home.rec");
    QFile f(rec);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((home + "\n").toUtf8());
    f.close();
    // A set variable wins, with its trailing slash dropped. When it is empty, the first record
    // file that exists gives the folder. With no record, the executable's folder is used, again
    // without a trailing slash.
    EXPECT_EQ(findProgramFolder("/opt/Tools/Signs/", {rec}, "/usr/bin"), "/opt/Tools/Signs");
    EXPECT_EQ(findProgramFolder("", {tmp.filePath("missing"), rec}, "/usr/bin"), home);
    EXPECT_EQ(findProgramFolder("", {tmp.filePath("missing")}, "/usr/bin/"), "/usr/bin");
}

TEST(ProgramFolder, FontsOfTheFolderAreRegisteredAndWithdrawn) {
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath("커서");
    ASSERT_TRUE(
        QFile::copy("/usr/share/fonts/truetype/nanum/NanumPen.ttf", tmp.filePath("커서/pen.ttf")));
    QFile icon(tmp.filePath("커서/arrow.cur"));
    ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
    icon.write("not a font");
    icon.close();
    FontRegistry r;
    r.registerFolder(tmp.path());
    // Fonts are found inside subfolders. Only the real font counts, because the .cur file of
    // non-font bytes is not registered.
    EXPECT_EQ(r.registeredCount(), 1);
    r.withdrawAll();
    EXPECT_EQ(r.registeredCount(), 0);
    FontRegistry none;
    // A folder that does not exist registers nothing and raises no error.
    none.registerFolder(tmp.filePath("nowhere"));
    EXPECT_EQ(none.registeredCount(), 0);
}

#include "ui/main/Prompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

TEST(Prompt, YesNoWithSecondDefaultAnswersNoOnEnter) {
    QString defaultText;
    // The zero-delay timer fires once the message box's own modal loop is running. It then clicks
    // the default button, as pressing Enter would.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        defaultText = box->defaultButton()->text();
        box->defaultButton()->click();
    });
    const int a = showPrompt(nullptr, {"종료", "프로그램을 종료하시겠습니까?", IconQuestion,
                                       ButtonsYesNo, DefaultSecond});
    EXPECT_EQ(a, AnswerNo);
    EXPECT_EQ(defaultText, "아니요(&N)");
}

TEST(QtKorean, StandardButtonsAndDialogsSpeakKorean) {
    // The call fails when Qt's Korean translation files cannot be loaded. The check then confirms
    // that both standard-button and file-dialog strings come out translated.
    ASSERT_TRUE(zep::installQtKorean(*QCoreApplication::instance()))
        << "qt6-translations-l10n is not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("취소"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}
