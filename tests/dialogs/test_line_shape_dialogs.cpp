/*
 * Tests the line, shape and size dialogs directly and through the editor's double-click.
 * LineDialogTest and ShapeDialogTest open a dialog from a look built from an object and put
 * FakeColourWindow in as the colour chooser. After OK, they apply the chosen look back to the
 * object as the editor does. The double-click tests use the fixture's whileModal to act on the
 * dialog once it is up, then check the object, the selection, the modified flag and the single
 * undo step. Cancelling by button, Escape or close box, or cancelling the colour window, must
 * change nothing.
 */
#include "dialogs/ObjectDialogFixture.h"
#include "ui/colour/ColourSwatch.h"
#include "ui/dialogs/LineDialog.h"
#include "ui/dialogs/ShapeDialog.h"
#include "ui/dialogs/SizeDialog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <memory>

using namespace zep;
using zep::test::ObjectDialogTest;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// A colour window that answers with a fixed colour and remembers its titles.
struct FakeColourWindow {
    // Each call records the title. When ok is set, it writes answer into the colour; otherwise it
    // leaves the colour untouched and returns false.
    ColourValue answer = 0x00FF00;
    bool ok = true;
    QStringList titles;
    ColourChooser chooser() {
        return [this](QWidget*, const QString& title, ColourValue& c) {
            titles << title;
            if (ok) c = answer;
            return ok;
        };
    }
};

class LineDialogTest : public ObjectDialogTest {
protected:
    std::unique_ptr<LineDialog> dlg;
    FakeColourWindow colours;

    // Replaces any earlier dialog, so each loop case starts fresh. It is shown so that visibility
    // checks mean something.
    LineDialog& open(const LineObject& l) {
        dlg = std::make_unique<LineDialog>(lineLookFrom(l));
        dlg->chooseColour = colours.chooser();
        dlg->show();
        return *dlg;
    }
    QLineEdit* widthBox() { return child<QLineEdit>(dlg.get(), "txt선"); }
};

class ShapeDialogTest : public ObjectDialogTest {
protected:
    std::unique_ptr<ShapeDialog> dlg;
    FakeColourWindow colours;

    ShapeDialog& open(const ShapeObject& s) {
        dlg = std::make_unique<ShapeDialog>(shapeLookFrom(s));
        dlg->chooseColour = colours.chooser();
        dlg->show();
        return *dlg;
    }
    // OK, and the shape as the editor makes it from what OK returned.
    ShapeObject confirmedOn(const ShapeObject& s) {
        // Goes through the real OK button, so the dialog closes and sets chosen.
        click(dlg.get(), "cmdButton0");
        EXPECT_FALSE(dlg->isVisible());
        if (!dlg->chosen()) {
            ADD_FAILURE() << "OK returned nothing";
            return s;
        }
        return applyShapeLook(s, *dlg->chosen());
    }
    QCheckBox* rounded() { return child<QCheckBox>(dlg.get(), "chk모서리둥글게"); }
    QCheckBox* transparent() { return child<QCheckBox>(dlg.get(), "chk투명"); }
};

TEST_F(ObjectDialogTest, DialogsOpenModalAtTheirPlace) {
    LineDialog lineDialog(lineLookFrom(line(100, 100, 900, 100)));
    ShapeDialog shapeDialog(shapeLookFrom(shape(100, 100, 900, 600)));
    SizeDialog sizeDialog(shape(100, 100, 900, 600));
    const struct {
        QDialog* dialog;
        const char *name, *title;
    } cases[] = {{&lineDialog, "frm선그리기", "선그리기"},
                 {&shapeDialog, "frm도형그리기", "도형그리기"},
                 {&sizeDialog, "frm크기조절", "Size조절"}};
    // Expected place: across, (screen width - dialog width) / 1.1 rounded; down, 160.
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    for (const auto& c : cases) {
        c.dialog->show();
        EXPECT_EQ(c.dialog->objectName(), QString::fromUtf8(c.name));
        EXPECT_EQ(c.dialog->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_TRUE(c.dialog->isModal()) << c.name;
        EXPECT_EQ(c.dialog->pos(), QPoint(qRound((screenWidth - c.dialog->width()) / 1.1), 160))
            << c.name;
        // A busy pointer set while a dialog is built must be restored by the time it shows.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.name << ": busy pointer left on";
        c.dialog->close();
    }
}

TEST_F(LineDialogTest, OpensWithTheStoredWidthOr1WhenItIsNoWidth) {
    // Stored widths 1..8192 show as they are; 0, negatives and 8193 show 1 in both the box and the
    // preview.
    const std::pair<int, int> cases[] = {{2, 2}, {8192, 8192}, {0, 1}, {-3, 1}, {8193, 1}};
    for (auto [stored, shown] : cases) {
        open(line(100, 100, 900, 100, stored));
        EXPECT_EQ(widthBox()->text(), QString::number(shown)) << stored;
        EXPECT_EQ(dlg->preview().width, shown) << stored;
        EXPECT_EQ(child<ColourSwatch>(dlg.get(), "picForeColor")->colour(), 0x102030);
    }
}

TEST_F(LineDialogTest, TypedWidthsAndWhatOkReturns) {
    // Typed text → the width of the preview and of what OK returns.
    const struct {
        const char* typed;
        int width;
    } cases[] = {
        {"5", 5},
        {"2.5", 2},
        {"3.5", 4}, // halves to even
        {"7px", 7},
        // Not taken: the width stays 2.
        {"0", 2},
        {"-2", 2},
        {"0.4", 2},
        {"굵게", 2},
        {"9000", 900}, // key by key: 9000 is too wide, 900 was taken
    };
    for (const auto& c : cases) {
        const LineObject before = line(100, 200, 900, 700, 2);
        open(before);
        // Each character is its own key event, so the box sees every prefix. For 9000 it takes 9,
        // 90 and 900, then refuses the last 0.
        retype(dlg.get(), "txt선", QString::fromUtf8(c.typed));
        // 2.5 rounds to 2 and 3.5 to 4, halves to even. 0.4 would round to 0, which is refused
        // like 0 itself, so the stored 2 stays.
        EXPECT_EQ(dlg->preview().width, c.width) << c.typed;
        click(dlg.get(), "cmdButton0");
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
        ASSERT_TRUE(dlg->chosen().has_value()) << c.typed;
        // The look carries only width and colour, so the end points must come through from before.
        const LineObject l = applyLineLook(before, *dlg->chosen());
        EXPECT_EQ(l.borderWidth, c.width) << c.typed;
        EXPECT_EQ(l.colour, before.colour);
        // The end points stay.
        EXPECT_EQ(std::tie(l.x1, l.y1, l.x2, l.y2),
                  std::tie(before.x1, before.y1, before.x2, before.y2));
    }
}

TEST_F(LineDialogTest, CancelReturnsNothing) {
    // The three ways a user can cancel, each run on a fresh dialog.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"취소", [this] { click(dlg.get(), "cmdButton1"); }},
        {"Escape", [this] { QTest::keyClick(widthBox(), Qt::Key_Escape); }},
        {"close box", [this] { dlg->close(); }},
    };
    for (const auto& [way, cancel] : ways) {
        open(line(100, 200, 900, 200, 2));
        // A colour pick and a new width are made first, so every cancel path has changes to
        // discard.
        click(dlg.get(), "picForeColor");
        retype(dlg.get(), "txt선", QStringLiteral("6"));
        cancel();
        EXPECT_FALSE(dlg->isVisible()) << way;
        EXPECT_FALSE(dlg->chosen().has_value()) << way;
    }
}

TEST_F(LineDialogTest, DoubleClickOnTheSelectedLineIsOneStepAtAnyZoom) {
    LineObject styled = line(100, 300, 900, 300);
    styled.borderStyle = 2;
    // At 150 % the second line (y 300) shows at 450, and x 750 is 500 at 100 %, inside 100..900.
    const auto ids = load({line(100, 100, 900, 100), styled}, 150);
    editor.select(ids[1]);
    const bool saw =
        whileModal([this] { editor.pointerDoubleClick(QPointF(750, 450)); }, "frm선그리기",
                   [](QWidget* w) {
                       retype(w, "txt선", QStringLiteral("4"));
                       click(w, "cmdButton0");
                   });
    EXPECT_TRUE(saw);
    const LineObject& l = object<LineObject>(ids[1]);
    // The 4 typed at 150 % is stored as 4.
    EXPECT_EQ(l.borderWidth, 4) << "the width is kept at 100 %, not zoomed";
    EXPECT_EQ(l.borderStyle, 2);
    EXPECT_EQ(object<LineObject>(ids[0]).borderWidth, 1) << "another line was edited";
    EXPECT_EQ(editor.selection(), ids[1]);
    EXPECT_TRUE(editor.isModified());
    EXPECT_EQ(editor.undoStack().count(), 1);
    // Undo restores width 1 and clears the modified flag, so the flag follows the undo position.
    editor.undoStack().undo();
    EXPECT_EQ(object<LineObject>(ids[1]).borderWidth, 1);
    EXPECT_FALSE(editor.isModified());
}

// Only the rectangle kinds show the corners box, ticked for the rounded one. Clicking switches
// between the two kinds, and the caption turns red while ticked.
TEST_F(ShapeDialogTest, CornersBoxByShapeAndWhatOkMakesOfIt) {
    const struct {
        int shape;
        bool shown, ticked;
        bool click;
        int after;
    } cases[] = {
        {ShapeRectangle, true, false, true, ShapeRoundedRectangle},
        {ShapeRoundedRectangle, true, true, true, ShapeRectangle},
        {ShapeRoundedRectangle, true, true, false, ShapeRoundedRectangle},
        {ShapeOval, false, false, false, ShapeOval},
        {ShapeCircle, false, false, false, ShapeCircle},
        {ShapeRoundedSquare, false, false, false, ShapeRoundedSquare},
    };
    for (const auto& c : cases) {
        const ShapeObject s = shape(300, 300, 1500, 900, c.shape);
        open(s);
        EXPECT_EQ(rounded()->isVisible(), c.shown) << c.shape;
        EXPECT_EQ(rounded()->isChecked(), c.ticked) << c.shape;
        if (c.shown) {
            EXPECT_EQ(captionColour(rounded()), c.ticked ? kRed : kBlack) << c.shape;
        }
        if (c.click) {
            click(dlg.get(), "chk모서리둥글게");
            EXPECT_EQ(captionColour(rounded()), c.ticked ? kBlack : kRed) << c.shape;
            EXPECT_EQ(dlg->preview().shape, c.after);
        }
        EXPECT_EQ(confirmedOn(s).shape, c.after) << c.shape;
    }
}

TEST_F(ShapeDialogTest, TransparentFillKeepsTheFillColour) {
    open(shape(300, 300, 1500, 900));
    EXPECT_FALSE(transparent()->isChecked());
    EXPECT_EQ(captionColour(transparent()), kBlack);
    click(dlg.get(), "chk투명");
    EXPECT_EQ(captionColour(transparent()), kRed);
    // Transparent sets backStyle 0 but keeps back colour 0x00C0FF, so unticking later brings the
    // same fill back.
    ShapeObject s = confirmedOn(shape(300, 300, 1500, 900));
    EXPECT_EQ(s.backStyle, 0);
    EXPECT_EQ(s.backColour, 0x00C0FFu);

    // Opened again it shows the fill as transparent; unticking makes it opaque.
    open(s);
    EXPECT_TRUE(transparent()->isChecked());
    EXPECT_EQ(captionColour(transparent()), kRed);
    click(dlg.get(), "chk투명");
    EXPECT_EQ(confirmedOn(s).backStyle, 1);
}

TEST_F(ShapeDialogTest, WidthAndColoursComeBackAndGeometryStays) {
    const struct {
        const char* typed;
        int width;
    } cases[] = {{"3", 3}, {"8192", 8192}, {"0", 1}, {"-2", 1}};
    for (const auto& c : cases) {
        const ShapeObject before = shape(300, 300, 1500, 900);
        open(before);
        retype(dlg.get(), "txt굵기", QString::fromUtf8(c.typed));
        // Each answer is set just before its swatch click, so the outline and the fill get
        // different colours.
        colours.answer = 0x0000FF;
        click(dlg.get(), "picForeColor");
        colours.answer = 0x00FF00;
        click(dlg.get(), "picBackColor");
        // The last two titles show which window each swatch opened, in click order.
        EXPECT_EQ(colours.titles.mid(colours.titles.size() - 2),
                  (QStringList{QStringLiteral("선색 선택"), QStringLiteral("바탕색 선택")}));
        const ShapeObject s = confirmedOn(before);
        EXPECT_EQ(s.borderWidth, c.width) << c.typed;
        EXPECT_EQ(s.borderColour, 0x0000FFu);
        EXPECT_EQ(s.backColour, 0x00FF00u);
        EXPECT_EQ(std::tie(s.left, s.top, s.width, s.height),
                  std::tie(before.left, before.top, before.width, before.height));
    }
}

TEST_F(ShapeDialogTest, ColourWindowCancelKeepsTheSwatchAndCancelReturnsNothing) {
    open(shape(300, 300, 1500, 900, ShapeRectangle, 2));
    colours.ok = false;
    click(dlg.get(), "picBackColor");
    // The cancelled colour window leaves both the swatch and the preview at 0x00C0FF.
    EXPECT_EQ(child<ColourSwatch>(dlg.get(), "picBackColor")->colour(), 0x00C0FF);
    EXPECT_EQ(dlg->preview().backColour, 0x00C0FFu);
    colours.ok = true;
    click(dlg.get(), "picForeColor");
    click(dlg.get(), "picBackColor");
    click(dlg.get(), "chk투명");
    click(dlg.get(), "chk모서리둥글게");
    retype(dlg.get(), "txt굵기", QStringLiteral("9"));
    // Despite every change made above, Cancel returns nothing.
    click(dlg.get(), "cmdButton1");
    EXPECT_FALSE(dlg->chosen().has_value());
}

TEST_F(ShapeDialogTest, DoubleClickOnTheSelectedShapeIsOneStep) {
    // At 50 % the screen point 300,300 is 600,600 on the page, inside the shape's 300..1800 by
    // 300..1200.
    const auto ids = load({shape(300, 300, 1500, 900)}, 50);
    editor.select(ids[0]);
    const bool saw =
        whileModal([this] { editor.pointerDoubleClick(QPointF(300, 300)); }, "frm도형그리기",
                   [](QWidget* w) {
                       retype(w, "txt굵기", QStringLiteral("3"));
                       click(w, "chk투명");
                       click(w, "cmdButton0");
                   });
    EXPECT_TRUE(saw);
    const ShapeObject& s = object<ShapeObject>(ids[0]);
    EXPECT_EQ(s.borderWidth, 3);
    EXPECT_EQ(s.backStyle, 0);
    EXPECT_EQ(editor.undoStack().count(), 1);
    EXPECT_TRUE(editor.isModified());

    // Cancelled: no step.
    editor.undoStack().undo();
    // Undone first, so this double-click starts from the original shape; Cancel must push no new
    // step.
    whileModal([this] { editor.pointerDoubleClick(QPointF(300, 300)); }, "frm도형그리기",
               [](QWidget* w) { click(w, "cmdButton1"); });
    EXPECT_EQ(object<ShapeObject>(ids[0]).borderWidth, 1);
    // The undo position stays at 0, so the cancelled dialog added no step.
    EXPECT_EQ(editor.undoStack().index(), 0);
}

} // namespace
