/*
 * Checks the editor-side colour rules without widgets: which colour property each object kind
 * takes for the foreground or background side, when a change counts as an undo step, and how
 * RgbControls and ColourStripLogic keep the bars, boxes, swatches and selection in step. The
 * ColourRules fixture builds a page at zoom 50 with one text, picture, shape and line and nothing
 * selected. colours() takes a snapshot of the four colour properties, so a test can see exactly
 * which one moved. Changes made after beginColourSession or beginChange fold into one step until
 * the next such call.
 */
#include "editing/ColourStripLogic.h"
#include "editing/Editor.h"
#include "editing/RgbControls.h"
#include "support/TestSupport.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

using namespace zep;

namespace {

// Red sits in the low byte and blue in the high byte, as these constants show.
constexpr ColourValue kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;
constexpr ColourValue kWhite = 0xFFFFFF;

// One object of each kind on a page at 50 %, none selected.
class ColourRules : public ::testing::Test {
protected:
    Editor ed;
    // Ids of the four objects, renewed by each SetUp call.
    ObjectId text = 0, picture = 0, shape = 0, line = 0;

    // Also called once per case in the first test. replaceDocument here must therefore start each
    // case with an empty undo stack and an unmodified state, which that test's counts rely on.
    void SetUp() override {
        Document d;
        TextObject t;
        t.left = t.top = 1000;
        text = d.add(t);
        PictureObject p;
        p.path = QStringLiteral("a.bmp");
        p.width = p.height = 600;
        picture = d.add(p);
        ShapeObject s;
        s.borderWidth = 2;
        s.left = s.top = 3000;
        s.width = 900;
        s.height = 600;
        shape = d.add(s);
        LineObject l;
        l.x2 = l.y2 = 1500;
        line = d.add(l);
        ed.replaceDocument(d);
        ed.applyZoom(50);
    }

    // Both find and as<T> are dereferenced directly, so the id must exist and refer to an object
    // of kind T.
    template <typename T> const T& get(ObjectId id) const { return *ed.doc().find(id)->as<T>(); }

    // Every colour property of the page, to see which one changed.
    std::array<ColourValue, 4> colours() const {
        // The order fixes the Slot indices used below: text colour, shape border, shape fill, line
        // colour.
        return {get<TextObject>(text).colour, get<ShapeObject>(shape).borderColour,
                get<ShapeObject>(shape).backColour, get<LineObject>(line).colour};
    }
};

} // namespace

TEST_F(ColourRules, EachKindTakesItsSideAndOnlyAChangeIsAStep) {
    // Slot values double as indices into colours(); Nothing means no entry may change.
    enum Slot { TextFore, ShapeBorder, ShapeFill, LineBorder, Nothing };
    const struct {
        ObjectKind kind;
        ColourSide side;
        Slot changes;
    } cases[] = {
        {ObjectKind::Text, ColourSide::Fore, TextFore},
        {ObjectKind::Text, ColourSide::Back, Nothing}, // labels are transparent
        {ObjectKind::Shape, ColourSide::Fore, ShapeBorder},
        {ObjectKind::Shape, ColourSide::Back, ShapeFill},
        {ObjectKind::Line, ColourSide::Fore, LineBorder},
        {ObjectKind::Line, ColourSide::Back, Nothing},
        {ObjectKind::Picture, ColourSide::Fore, Nothing},
        {ObjectKind::Picture, ColourSide::Back, Nothing},
    };
    for (const auto& c : cases) {
        // Rebuilds the page, so each case starts unselected, unmodified and with no undo steps.
        SetUp();
        const ObjectId ids[] = {text, picture, shape, line};
        // ids is listed in ObjectKind's order, so the kind's integer value picks its object.
        ed.select(ids[static_cast<int>(c.kind)]);
        const auto before = colours();
        // The session is opened before applyColour, so an applied change becomes one undo step.
        ed.beginColourSession();
        const bool changed = ed.applyColour(c.side, RGBValue(10, 20, 30));
        auto expected = before;
        // Only the slot named by the case may change; for Nothing the snapshot must stay equal to
        // before.
        if (c.changes != Nothing) expected[c.changes] = RGBValue(10, 20, 30);
        const std::string label =
            kindName(c.kind).toStdString() + (c.side == ColourSide::Fore ? " fore" : " back");
        EXPECT_EQ(colours(), expected) << label;
        EXPECT_EQ(changed, c.changes != Nothing) << label;
        EXPECT_EQ(ed.isModified(), c.changes != Nothing) << label;
        // One step for a change, and none when the side does not apply to that kind.
        EXPECT_EQ(ed.undoStack().count(), c.changes != Nothing ? 1 : 0) << label;

        // The same colour again is no change.
        ed.beginColourSession();
        // Reapplying the same colour in a new session returns false and adds no step.
        EXPECT_FALSE(ed.applyColour(c.side, RGBValue(10, 20, 30))) << label;
        EXPECT_EQ(ed.undoStack().count(), c.changes != Nothing ? 1 : 0) << label;
    }
}

TEST_F(ColourRules, NothingSelectedIsLeftAlone) {
    const auto before = colours();
    // With nothing selected, both sides return false and nothing is marked modified.
    EXPECT_FALSE(ed.applyColour(ColourSide::Fore, kRed));
    EXPECT_FALSE(ed.applyColour(ColourSide::Back, kRed));
    EXPECT_EQ(colours(), before);
    EXPECT_FALSE(ed.isModified());
}

TEST(RgbBoxes, TypedTextMovesTheBarAndOutOfRangeIsCorrected) {
    const struct {
        const char* typed;
        const char* shown;
        int bar;
    } cases[] = {
        {"300", "255", 255}, {"-1", "0", 0},      {"2.5", "2.5", 2}, {"3.5", "3.5", 4},
        {"ab", "ab", 0},     {"12a", "12a", 12},  {" 7", " 7", 7},   {"", "", 0},
        {"1e2", "1e2", 100}, {"999", "255", 255},
    };
    for (const auto& c : cases) {
        RgbControls rgb;
        // The bar starts at 100, so a reading of 0 shows a real move rather than a default.
        rgb.setBar(1, 100);
        rgb.setText(1, QString::fromLatin1(c.typed));
        EXPECT_EQ(rgb.text(1), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(rgb.bar(1), c.bar) << c.typed;
        // mix() packs the three bars; with only bar 1 set, the result is a pure green value.
        EXPECT_EQ(rgb.mix(), RGBValue(0, c.bar, 0)) << c.typed;
    }
}

TEST(RgbBoxes, BarsNotifyOnlyOnChangeAndWriteTheirBox) {
    RgbControls rgb;
    std::vector<int> moved;
    rgb.barMoved = [&](int i) { moved.push_back(i); };
    // 400 is clamped to 255, and the bar writes "255" into its box.
    rgb.setBar(2, 400);
    EXPECT_EQ(rgb.bar(2), 255);
    EXPECT_EQ(rgb.text(2), "255");
    // Setting the same value again, by bar or by text, must not call barMoved, so moved holds only
    // the first call.
    rgb.setBar(2, 255);
    rgb.setText(2, QStringLiteral("255"));
    EXPECT_EQ(moved, std::vector<int>{2});

    // Showing a colour moves the bars one after another.
    moved.clear();
    // Bar 1 is already 0 and does not notify, so only bars 0 and 2 report, in index order.
    rgb.showColour(RGBValue(1, 0, 3));
    EXPECT_EQ(moved, (std::vector<int>{0, 2}));
    EXPECT_EQ(rgb.text(0), "1");
    EXPECT_EQ(rgb.text(1), "0");
    EXPECT_EQ(rgb.text(2), "3");
}

TEST_F(ColourRules, BarsEditTheActiveSwatchAndItsSideOnly) {
    ColourStripLogic strip(ed);
    int repaints = 0;
    // objectChanged counts repaints of the selected object.
    strip.objectChanged = [&] { ++repaints; };
    ed.select(line);

    // Clicking the background swatch switches colourMode and loads that swatch's colour, white,
    // into the boxes.
    strip.swatchClicked(ColourSide::Back);
    EXPECT_EQ(ed.colourMode, ColourSide::Back);
    EXPECT_EQ(strip.rgb.text(0), "255"); // the white background swatch
    // Green 10 changes only backColour; a line ignores the back side, so nothing is repainted or
    // marked modified.
    strip.rgb.setBar(1, 10);
    EXPECT_EQ(ed.backColour, RGBValue(255, 10, 255));
    EXPECT_EQ(ed.foreColour, 0u);
    EXPECT_EQ(get<LineObject>(line).colour, 0u); // a line has no background
    EXPECT_EQ(repaints, 0);
    EXPECT_FALSE(ed.isModified());

    // Back on the foreground, whose colour differs from the bars: the line
    // takes the swatch's colour.
    ed.foreColour = kBlue;
    // Clicking the foreground swatch applies its colour to the selected line at once and loads it
    // into the bars.
    strip.swatchClicked(ColourSide::Fore);
    EXPECT_EQ(get<LineObject>(line).colour, kBlue);
    EXPECT_EQ(strip.rgb.mix(), kBlue);
    // Typed text takes the same path as a bar move: red 128 over blue gives (128, 0, 255) on the
    // line.
    strip.rgb.setText(0, QStringLiteral("128"));
    EXPECT_EQ(get<LineObject>(line).colour, RGBValue(128, 0, 255));
    EXPECT_GT(repaints, 0);
    EXPECT_TRUE(ed.isModified());
}

TEST_F(ColourRules, OneBarDragIsOneStepAndTheNextActionAnother) {
    ColourStripLogic strip(ed);
    ed.select(shape);
    strip.swatchClicked(ColourSide::Fore);
    ASSERT_EQ(ed.undoStack().count(), 0);

    // beginChange opens one step, and the four bar values that follow all land in it.
    strip.beginChange(); // the bar is pressed
    for (int v : {10, 40, 90, 200})
        strip.rgb.setBar(0, v);
    EXPECT_EQ(get<ShapeObject>(shape).borderColour, RGBValue(200, 0, 0));
    EXPECT_EQ(ed.undoStack().count(), 1);

    // A second press opens a new step, even though it moves a different bar.
    strip.beginChange(); // pressed again
    strip.rgb.setBar(2, 50);
    strip.rgb.setBar(2, 60);
    EXPECT_EQ(ed.undoStack().count(), 2);

    // Undo takes back the second step to the end of the drag, then the drag back to the starting
    // 0, and the document is unmodified again.
    ed.undoStack().undo();
    EXPECT_EQ(get<ShapeObject>(shape).borderColour, RGBValue(200, 0, 0));
    ed.undoStack().undo();
    EXPECT_EQ(get<ShapeObject>(shape).borderColour, 0u);
    EXPECT_FALSE(ed.isModified());

    // Swap and reset are a step each, whatever came before.
    ed.backColour = kGreen;
    // swap and reset each add a step without any beginChange.
    strip.swap();
    const int afterSwap = ed.undoStack().count();
    strip.reset();
    EXPECT_EQ(ed.undoStack().count(), afterSwap + 1);
}

TEST_F(ColourRules, SwapAndReset) {
    ColourStripLogic strip(ed);
    ed.select(shape);
    ed.foreColour = kRed;
    ed.backColour = kGreen;
    strip.swatchClicked(ColourSide::Fore);

    // Swap exchanges the two swatches and applies both to the shape's border and fill; the mode
    // stays on the foreground, and the bars show the new foreground.
    strip.swap();
    EXPECT_EQ(ed.foreColour, kGreen);
    EXPECT_EQ(ed.backColour, kRed);
    EXPECT_EQ(get<ShapeObject>(shape).borderColour, kGreen);
    EXPECT_EQ(get<ShapeObject>(shape).backColour, kRed);
    EXPECT_EQ(ed.colourMode, ColourSide::Fore);
    EXPECT_EQ(strip.rgb.mix(), kGreen);

    // The same from the background side.
    strip.swatchClicked(ColourSide::Back);
    // From the background side, the bars show the new background instead.
    strip.swap();
    EXPECT_EQ(ed.foreColour, kRed);
    EXPECT_EQ(ed.backColour, kGreen);
    EXPECT_EQ(strip.rgb.mix(), kGreen);
    EXPECT_EQ(ed.colourMode, ColourSide::Back);

    // Bars that already show the colour being swapped in must not stop it.
    strip.swatchClicked(ColourSide::Fore); // bars show red
    ed.backColour = kRed;
    ed.foreColour = kBlue; // changed behind the bars' back
    // swap works from the editor's colours rather than the bars, so it still takes effect when the
    // bars already show the incoming colour.
    strip.swap();
    EXPECT_EQ(ed.foreColour, kRed);
    EXPECT_EQ(ed.backColour, kBlue);

    // Reset: black on white, boxes by the mode.
    ed.select(text);
    ed.beginColourSession();
    // Makes the text red first so reset has a change to make: black foreground (0) on a white
    // background, written through to the text colour.
    ed.applyColour(ColourSide::Fore, kRed);
    strip.reset();
    EXPECT_EQ(ed.foreColour, 0u);
    EXPECT_EQ(ed.backColour, kWhite);
    EXPECT_EQ(get<TextObject>(text).colour, 0u);
    // With the foreground active the boxes show black, so green reads "0"; with the background
    // active they read "255".
    EXPECT_EQ(strip.rgb.text(1), "0");
    strip.swatchClicked(ColourSide::Back);
    strip.reset();
    EXPECT_EQ(strip.rgb.text(1), "255");
    EXPECT_EQ(ed.colourMode, ColourSide::Back);
}

TEST_F(ColourRules, AfterTheDialogTheBoxesShowTheChoice) {
    ColourStripLogic strip(ed);
    ed.select(shape);
    strip.swatchClicked(ColourSide::Back);
    // Stands in for the colour the dialog wrote into the editor.
    ed.backColour = RGBValue(1, 2, 3); // what the dialog chose
    // Accepting applies the background to the shape's fill and reloads the boxes.
    strip.dialogClosed(ColourSide::Back, true);
    EXPECT_EQ(get<ShapeObject>(shape).backColour, RGBValue(1, 2, 3));
    EXPECT_EQ(strip.rgb.text(2), "3");

    // Cancel leaves everything as it was.
    const int steps = ed.undoStack().count();
    // Rejecting applies nothing and adds no step.
    strip.dialogClosed(ColourSide::Back, false);
    EXPECT_EQ(get<ShapeObject>(shape).backColour, RGBValue(1, 2, 3));
    EXPECT_EQ(ed.undoStack().count(), steps);
}

TEST_F(ColourRules, ANewDocumentSwitchesTheControlsToTheForeground) {
    ColourStripLogic strip(ed);
    ed.foreColour = kRed;
    strip.swatchClicked(ColourSide::Back);
    // After a new document, sync switches back to the foreground and shows its colour; the bars
    // then edit foreColour and leave the background white.
    ed.replaceDocument(Document{});
    strip.sync();
    EXPECT_EQ(ed.colourMode, ColourSide::Fore);
    EXPECT_EQ(strip.rgb.mix(), kRed);
    strip.rgb.setBar(1, 255);
    EXPECT_EQ(ed.foreColour, RGBValue(255, 255, 0));
    EXPECT_EQ(ed.backColour, kWhite);
}

TEST_F(ColourRules, EyedropperToggleReleasesTheToolsAndLandsOnSelect) {
    ed.activeTool = ToolText;
    ed.applyToolPointer(ToolText);
    // Turning the eyedropper on releases any tool and uses the custom pointer; turning it off
    // lands on the select tool and the arrow pointer, not on the tool used before.
    toggleEyedropper(ed);
    EXPECT_TRUE(ed.eyedropper);
    EXPECT_EQ(ed.activeTool, ToolNone);
    EXPECT_EQ(ed.pointer, PointerCustom);

    toggleEyedropper(ed);
    EXPECT_FALSE(ed.eyedropper);
    EXPECT_EQ(ed.activeTool, ToolSelect);
    EXPECT_EQ(ed.pointer, PointerArrow);
}

TEST_F(ColourRules, ASampleGoesToTheActiveSwatchAndItsSide) {
    ed.select(line);
    ed.colourMode = ColourSide::Back;
    // A sample taken with the background active goes to backColour only, because the line has no
    // background.
    takeColourSample(ed, kRed);
    EXPECT_EQ(ed.backColour, kRed);
    EXPECT_EQ(get<LineObject>(line).colour, 0u);
    ed.colourMode = ColourSide::Fore;
    // Samples after one session start, a press and then a drag, share one undo step, and the last
    // sample is kept.
    ed.beginColourSession(); // the press
    takeColourSample(ed, kGreen);
    takeColourSample(ed, kBlue); // the drag
    EXPECT_EQ(ed.foreColour, kBlue);
    EXPECT_EQ(get<LineObject>(line).colour, kBlue);
    EXPECT_EQ(ed.undoStack().count(), 1);
}
