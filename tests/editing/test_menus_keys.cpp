/*
 * Drives a main window through WindowDriver at a given zoom, places objects, then sends right
 * clicks, key presses and double clicks. It checks menu states, object positions, selection, undo
 * count and the modified flag. Each test builds its own driver, and most loop over a case table.
 * Expected coordinates are in stored document units: at zoom 100 click points coincide with them,
 * and the key test scales its clicks by zoom / 100.
 */
#include "canvas/WindowDriver.h"
#include "model/Geometry.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace zep;
using zep::test::WindowDriver;

// Back to front: text, picture, shape, line, each in a place of its own.
TEST(ContextMenu, ObjectMenusFollowKindAndStackingPlace) {
    // The four objects are added in this order, so the text is back-most and the line front-most.
    // That is why the table expects nothing to move down for the text and nothing to move up for
    // the line.
    WindowDriver w(100);
    w.addText(1500, 1500);
    w.addPicture(1500, 4500, 900, 900);
    w.addShape(4500, 1500, 900, 900);
    w.addLine(4500, 4500, 6000, 4500);
    // Each case names a point inside one object, the menu kind that point must open, and the
    // expected size-edit visibility and up/down enablement.
    const struct {
        const char* what;
        double x, y;
        ContextMenu menu;
        bool sizeEdit, up, down;
    } cases[] = {
        {"text, back-most", 1600, 1600, ContextMenu::Object, false, true, false},
        {"picture", 1800, 4800, ContextMenu::Picture, false, true, true},
        {"shape", 4800, 1800, ContextMenu::Object, true, true, true},
        {"line, front-most", 5250, 4500, ContextMenu::Object, true, false, true},
    };
    for (const auto& c : cases) {
        // Clearing the last-menu record first makes menuShown and lastMenu reflect only this right
        // click.
        w.lastMenuReset();
        w.click(c.x, c.y, Qt::RightButton);
        ASSERT_TRUE(w.menuShown()) << c.what;
        const ContextMenuState& st = w.win->lastMenuState;
        ASSERT_EQ(w.win->lastMenu, c.menu) << c.what;
        // The Object and Picture menus use different action names for stacking, and only the
        // Object menu has size edit and page up/down items.
        if (c.menu == ContextMenu::Object) {
            EXPECT_EQ(st.sizeEditVisible, c.sizeEdit) << c.what;
            EXPECT_EQ(w.win->action("mnuObjectSizeEdit")->isVisible(), c.sizeEdit) << c.what;
            EXPECT_EQ(w.win->action("mnuOUp")->isEnabled(), c.up) << c.what;
            EXPECT_EQ(w.win->action("mnuOPageUp")->isEnabled(), c.up) << c.what;
            EXPECT_EQ(w.win->action("mnuODown")->isEnabled(), c.down) << c.what;
            EXPECT_EQ(w.win->action("mnuOPageDown")->isEnabled(), c.down) << c.what;
        } else {
            EXPECT_EQ(w.win->action("mnuIUp")->isEnabled(), c.up) << c.what;
            EXPECT_EQ(w.win->action("mnuIDown")->isEnabled(), c.down) << c.what;
        }
        EXPECT_EQ(st.upEnabled, c.up) << c.what;
        EXPECT_EQ(st.downEnabled, c.down) << c.what;
        // A right click must leave no mouse capture and no change to the document.
        EXPECT_FALSE(w.ed().captured()) << c.what;
        EXPECT_FALSE(w.ed().isModified()) << c.what;
    }
}

// After a context menu the gesture is over: the very next left press is an
// ordinary one that selects and drags.
TEST(ContextMenu, NextLeftClickAfterAMenuIsAnOrdinaryClick) {
    const struct {
        const char* what;
        double x, y; // the right click
    } cases[] = {{"on a text", 1600, 1600},
                 {"on a picture", 1800, 4800},
                 {"on a shape", 4800, 1800},
                 {"on the empty page", 7500, 7500}};
    for (const auto& c : cases) {
        // Each case gets a fresh window, so an earlier right click cannot affect the next case.
        WindowDriver w(100);
        w.addText(1500, 1500);
        w.addPicture(1500, 4500, 900, 900);
        w.addShape(4500, 1500, 900, 900);
        // The target shape lies away from every right-click point, so the left click lands on it
        // whichever spot was right-clicked.
        const ObjectId target = w.addShape(4500, 6000, 900, 900);
        w.lastMenuReset();
        w.click(c.x, c.y, Qt::RightButton);
        ASSERT_TRUE(w.menuShown()) << c.what;
        w.click(4800, 6300);
        EXPECT_EQ(w.ed().selection(), target) << c.what;
        // Dragging by 300 moves the shape's left from 4500 to 4800. A single undo step shows that
        // only the drag was recorded and the right click added none.
        w.dragFromTo(4800, 6300, 5100, 6600);
        EXPECT_EQ(w.as<ShapeObject>(target).left, 4800) << c.what;
        EXPECT_EQ(w.ed().undoStack().count(), 1) << c.what;
    }
}

TEST(ContextMenu, EmptySpotOffersTheBackgroundAndPasteWhenThereIsOne) {
    WindowDriver w(100);
    const QString file = w.pictureFile(20, 20);
    const struct {
        bool background, paste;
        const char* caption;
    } cases[] = {{false, false, "배경넣기"},
                 {true, false, "배경바꾸기"},
                 {false, true, "배경넣기"},
                 {true, true, "배경바꾸기"}};
    for (const auto& c : cases) {
        // Starts from an empty Document that copies only the page settings, so each case holds
        // just the one shape and optional background before replaceDocument swaps it in.
        Document d;
        d.page = w.doc().page;
        if (c.background) d.background = {file, Picture::load(file)};
        const ObjectId s =
            d.add(ShapeObject{.left = 1500, .top = 1500, .width = 900, .height = 900});
        w.ed().replaceDocument(d);
        // Copying fills the clipboard, which is what the paste item depends on. Selecting and
        // copying must not mark the document modified.
        if (c.paste) {
            w.ed().select(s);
            w.ed().copySelection();
        }
        w.lastMenuReset();
        // The point 6000,6000 is outside the shape's 1500 to 2400 square, so it hits empty page.
        w.click(6000, 6000, Qt::RightButton);
        ASSERT_TRUE(w.menuShown());
        ASSERT_EQ(w.win->lastMenu, ContextMenu::Background);
        // The caption depends only on whether a background exists, and the delete item shows only
        // with one.
        EXPECT_EQ(w.win->action("mnuLayerChange")->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w.win->action("mnuLayerDelete")->isVisible(), c.background);
        EXPECT_EQ(w.win->action("mnuLPost")->isVisible(), c.paste);
        EXPECT_EQ(w.win->lastMenuState.pasteVisible, c.paste);
        EXPECT_FALSE(w.ed().isModified());
    }
}

namespace {
// Each row is a key, its modifiers and the expected move in screen pixels. Plain arrows step 56.7,
// Shift steps 5.67, and the Ctrl and Alt rows expect no move.
const struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    double dx, dy; // on the screen
} kKeys[] = {
    {Qt::Key_Left, Qt::NoModifier, -56.7, 0},    {Qt::Key_Right, Qt::NoModifier, 56.7, 0},
    {Qt::Key_Up, Qt::NoModifier, 0, -56.7},      {Qt::Key_Down, Qt::NoModifier, 0, 56.7},
    {Qt::Key_Right, Qt::ShiftModifier, 5.67, 0}, {Qt::Key_Up, Qt::ShiftModifier, 0, -5.67},
    {Qt::Key_Right, Qt::ControlModifier, 0, 0},  {Qt::Key_Down, Qt::AltModifier, 0, 0},
};
} // namespace

// One key press moves the selection once, sent to the page (which has the
// focus after a click) or to the window; stored values change by the step /
// zoom. A move marks the document changed and one undo returns to the saved
// state.
TEST(Keys, ArrowsNudgeTheSelection) {
    // Every zoom, target and key combination gets a fresh driver: 2 × 2 × 8 = 32 runs.
    for (int zoom : {100, 200}) {
        for (bool toWindow : {false, true}) {
            for (const KeyCase& k : kKeys) {
                WindowDriver w(zoom);
                const double z = zoom / 100.0;
                const ObjectId pic = w.addPicture(1500, 1500, 900, 900);
                // The saved text from before any edit is compared again after the undo.
                const std::string start = w.saved().toStdString();
                w.click(1800 * z, 1800 * z);
                QScrollBar* h = w.win->pageView()->horizontalScrollBar();
                QScrollBar* v = w.win->pageView()->verticalScrollBar();
                // Scrolling to the middle leaves room in both directions, so any scroll the nudge
                // caused would show in the check below.
                h->setValue(h->maximum() / 2);
                v->setValue(v->maximum() / 2);
                const QPoint scroll(h->value(), v->value());
                QWidget* target = toWindow ? static_cast<QWidget*>(w.win.get()) : w.page();
                QTest::keyClick(target, k.key, k.mods);
                const std::string what = std::to_string(zoom) + (toWindow ? " window " : " page ") +
                                         std::to_string(k.key) + " " +
                                         std::to_string(k.mods.toInt());
                const PictureObject& p = w.as<PictureObject>(pic);
                // The stored change is the screen step divided by zoom. For example, at zoom 200,
                // Left moves left from 1500 to 1500 − 56.7 / 2 = 1471.65.
                EXPECT_NEAR(p.left, 1500 + k.dx / z, 1e-9) << what;
                EXPECT_NEAR(p.top, 1500 + k.dy / z, 1e-9) << what;
                EXPECT_NEAR(w.ed().marks().grip(Grip::NWSE0).Left + 45, p.left * z, 1e-9) << what;
                // The Ctrl and Alt rows expect no move and no modified flag, so they skip the
                // undo.
                const bool moves = k.dx != 0 || k.dy != 0;
                EXPECT_EQ(w.ed().isModified(), moves) << what;
                if (moves) {
                    EXPECT_EQ(QPoint(h->value(), v->value()), scroll)
                        << what << ": the view stays where it is";
                    // One undo must restore the saved text exactly, which shows the nudge was a
                    // single step.
                    w.ed().undoStack().undo();
                }
                EXPECT_EQ(w.saved().toStdString(), start) << what;
                EXPECT_FALSE(w.ed().isModified()) << what;
            }
        }
    }
}

TEST(Keys, EveryKindMovesAndOtherToolsIgnoreArrows) {
    WindowDriver w(100);
    const ObjectId l = w.addLine(1500, 1500, 3000, 1500);
    const ObjectId s = w.addShape(4500, 1500, 900, 900);
    const ObjectId t = w.addText(1500, 4500);
    // The point 2250,1500 is the midpoint of the line from 1500 to 3000 at y 1500. Down moves both
    // endpoints by 56.7, from 1500 to 1556.7.
    w.click(2250, 1500);
    QTest::keyClick(w.page(), Qt::Key_Down);
    EXPECT_EQ(w.as<LineObject>(l).y1, 1556.7);
    EXPECT_EQ(w.as<LineObject>(l).y2, 1556.7);
    w.click(4800, 1800);
    QTest::keyClick(w.page(), Qt::Key_Left);
    // Left moves the shape's left from 4500 to 4500 − 56.7 = 4443.3.
    EXPECT_EQ(w.as<ShapeObject>(s).left, 4443.3);
    w.click(1600, 4600);
    ASSERT_EQ(w.ed().selection(), t);
    QTest::keyClick(w.page(), Qt::Key_Up);
    EXPECT_EQ(w.as<TextObject>(t).top, 4443.3);
    EXPECT_EQ(w.ed().undoStack().count(), 3); // one step per object

    // With the line tool chosen, Up changes nothing: the text keeps its top and no undo step is
    // added.
    w.clickTool(ToolLine);
    QTest::keyClick(w.page(), Qt::Key_Up);
    EXPECT_EQ(w.as<TextObject>(t).top, 4443.3);
    EXPECT_EQ(w.ed().undoStack().count(), 3);
}

// In the zoom box the arrow moves the selection once and the caret as well.
TEST(Keys, ZoomBoxKeepsItsCaret) {
    WindowDriver w(100);
    const ObjectId pic = w.addPicture(1500, 1500, 900, 900);
    w.click(1800, 1800);
    // The zoom box is an editable combo box, and its line edit takes the focus here.
    QLineEdit* box = w.win->zoomBox()->lineEdit();
    box->setFocus();
    box->setCursorPosition(2);
    // The key goes to whatever widget holds the focus. The caret must move from 2 to 1, the
    // picture from 1500 to 1443.3, and the zoom must stay 100.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(box->cursorPosition(), 1);
    EXPECT_EQ(w.as<PictureObject>(pic).left, 1443.3);
    EXPECT_EQ(w.ed().zoom(), 100);
}

TEST(DoubleClick, OnATextOpensTheDialogOnIt) {
    WindowDriver w(100);
    w.addText(1500, 1500, "ONE");
    const ObjectId t = w.addText(4500, 1500, "TWO");
    std::vector<std::pair<QString, bool>> calls;
    // The override replaces the dialog. It records the starting text and isNew, then returns a
    // copy with size 48, so the test can see the result applied to the existing object.
    w.win->textDialogOverride = [&](Editor&, const TextChoice& start, bool isNew) {
        calls.emplace_back(start.text, isNew);
        TextChoice c = start;
        c.size = 48;
        return std::optional<TextChoice>(c);
    };
    // Double-clicking the second text passes "TWO" with isNew false. It must change that text's
    // size only, adding one undo step and no new object.
    w.doubleClick(4600, 1600);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(QStringLiteral("TWO"), false));
    EXPECT_EQ(w.ed().selection(), t);
    EXPECT_EQ(w.as<TextObject>(t).fontSize, 48);
    EXPECT_EQ(w.as<TextObject>(t).caption, "TWO");
    EXPECT_EQ(w.doc().count(), 2);
    EXPECT_EQ(w.ed().undoStack().count(), 1);

    // A double click on an empty spot opens no dialog and adds no undo step.
    w.doubleClick(3000, 6000); // empty page
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(w.ed().undoStack().count(), 1);
}
