// Paper size table, the page setup rules and the page setup dialog frm용지설정.
#include "editing/Editor.h"
#include "editing/PageSetupLogic.h"
#include "model/Page.h"
#include "model/PaperSizes.h"
#include "support/WindowFixture.h"
#include "ui/print/PageSetupDialog.h"
#include "ui/view/PageView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// A new document's page: A4 portrait, 13 mm margins; the editor answers prompts.
struct PageSetupTest : ::testing::Test {
    // The dialog raises its prompts through editor.module.prompter, which SetUp replaces.
    Editor editor;
    // The page each dialog in a test opens with.
    PageSetup current;
    // Every prompt raised during a test, in order, so tests can count them and check their texts.
    QList<PromptRequest> prompts;

    void SetUp() override {
        // At 56.7 twips per millimetre, 737.1 twips is 13 mm (13 * 56.7).
        current.marginTop = current.marginBottom = current.marginLeft = current.marginRight =
            737.1f;
        ApplyPageSize(current, 210, 297);
        // Recording every request and always answering OK keeps the dialog from blocking on a real
        // message box.
        editor.module.prompter = [this](const PromptRequest& r) {
            prompts << r;
            return int(AnswerOK);
        };
    }

    // Sets the paper in millimetres first, then the landscape flag.
    void page(double w, double h, bool landscape) {
        ApplyPageSize(current, w, h);
        current.landscape = landscape;
    }
};

// Finds a control by its object name; when none exists it records a non-fatal failure and returns
// null.
template <typename T> T* child(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    if (!c) ADD_FAILURE() << "no control " << name.toStdString();
    return c;
}

// The millimetres are narrowed to float before the multiply and the product is narrowed again. For
// example, 210 mm gives 11907 twips.
float twips(double mm) {
    return static_cast<float>(static_cast<float>(mm) * 56.7);
}

} // namespace

// ---------------------------------------------------------------- the table

TEST(PaperSizeTable, NamedSizesCodesAndListTexts) {
    // The named table holds A0 to B5, eight sizes. Only A3 and later are listed in the dialog, and
    // A0 to A2 have paper code 0.
    const auto& t = PaperSizeTable::named();
    ASSERT_EQ(t.size(), 8u);
    const char* codes[] = {"A0", "A1", "A2", "A3", "A4", "A5", "B4", "B5"};
    const int shortMm[] = {840, 594, 420, 297, 210, 148, 257, 182};
    const int longMm[] = {1188, 840, 594, 420, 297, 210, 364, 257};
    const int windows[] = {0, 0, 0, 8, 9, 11, 12, 13};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t[i].code, codes[i]);
        EXPECT_EQ(t[i].shortMm, shortMm[i]) << codes[i];
        EXPECT_EQ(t[i].longMm, longMm[i]) << codes[i];
        EXPECT_EQ(t[i].listed, i >= 3) << codes[i];
        EXPECT_EQ(t[i].paperCode, windows[i]) << codes[i];
    }
    // The five listed sizes come as "code (shortXlongmm)", followed by the custom entry, for six
    // entries in all.
    EXPECT_EQ(PaperSizeTable::listEntries(),
              QStringList({"A3 (297X420mm)", "A4 (210X297mm)", "A5 (148X210mm)", "B4 (257X364mm)",
                           "B5 (182X257mm)", "CS (사용자정의)"}));
    // The custom entry maps to code 256, and text matching no entry maps to 0.
    EXPECT_EQ(PaperSizeTable::paperCodeOfEntry("B4 (257X364mm)"), 12);
    EXPECT_EQ(PaperSizeTable::paperCodeOfEntry("CS (사용자정의)"), 256);
    EXPECT_EQ(PaperSizeTable::paperCodeOfEntry("용지종류"), 0);
    // B4 and B5 are the JIS sizes, as Windows numbers 12 and 13 are.
    EXPECT_EQ(PaperSizeTable::pageSizeOfCode(12).size(QPageSize::Millimeter), QSizeF(257, 364));
    EXPECT_EQ(PaperSizeTable::pageSizeOfCode(13).size(QPageSize::Millimeter), QSizeF(182, 257));
    // Code 256 (custom) has no QPageSize, so the result is invalid.
    EXPECT_FALSE(PaperSizeTable::pageSizeOfCode(256).isValid());
}

// With the landscape flag set, the width is taken as the long side. A side may be off by 0.4 mm
// (210.4 still matches) but not by 0.5 mm (210.5 does not).
TEST(PaperSizeTable, RecognisesByTheLongSideFirstWithin049Millimetres) {
    EXPECT_EQ(PaperSizeTable::recognise(210, 297, false), "A4");
    EXPECT_EQ(PaperSizeTable::recognise(297, 210, true), "A4");
    EXPECT_EQ(PaperSizeTable::recognise(210.4, 297.4, false), "A4");
    EXPECT_EQ(PaperSizeTable::recognise(210.5, 297, false), "CS");
    EXPECT_EQ(PaperSizeTable::recognise(594, 840, false), "A1");
    EXPECT_EQ(PaperSizeTable::recognise(182, 257, false), "B5");
    // Portrait flag on a lying sheet: its height 210 is A5's long side, 297 is not A5's short.
    EXPECT_EQ(PaperSizeTable::recognise(297, 210, false), "CS");
    EXPECT_EQ(PaperSizeTable::recognise(100, 100, false), "CS");
    // The twips form converts back to millimetres before matching, so twips(148) x twips(210) is
    // A5.
    EXPECT_EQ(PaperSizeTable::recogniseTwips(twips(148), twips(210), false), "A5");
}

// ---------------------------------------------------------------- opening

TEST_F(PageSetupTest, ANewDocumentOpensAsA4PortraitWith13mmMargins) {
    // The fixture's page is A4 portrait with 737.1-twip margins, so every control should show that
    // page.
    PageSetupDialog dlg(editor, current);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "용지설정");
    auto* list = child<QComboBox>(&dlg, "cbo종류");
    // Six entries, the same as PaperSizeTable::listEntries.
    EXPECT_EQ(list->count(), 6);
    EXPECT_EQ(list->currentText(), "A4 (210X297mm)");
    EXPECT_EQ(child<QLineEdit>(&dlg, "txtSize0")->text(), "210mm");
    EXPECT_EQ(child<QLineEdit>(&dlg, "txtSize1")->text(), "297mm");
    // For a named paper the size boxes only display its sides and cannot be edited.
    EXPECT_FALSE(child<QLineEdit>(&dlg, "txtSize0")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(&dlg, "txtSize1")->isEnabled());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(child<QLineEdit>(&dlg, QStringLiteral("txt여백%1").arg(i))->text(), "13mm");
    EXPECT_TRUE(child<QRadioButton>(&dlg, "opt방향0")->isChecked());
    // The selected orientation's picture is boxed, and of img방향2 and img방향3 only the one for the
    // current orientation is shown.
    EXPECT_EQ(child<QLabel>(&dlg, "img방향0")->frameShape(), QFrame::Box);
    EXPECT_EQ(child<QLabel>(&dlg, "img방향1")->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(child<QLabel>(&dlg, "img방향2")->isVisible());
    EXPECT_FALSE(child<QLabel>(&dlg, "img방향3")->isVisible());
    EXPECT_EQ(child<QPushButton>(&dlg, "cmdButton0")->text(), "확인");
    EXPECT_EQ(child<QPushButton>(&dlg, "cmdButton1")->text(), "취소");
}

TEST_F(PageSetupTest, RecognisesLandscapeCustomAndUnlistedPages) {
    page(297, 210, true);
    // openPageSetup builds the dialog's state from a page without any widget.
    PageSetupState s = openPageSetup(current);
    EXPECT_EQ(s.entryText(), "A4 (210X297mm)");
    EXPECT_EQ(s.orientation, 1);
    // The size boxes follow the page's own width and height, so landscape A4 reads 297 then 210.
    EXPECT_EQ(s.size, (std::array<QString, 2>{"297mm", "210mm"}));

    page(210.4, 297.4, false);
    EXPECT_EQ(openPageSetup(current).entryText(), "A4 (210X297mm)");

    // Just outside the tolerance, the page opens as custom with editable boxes and its decimal
    // kept.
    page(210.5, 297, false);
    s = openPageSetup(current);
    EXPECT_EQ(s.entryText(), "CS (사용자정의)");
    EXPECT_TRUE(s.sizeEnabled);
    EXPECT_EQ(s.size, (std::array<QString, 2>{"210.5mm", "297mm"}));

    page(594, 840, false); // A1: recognised, but it has no entry
    s = openPageSetup(current);
    EXPECT_EQ(s.entryText(), "CS (사용자정의)");
    EXPECT_EQ(s.size, (std::array<QString, 2>{"594mm", "840mm"}));

    // Two decimals are shown as they are.
    page(123.45, 100, false);
    EXPECT_EQ(openPageSetup(current).size[0], "123.45mm");

    // A margin typed as 7.5 is stored as 425.25 twips and shown as 7.5mm.
    current.marginLeft = 425.25f;
    // margin[2] is the left margin, in top, bottom, left, right order; 425.25 / 56.7 = 7.5.
    EXPECT_EQ(openPageSetup(current).margin[2], "7.5mm");
}

// The same rules the dialog applies, exercised on a bare PageSetupState.
TEST(PageSetupRules, ListOrientationAndLeaveRules) {
    PageSetupState s;
    s.entries = PaperSizeTable::listEntries();
    chooseEntry(s, 4); // B5 in portrait
    EXPECT_EQ(s.size, (std::array<QString, 2>{"182mm", "257mm"}));
    EXPECT_FALSE(s.sizeEnabled);
    // A4, still in portrait.
    chooseEntry(s, 1);
    chooseOrientation(s, 1); // A4 turned: the boxes swap
    EXPECT_EQ(s.size, (std::array<QString, 2>{"297mm", "210mm"}));
    chooseOrientation(s, 1); // already selected: nothing
    EXPECT_EQ(s.size[0], "297mm");
    chooseEntry(s, 0); // A3 while landscape
    EXPECT_EQ(s.size, (std::array<QString, 2>{"420mm", "297mm"}));
    chooseEntry(s, 5); // custom: enabled, texts stay
    EXPECT_TRUE(s.sizeEnabled);
    EXPECT_EQ(s.size[0], "420mm");
    // leaveBoxText normalises a box's text: it adds the missing "mm", turns non-numbers into "0mm"
    // and drops trailing zeros.
    EXPECT_EQ(leaveBoxText("13"), "13mm");
    EXPECT_EQ(leaveBoxText("13mm"), "13mm");
    EXPECT_EQ(leaveBoxText("abc"), "0mm");
    EXPECT_EQ(leaveBoxText("7.50"), "7.5mm");
    // 737.1 / 56.7 is 13 at one decimal, and a whole number shows without a point.
    EXPECT_EQ(mmText(737.1 / 56.7, 1), "13mm");
    EXPECT_EQ(mmText(0.125, 2), "0.12mm"); // ties to even
}

// ---------------------------------------------------------------- OK and Cancel

TEST_F(PageSetupTest, EveryNamedPaperInBothOrientationsWithItsMargins) {
    // Each list entry index with its paper's short and long sides in millimetres.
    const struct {
        int entry;
        double shortMm, longMm;
    } papers[] = {{0, 297, 420}, {1, 210, 297}, {2, 148, 210}, {3, 257, 364}, {4, 182, 257}};
    for (const auto& p : papers) {
        for (int landscape = 0; landscape < 2; ++landscape) {
            // A fresh dialog each time, always opened on the A4 portrait page.
            PageSetupDialog dlg(editor, current);
            dlg.show();
            // Through the controls, as the user picks them.
            auto* list = child<QComboBox>(&dlg, "cbo종류");
            // setCurrentIndex does not emit activated, which Qt sends only for a user's pick, so
            // the test emits it to run the dialog's handler.
            list->setCurrentIndex(p.entry);
            emit list->activated(p.entry);
            QTest::mouseClick(child<QRadioButton>(&dlg, QStringLiteral("opt방향%1").arg(landscape)),
                              Qt::LeftButton);
            // Top 10, bottom 12.5, left 7.5 and right "20mm" become 567, 708.75, 425.25 and 1134
            // twips at 56.7 per millimetre.
            dlg.typeMargin(0, "10");
            dlg.typeMargin(1, "12.5");
            dlg.typeMargin(2, "7.5");
            dlg.typeMargin(3, "20mm");
            QTest::mouseClick(child<QPushButton>(&dlg, "cmdButton0"), Qt::LeftButton);
            EXPECT_FALSE(dlg.isVisible());
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
            ASSERT_TRUE(dlg.chosen().has_value());

            const PageSetup& d = *dlg.chosen();
            // Landscape puts the long side across.
            const double w = landscape ? p.longMm : p.shortMm;
            const double h = landscape ? p.shortMm : p.longMm;
            EXPECT_FLOAT_EQ(d.width, twips(w)) << p.entry << " " << landscape;
            EXPECT_FLOAT_EQ(d.height, twips(h)) << p.entry << " " << landscape;
            EXPECT_EQ(d.landscape, landscape == 1);
            EXPECT_FLOAT_EQ(d.marginTop, 567.0f);
            EXPECT_FLOAT_EQ(d.marginBottom, 708.75f);
            EXPECT_FLOAT_EQ(d.marginLeft, 425.25f);
            EXPECT_FLOAT_EQ(d.marginRight, 1134.0f);
        }
    }
    // Every combination is valid, so no prompt was raised.
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_FALSE(editor.isModified()); // the dialog only answers; the editor makes the step
}

// 600 mm is 34020 twips, over the 32767 limit the test name gives.
TEST_F(PageSetupTest, ACustomSideOver32767TwipsIsRefused) {
    PageSetupDialog dlg(editor, current);
    dlg.show();
    dlg.chooseEntry(5);
    EXPECT_TRUE(child<QLineEdit>(&dlg, "txtSize0")->isEnabled());
    dlg.typeSize(0, "600");
    // The typed "600" is normalised to "600mm" straight away.
    EXPECT_EQ(child<QLineEdit>(&dlg, "txtSize0")->text(), "600mm");
    // The refusal does not depend on the answer: after OK or Cancel alike, the dialog stays open
    // and has no result.
    for (int answer : {int(AnswerOK), int(AnswerCancel)}) {
        editor.module.prompter = [&](const PromptRequest& r) {
            prompts << r;
            return answer;
        };
        QTest::mouseClick(child<QPushButton>(&dlg, "cmdButton0"), Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible()); // whichever is pressed
        EXPECT_TRUE(dlg.refused());
        EXPECT_FALSE(dlg.chosen().has_value());
    }
    // One prompt for each of the two clicks.
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[0].title, "용지설정");
    EXPECT_EQ(prompts[0].text, "편집할 수 없는 용지Size입니다.");
    EXPECT_EQ(prompts[0].icon, IconNone);
    EXPECT_EQ(prompts[0].buttons, ButtonsOKCancel);
    EXPECT_EQ(prompts[0].defaultButton, DefaultFirst);

    // 577 mm (32715.9 twips) is accepted, as typed.
    dlg.typeSize(0, "577");
    dlg.typeSize(1, "123.4");
    // confirm() is expected to give the same result as clicking OK.
    dlg.confirm();
    EXPECT_FALSE(dlg.isVisible());
    // The valid size raises no further prompt.
    EXPECT_EQ(prompts.size(), 2);
    ASSERT_TRUE(dlg.chosen().has_value());
    EXPECT_FLOAT_EQ(dlg.chosen()->width, twips(577));
    EXPECT_FLOAT_EQ(dlg.chosen()->height, twips(123.4));
    EXPECT_FALSE(dlg.chosen()->landscape);
}

// A page is refused if either side is under 10 mm, non-numbers included, or if the margins leave
// no printable area. For example, 105 + 105 = 210 and 150 + 147 = 297 both use up a whole side.
// 4.9 + 4.9 on 10 mm, and 104 + 105 on 210 mm, still leave a strip, so those pages are accepted.
TEST_F(PageSetupTest, APageWithNothingToPrintOnIsRefusedWithItsReason) {
    const QString tooSmall = QStringLiteral("용지 크기는 10mm 이상이어야 합니다.");
    const QString noArea = QStringLiteral("여백이 너무 커서 인쇄할 곳이 없습니다.");
    const struct {
        const char *width, *height;
        const char* margins[4]; // top, bottom, left, right
        const QString* refusal; // null: accepted
    } cases[] = {
        {"0", "0", {"0", "0", "0", "0"}, &tooSmall},
        {"5", "297", {"0", "0", "0", "0"}, &tooSmall},
        {"210", "5", {"0", "0", "0", "0"}, &tooSmall},
        {"9.99", "100", {"0", "0", "0", "0"}, &tooSmall},
        {"크게", "100", {"0", "0", "0", "0"}, &tooSmall},
        {"210", "297", {"13", "13", "105", "105"}, &noArea},
        {"210", "297", {"150", "147", "13", "13"}, &noArea},
        {"210", "297", {"13", "13", "110", "110"}, &noArea},
        {"10", "10", {"4.9", "4.9", "4.9", "4.9"}, nullptr},
        {"210", "297", {"148", "148", "104", "105"}, nullptr},
    };
    // Each case starts with no recorded prompts and a new dialog.
    for (const auto& c : cases) {
        prompts.clear();
        PageSetupDialog dlg(editor, current);
        dlg.show();
        // The custom entry makes the size boxes editable.
        dlg.chooseEntry(5);
        dlg.typeSize(0, QString::fromUtf8(c.width));
        dlg.typeSize(1, QString::fromUtf8(c.height));
        for (int i = 0; i < 4; ++i)
            dlg.typeMargin(i, QString::fromUtf8(c.margins[i]));
        dlg.confirm();
        const std::string label = std::string(c.width) + " x " + c.height;
        if (!c.refusal) {
            EXPECT_TRUE(prompts.isEmpty()) << label;
            EXPECT_TRUE(dlg.chosen().has_value()) << label;
            EXPECT_FALSE(dlg.isVisible()) << label;
            continue;
        }
        // A refusal keeps the dialog open and raises exactly one prompt, with only an OK button.
        EXPECT_TRUE(dlg.isVisible()) << label;
        EXPECT_TRUE(dlg.refused()) << label;
        EXPECT_FALSE(dlg.chosen().has_value()) << label;
        ASSERT_EQ(prompts.size(), 1) << label;
        EXPECT_EQ(prompts[0].title, "용지설정");
        EXPECT_EQ(prompts[0].text, *c.refusal) << label;
        EXPECT_EQ(prompts[0].buttons, ButtonsOK) << label;
    }
}

TEST_F(PageSetupTest, CancelAfterChangingEverythingReturnsNothing) {
    // The dialog starts from landscape A5 with a 7.5 mm left margin, so every control is changed
    // from its opening value.
    page(148, 210, true);
    current.marginLeft = 425.25f;
    PageSetupDialog dlg(editor, current);
    dlg.show();
    dlg.chooseEntry(0);
    dlg.chooseOrientation(0);
    for (int i = 0; i < 4; ++i)
        dlg.typeMargin(i, "30");
    QTest::mouseClick(child<QPushButton>(&dlg, "cmdButton1"), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.chosen().has_value());
    EXPECT_TRUE(prompts.isEmpty());
}

// From A4 portrait, clicking the landscape picture acts like its radio button: it moves the box,
// swaps the pictures and swaps the size texts.
TEST_F(PageSetupTest, ClickingASheetPictureSelectsItsOrientation) {
    PageSetupDialog dlg(editor, current);
    dlg.show();
    QTest::mouseClick(child<QLabel>(&dlg, "img방향1"), Qt::LeftButton);
    EXPECT_TRUE(child<QRadioButton>(&dlg, "opt방향1")->isChecked());
    EXPECT_EQ(child<QLabel>(&dlg, "img방향1")->frameShape(), QFrame::Box);
    EXPECT_EQ(child<QLabel>(&dlg, "img방향0")->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(child<QLabel>(&dlg, "img방향3")->isVisible());
    EXPECT_FALSE(child<QLabel>(&dlg, "img방향2")->isVisible());
    EXPECT_EQ(child<QLineEdit>(&dlg, "txtSize0")->text(), "297mm");
    EXPECT_EQ(child<QLineEdit>(&dlg, "txtSize1")->text(), "210mm");
}

// ---------------------------------------------------------------- in the window

TEST(PageSetupWindow, NewRunsItAndTheMenuMakesAnUndoableStep) {
    // The fixture counts dialog runs in pageSetupRuns. Each run takes the next queued driver from
    // pageSetupDrivers; with none queued, the fixture cancels the dialog.
    zep::test::WindowFixture f;
    EXPECT_EQ(f.pageSetupRuns, 1); // New opened it (and the fixture cancelled it)
    ASSERT_EQ(f.ed().zoom(), 75);
    const PageSetup a4 = f.ed().doc().page;
    ASSERT_FALSE(f.ed().isModified());
    f.pageSetupDrivers.push_back([](PageSetupDialog& d) {
        EXPECT_EQ(d.state().entryText(), "A4 (210X297mm)");
        d.chooseEntry(0);       // A3
        d.chooseOrientation(1); // landscape
        d.confirm();
    });
    f.w->action("mnu용지설정")->trigger();
    EXPECT_EQ(f.pageSetupRuns, 2);
    const PageSetup& d = f.ed().doc().page;
    // A3 turned to landscape: 420 x 297 mm.
    EXPECT_FLOAT_EQ(d.width, twips(420));
    EXPECT_FLOAT_EQ(d.height, twips(297));
    EXPECT_TRUE(d.landscape);
    EXPECT_EQ(f.ed().zoom(), 75);
    // Once the document was left unmarked here; now it is a step like any other.
    EXPECT_TRUE(f.ed().isModified());
    EXPECT_EQ(f.ed().undoStack().count(), 1);
    // The page surface follows the new paper at the zoom.
    QWidget* surface = f.w->pageView()->surface();
    // Zoom 75 % at 15 twips per pixel: A3's 23814 twips give 0.75 * 23814 / 15 = 1190.7, which is
    // 1191 pixels.
    EXPECT_EQ(surface->width(), static_cast<int>(std::ceil(0.75 * d.width / 15)));
    EXPECT_EQ(surface->height(), static_cast<int>(std::ceil(0.75 * d.height / 15)));

    // The command bar's button opens it too; cancelling it changes nothing.
    f.w->RunToolbarButton(13);
    EXPECT_EQ(f.pageSetupRuns, 3);
    EXPECT_FLOAT_EQ(d.width, twips(420));
    EXPECT_TRUE(d.landscape);
    EXPECT_EQ(f.ed().undoStack().count(), 1);

    // Undo brings the A4 page back, and the surface with it.
    f.ed().undoStack().undo();
    // The page compares equal as a whole, so every field of the A4 page is restored.
    EXPECT_EQ(f.ed().doc().page, a4);
    EXPECT_FALSE(f.ed().isModified());
    EXPECT_EQ(surface->width(), static_cast<int>(std::ceil(0.75 * a4.width / 15)));

    // New resets the page to A4 first; the dialog shows the normal pointer
    // over New's busy one.
    f.ed().undoStack().redo();
    f.answers = {AnswerNo}; // do not save the A3 page
    f.pageSetupDrivers.push_back([](PageSetupDialog& d) {
        EXPECT_EQ(d.state().entryText(), "A4 (210X297mm)");
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        d.chooseEntry(3); // B4
        d.confirm();
    });
    EXPECT_TRUE(f.w->files.NewDocument());
    EXPECT_EQ(f.pageSetupRuns, 4);
    EXPECT_FLOAT_EQ(f.ed().doc().page.width, twips(257));
    // The 13 mm margins show that New reset the page before the dialog's B4 pick was applied.
    EXPECT_FLOAT_EQ(f.ed().doc().page.marginTop, 737.1f);
    // The busy pointer is removed once New finishes.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(PageSetupWindow, TooSmallPagesAreRefusedAndNothingChanges) {
    zep::test::WindowFixture f;
    const PageSetup before = f.ed().doc().page;
    // Both sides are set to the value, and both values are under 10 mm.
    for (const char* side : {"0", "5"}) {
        f.prompts.clear();
        f.pageSetupDrivers.push_back([side](PageSetupDialog& d) {
            d.chooseEntry(5);
            d.typeSize(0, QString::fromLatin1(side));
            d.typeSize(1, QString::fromLatin1(side));
            d.confirm();
            EXPECT_TRUE(d.isVisible()) << side;
            d.reject(); // the user gives up
        });
        f.w->action("mnu용지설정")->trigger();
        ASSERT_EQ(f.prompts.size(), 1) << side;
        EXPECT_EQ(f.prompts[0].text, "용지 크기는 10mm 이상이어야 합니다.") << side;
        EXPECT_EQ(f.ed().doc().page, before) << side;
        EXPECT_FALSE(f.ed().isModified()) << side;
        // A refused and then cancelled run leaves the page unchanged and adds no undo step.
        EXPECT_EQ(f.ed().undoStack().count(), 0) << side;
    }
}

TEST(PageSetupWindow, ObjectsKeepTheirPlaceOnTheNewPage) {
    zep::test::WindowFixture f;
    Editor& ed = f.ed();
    Document doc;
    doc.page = ed.doc().page;
    ShapeObject s;
    s.left = 1000, s.top = 2000, s.width = 3000, s.height = 1500;
    // The id is kept so the shape can be found again after the page changes.
    const ObjectId id = doc.add(s);
    ed.replaceDocument(doc);
    f.pageSetupDrivers.push_back([](PageSetupDialog& d) {
        d.chooseEntry(2); // A5
        d.confirm();
    });
    f.w->RunToolbarButton(13);
    // The shape's twip position and size are untouched when the paper shrinks to A5.
    EXPECT_EQ(*ed.doc().find(id)->as<ShapeObject>(), s);
    EXPECT_FLOAT_EQ(ed.doc().page.width, twips(148));
    // 148 mm is 8391.6 twips, and 0.75 * 8391.6 / 15 = 419.58, which is 420 pixels.
    EXPECT_EQ(f.w->pageView()->surface()->width(),
              static_cast<int>(std::ceil(0.75 * twips(148) / 15)));
}
