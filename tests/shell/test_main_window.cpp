/*
 * Builds the main window through WindowFixture and checks its menus, command-bar and tool buttons,
 * zoom box, focus handling, F1 help and paste availability against the editor state from f.ed().
 * Actions and widgets are found by object name or button index. The expectations pin captions,
 * shortcuts, tooltips, checkability, enabled states and zoom values.
 */
#include "support/WindowFixture.h"
#include "ui/main/HelpWindow.h"
#include "ui/view/PageView.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zep;
using zep::test::WindowFixture;

TEST(MainWindow, MenuItemsWithCaptionsShortcutsAndHiddenItems) {
    WindowFixture f;
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence key;
        bool visible;
    };
    // Captions are compared exactly, including the trailing spaces in the save-as caption.
    const Item items[] = {
        {"mnu새파일", "새파일(&N)", QKeySequence("Ctrl+N"), true},
        {"mnu파일열기", "열기(&O)...", QKeySequence("Ctrl+O"), true},
        {"mnu저장", "저장(&S)", QKeySequence("Ctrl+S"), true},
        {"mnu다른이름저장", "다른이름으로 저장(&A)...          ", QKeySequence("Ctrl+Shift+S"),
         true},
        {"mnu내보내기", "내보내기(&E)...", {}, true},
        {"mnu용지설정", "용지설정(&G)...", {}, true},
        {"mnu인쇄", "인쇄(&P)", QKeySequence("Ctrl+P"), true},
        {"mnu미리보기", "미리보기(&V)", {}, true},
        {"mnu종료", "종료(&X)", QKeySequence("Ctrl+Q"), true},
        {"mnu실행취소", "실행 취소", QKeySequence("Ctrl+Z"), true},
        {"mnu재실행", "다시 실행", QKeySequence("Ctrl+Y"), true},
        {"mnu잘라내기", "잘라내기", QKeySequence("Ctrl+X"), true},
        {"mnu복사", "복사하기", QKeySequence("Ctrl+C"), true},
        {"mnu붙이기", "붙여넣기", QKeySequence("Ctrl+V"), true},
        {"mnu지우기", "지우기", QKeySequence(Qt::Key_Delete), true},
        {"mnu틀지우기", "틀 지우기", QKeySequence("Shift+Del"), true},
        {"mnu가로가운데", "가로 가운데", {}, true},
        {"mnu세로가운데", "세로 가운데", {}, true},
        {"mnu가운데", "가운데", {}, true},
        {"mnu사용법", "사용법...", QKeySequence(Qt::Key_F1), true},
        {"mnuAbout", "Zephyra 정보(&A)...", {}, true},
    };
    for (const Item& i : items) {
        QAction* a = f.w->action(QString::fromUtf8(i.name));
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(i.caption)) << i.name;
        EXPECT_EQ(a->shortcut(), i.key) << i.name;
        EXPECT_EQ(a->isVisible(), i.visible) << i.name;
    }
    EXPECT_FALSE(f.w->action("mnu붙이기")->isEnabled());
    // Nothing to undo or redo on a fresh page; Ctrl+Shift+Z redoes too.
    EXPECT_FALSE(f.w->action("mnu실행취소")->isEnabled());
    EXPECT_FALSE(f.w->action("mnu재실행")->isEnabled());
    EXPECT_TRUE(f.w->action("mnu재실행")->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
    // These menus exist, but their entries in the menu bar are hidden.
    for (const char* m : {"mnuSize", "mnuObjectEdit", "mnuImage편집", "mnuLayer"})
        EXPECT_FALSE(f.w->menu(QString::fromUtf8(m))->menuAction()->isVisible()) << m;
    EXPECT_EQ(f.w->menu("mnu파일")->title(), "파일(&F)");
    EXPECT_EQ(f.w->menu("mnu편집")->title(), "편집(&E)");
    EXPECT_EQ(f.w->menu("mnu도움말")->title(), "도움말(&H)");
    EXPECT_EQ(f.w->menu("mnu최근문서")->title(), "최근 문서(&R)");
    EXPECT_EQ(f.w->menu("mnu맞춤")->title(), "맞춤(&M)");
    // The shortcuts show in the menus: no other item takes the same keys.
    QList<QKeySequence> keys;
    // Every key sequence across all actions must be unique. Qt treats a key bound to two actions
    // as ambiguous and fires neither of them.
    for (QAction* a : f.w->findChildren<QAction*>())
        for (const QKeySequence& k : a->shortcuts()) {
            EXPECT_FALSE(keys.contains(k)) << k.toString().toStdString();
            keys << k;
        }
}

TEST(MainWindow, CommandBarButtonsAndPalette) {
    WindowFixture f;
    const QStringList tips = {"새파일",    "열기",     "저장",     "",         "실행 취소",
                              "다시 실행", "복사하기", "잘라내기", "붙여넣기", "지우기",
                              "틀 지우기", "",         "용지설정", "미리보기", "인쇄하기",
                              "",          "도움말",   "종료"};
    // Buttons are numbered from 1. An index with an empty tip is only checked to exist.
    for (int b = 1; b <= 18; ++b) {
        QAction* a = f.w->commandButton(b);
        ASSERT_NE(a, nullptr) << b;
        if (!tips[b - 1].isEmpty()) {
            EXPECT_EQ(a->toolTip(), tips[b - 1]) << b;
        }
    }
    // Button 9 is paste, which stays disabled until something has been copied.
    EXPECT_FALSE(f.w->commandButton(9)->isEnabled());
    const QStringList tools = {"이동도구", "앞으로가져오기", "뒤로보내기", "",         "틀",
                               "도안",     "문자입력",       "",           "선그리기", "사각그리기",
                               "원그리기", "타원그리기",     "바코드"};
    // Tools 2 and 3, bring forward and send back, act once per press and so are not checkable;
    // every other listed tool is. Tool 1 starts checked.
    for (int b = 1; b <= ToolBarcode; ++b) {
        if (tools[b - 1].isEmpty()) continue;
        ASSERT_NE(f.w->toolButton(b), nullptr) << b;
        EXPECT_EQ(f.w->toolButton(b)->toolTip(), tools[b - 1]);
        EXPECT_EQ(f.w->toolButton(b)->isCheckable(), b != 2 && b != 3) << b;
    }
    EXPECT_TRUE(f.w->toolButton(1)->isChecked());
}

TEST(MainWindow, ZoomBoxTypedValuesListAndButtons) {
    WindowFixture f;
    QComboBox* box = f.w->zoomBox();
    auto type = [&](const QString& t) {
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), t);
    };
    // Each keystroke applies the zoom typed so far. 33.9 truncates to 33, and 5 leaves 33 in
    // place. Typing 250 stops at 25 because the full 250 is not applied.
    type("33.9");
    EXPECT_EQ(f.ed().zoom(), 33);
    type("5");
    EXPECT_EQ(f.ed().zoom(), 33);
    type("250");
    EXPECT_EQ(f.ed().zoom(), 25); // typing "25" on the way applied 25 first
    box->setCurrentIndex(-1);
    box->lineEdit()->setText("20");
    EXPECT_EQ(f.ed().zoom(), 20);
    // Button 1 steps the zoom down from 20 to 10, and a second press leaves it at 10. Button 0
    // brings it back to 20 and leaves focus in the zoom box.
    QTest::mouseClick(f.w->zoomButton(1), Qt::LeftButton);
    EXPECT_EQ(f.ed().zoom(), 10);
    EXPECT_EQ(box->currentText(), "10");
    QTest::mouseClick(f.w->zoomButton(1), Qt::LeftButton);
    EXPECT_EQ(f.ed().zoom(), 10);
    QTest::mouseClick(f.w->zoomButton(0), Qt::LeftButton);
    EXPECT_EQ(f.ed().zoom(), 20);
    EXPECT_TRUE(box->hasFocus() || box->lineEdit()->hasFocus());
    // setCurrentIndex does not emit activated, the signal a user's pick sends, so it is emitted by
    // hand; index 4 holds 150.
    box->setCurrentIndex(4); // "150" from the list
    emit box->activated(4);
    EXPECT_EQ(f.ed().zoom(), 150);
    // The page surface follows the zoom.
    EXPECT_EQ(f.w->pageView()->surface()->width(), static_cast<int>(std::ceil(1.5 * 11907 / 15)));
    // Changing the zoom does not mark the document modified.
    EXPECT_FALSE(f.ed().isModified());
}

TEST(MainWindow, PressOnTheViewBackgroundFocusesThePage) {
    WindowFixture f;
    f.w->zoomBox()->setFocus();
    QWidget* vp = f.w->pageView()->viewport();
    // A click near the viewport's bottom-right corner takes focus away from the zoom box and gives
    // it to the page surface.
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(vp->width() - 5, vp->height() - 5));
    EXPECT_TRUE(f.w->pageView()->surface()->hasFocus());
}

TEST(MainWindow, F1OpensTheHelpAndAMissingFileIsIgnored) {
    WindowFixture f;
    // The fixture folder has no zephelp.html at first, so F1 opens nothing. After the file is
    // written, F1 on the page surface opens the help window.
    QTest::keyClick(f.w.get(), Qt::Key_F1);
    EXPECT_EQ(HelpWindow::current(), nullptr);
    QFile help(f.path("zephelp.html"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write("<html><head><title>도움말</title></head><body>x</body></html>");
    help.close();
    f.w->activateWindow();
    QTest::keyClick(f.w->pageView()->surface(), Qt::Key_F1);
    ASSERT_NE(HelpWindow::current(), nullptr);
    HelpWindow::current()->close();
}

TEST(MainWindow, PasteBecomesAvailableWithTheFirstCopyAndGoesWithNew) {
    WindowFixture f;
    Document start = f.ed().doc();
    ShapeObject shape;
    shape.left = shape.top = shape.width = shape.height = 1000;
    const ObjectId first = start.add(shape);
    f.ed().replaceDocument(start);
    f.ed().applyZoom(75);
    f.ed().selectAt({900, 900});
    ASSERT_EQ(f.ed().selection(), first);
    f.w->action("mnu복사")->trigger();
    EXPECT_TRUE(f.w->action("mnu붙이기")->isEnabled());
    EXPECT_TRUE(f.w->commandButton(9)->isEnabled());
    f.w->commandButton(9)->trigger();
    const Document& d = f.ed().doc();
    ASSERT_EQ(d.count(ObjectKind::Shape), 2);
    // The pasted copy is added after the original, at index 1, and becomes the selection.
    const ObjectId pasted = d.at(1).id;
    EXPECT_EQ(f.ed().selection(), pasted);
    // The pasted shape moves back in the stacking order to index 0. d is a reference, so it sees
    // this change.
    f.w->action("mnuOPageDown")->trigger(); // the pasted shape to the back
    EXPECT_EQ(d.at(0).id, pasted);
    // The queued AnswerNo answers the prompt raised by NewDocument. The new page then takes paste
    // away from both the menu and button 9.
    f.answers = {AnswerNo};
    f.w->files.NewDocument();
    EXPECT_FALSE(f.w->action("mnu붙이기")->isEnabled());
    EXPECT_FALSE(f.w->commandButton(9)->isEnabled());
}
