#include "canvas/WindowDriver.h"
#include "editing/ColourStripLogic.h"
#include "platform/ScreenColour.h"

#include <gtest/gtest.h>

using namespace zep;
using zep::test::WindowDriver;

// The real main window: the tool palette's state, and a sample taken from the
// page while the eyedropper is on.
TEST(Eyedropper, ReleasesTheToolsAndSamplesThePageIntoTheSelection) {
    WindowDriver w(100);
    Editor& ed = w.ed();
    Document d;
    d.page = ed.doc().page;
    ShapeObject fill;
    fill.left = fill.top = 3000;
    fill.width = fill.height = 1500;
    fill.backStyle = 1;
    fill.backColour = RGBValue(200, 40, 10);
    d.add(fill);
    TextObject text;
    text.caption = QStringLiteral("SALE");
    text.fontSize = 36;
    text.left = 1500;
    text.top = 4500;
    const ObjectId textId = d.add(text);
    LineObject line;
    line.x1 = 1500, line.y1 = 1500, line.x2 = 3000, line.y2 = 1500;
    const ObjectId lineId = d.add(line);
    ed.replaceDocument(d);
    w.click(2250, 1500); // selects the line
    ASSERT_EQ(ed.selection(), lineId);

    toggleEyedropper(ed);
    EXPECT_EQ(w.checkedTool(), ToolNone);
    EXPECT_EQ(ed.pointer, PointerCustom);

    // A press on the text object samples; it neither selects nor moves it.
    w.press(1600, 4600);
    EXPECT_TRUE(ed.colourDragging);
    EXPECT_EQ(ed.selection(), lineId);
    QTest::qWait(30);
    sampleColourAt(ed, w.page()->mapToGlobal(WindowDriver::px(3750, 3750)));
    EXPECT_EQ(SplitRGB(ed.doc().find(lineId)->as<LineObject>()->colour), (RGBBytes{200, 40, 10}));
    EXPECT_EQ(SplitRGB(ed.foreColour), (RGBBytes{200, 40, 10}));
    EXPECT_TRUE(ed.isModified());
    w.release(1600, 4600);
    EXPECT_FALSE(ed.colourDragging);
    EXPECT_EQ(ed.doc().find(textId)->as<TextObject>()->left, 1500);
    EXPECT_EQ(ed.undoStack().count(), 1);

    // Choosing a tool turns the eyedropper off and that tool stays down.
    w.clickTool(ToolRectangle);
    EXPECT_FALSE(ed.eyedropper);
    EXPECT_EQ(w.checkedTool(), ToolRectangle);

    // Off by its own button: the first tool.
    toggleEyedropper(ed);
    toggleEyedropper(ed);
    EXPECT_EQ(w.checkedTool(), ToolSelect);
    EXPECT_EQ(ed.pointer, PointerArrow);
}
