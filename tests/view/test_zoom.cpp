/*
 * Checks the zoom arithmetic: border widths for a zoom, the zoom box and its step buttons, a zoom
 * that changes only the view while bounds and selection marks scale, and the ruler layout.
 */
#include "editing/Editor.h"
#include "model/Geometry.h"
#include "model/Page.h"
#include "model/ZepFile.h"
#include "model/TextLayout.h"
#include "render/Rulers.h"
#include "render/Zoom.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zep;

TEST(Zoom, ScaledBorderWidthRule) {
    struct Case {
        double z;
        int w;
        int want;
    };
    // The cases show rounding: 0.75 x 3 gives 2 and 1.5 x 1 gives 2; a width of 1 survives down to
    // zoom 0.1 but drops to 0 at 0.05, and a zero width stays 0.
    for (const Case& c :
         {Case{0.75, 1, 1}, Case{0.75, 3, 2}, Case{0.5, 5, 3}, Case{0.25, 1, 1}, Case{1.5, 2, 3},
          Case{2.0, 3, 6}, Case{1.5, 1, 2}, Case{0.05, 1, 0}, Case{0.1, 1, 1}, Case{1, 0, 0}})
        EXPECT_EQ(ScaledBorderWidth(c.z, c.w), c.want) << c.z << " x " << c.w;
}

TEST(Zoom, BoxRules) {
    // Typed text is truncated to a whole percent; values such as 5 and 250 are refused, as is text
    // equal to the current zoom of 75.
    EXPECT_EQ(zoomForTypedText("33.9", 75), 33);
    EXPECT_EQ(zoomForTypedText("5", 75), std::nullopt);
    EXPECT_EQ(zoomForTypedText("250", 75), std::nullopt);
    EXPECT_EQ(zoomForTypedText("abc", 75), std::nullopt);
    EXPECT_EQ(zoomForTypedText("75", 75), std::nullopt);
    EXPECT_EQ(zoomForListChoice("150", 75), 150);
    // Button 1 steps down by 10 and stops at 10; button 0 steps up by 10 and gives nothing once at
    // 200.
    EXPECT_EQ(zoomButtonText(1, "20"), QString("10"));
    EXPECT_EQ(zoomButtonText(1, "10"), QString("10"));
    EXPECT_EQ(zoomButtonText(1, "75"), QString("65"));
    EXPECT_EQ(zoomButtonText(0, "195"), QString("205")); // then ignored by the box
    EXPECT_EQ(zoomButtonText(0, "200"), std::nullopt);
}

namespace {
struct OneOfEach {
    Document doc;
    ObjectId picture, shape, line, text, vertical;
    OneOfEach() {
        test::pinFonts();
        ApplyPageSize(doc.page, 210, 297);
        PictureObject p;
        p.left = 1000, p.top = 2000, p.width = 3000, p.height = 4000;
        picture = doc.add(p);
        ShapeObject s;
        s.left = 100, s.top = 200, s.width = 300, s.height = 400;
        shape = doc.add(s);
        LineObject l;
        l.borderWidth = 3, l.x1 = 10, l.y1 = 20, l.x2 = 30, l.y2 = 40;
        line = doc.add(l);
        TextObject t;
        t.caption = "SALE", t.fontSize = 72, t.left = 1500, t.top = 2000;
        text = doc.add(t);
        TextObject v;
        v.caption = verticalCaption("가나"), v.vertical = true, v.fontSize = 40;
        vertical = doc.add(v);
    }
};
} // namespace

// The zoom is the view's: it changes no stored value, only where things show.
TEST(Zoom, ZoomingChangesNothingStoredOnlyTheView) {
    OneOfEach f;
    Editor ed;
    ed.replaceDocument(f.doc);
    // A serialized snapshot is the reference: every zoom must leave the bytes equal and the
    // document unmodified.
    const QByteArray before = serializeDocument(ed.doc(), QString());
    for (int z : {200, 75, 33, 10}) {
        ed.applyZoom(z);
        EXPECT_EQ(serializeDocument(ed.doc(), QString()), before) << z;
        EXPECT_FALSE(ed.isModified());
    }
    ed.applyZoom(200);
    const auto at = [&](ObjectId id) { return boundsAt(ed.doc().find(id)->data, ed.z()); };
    // At 200 each stored value doubles: picture left 1000 becomes 2000, height 4000 becomes 8000,
    // shape width 300 becomes 600, line end 30 becomes 60.
    EXPECT_DOUBLE_EQ(at(f.picture).left(), 2000);
    EXPECT_DOUBLE_EQ(at(f.picture).height(), 8000);
    EXPECT_DOUBLE_EQ(at(f.shape).width(), 600);
    EXPECT_DOUBLE_EQ(at(f.line).right(), 60);
    ed.applyZoom(75);
    // At 75, text left 1500 gives 1125, and font sizes 72 and 40 scale to 54 and 30.
    EXPECT_DOUBLE_EQ(at(f.text).left(), 1125);
    // A text is measured with its font at the zoom (54 points here).
    TextObject t54 = *ed.doc().find(f.text)->as<TextObject>();
    t54.fontSize = 54;
    EXPECT_EQ(at(f.text).size(), textBoxSize(t54, 1.0));
    TextObject v30 = *ed.doc().find(f.vertical)->as<TextObject>();
    v30.fontSize = 30;
    EXPECT_EQ(at(f.vertical).size(), textBoxSize(v30, 1.0));
}

TEST(Zoom, SelectionMarksFollowTheZoom) {
    OneOfEach f;
    Editor ed;
    ed.replaceDocument(f.doc);
    ed.applyZoom(100);
    ed.selectAt({1200, 5000}); // the picture, clear of the text
    ASSERT_EQ(ed.selection(), f.picture);
    ed.applyZoom(50);
    // At 50 the picture's outline starts at 1000 x 0.5 = 500, and its corner grip sits 45 further
    // left.
    EXPECT_DOUBLE_EQ(ed.marks().outline[0].X1, 500);
    EXPECT_DOUBLE_EQ(ed.marks().grip(Grip::NWSE0).Left, 500 - 45);
}

TEST(Rulers, TickStepsAndFirstNumber) {
    struct Case {
        int zoom;
        int step;
        double font;
    };
    for (const Case& c : {Case{25, 14, 2}, Case{50, 28, 4}, Case{75, 43, 6}, Case{100, 57, 8},
                          Case{150, 85, 8}, Case{200, 113, 8}}) {
        // Horizontal ruler on width 11907 at each zoom: the tick step and font size per zoom, with
        // tick 5 starting at 141.75 and tick 10 at 0.
        EXPECT_EQ(rulerTickStep(c.zoom), c.step) << c.zoom;
        const RulerLayout h = horizontalRuler(c.zoom, 11907);
        EXPECT_DOUBLE_EQ(h.fontSize, c.font);
        ASSERT_GE(h.ticks.size(), 11u);
        EXPECT_DOUBLE_EQ(h.ticks[1].pos, c.step);
        EXPECT_DOUBLE_EQ(h.ticks[5].from, 141.75); // half centimetre
        EXPECT_DOUBLE_EQ(h.ticks[10].from, 0);     // centimetre
    }
    const RulerLayout h = horizontalRuler(100, 11907);
    EXPECT_EQ(h.labels[0].text, " 0");
    EXPECT_DOUBLE_EQ(h.labels[0].x, -39.69);
    // Ticks run while x <= width: 12190.5 rounds to 12190, last tick 213 * 57.
    EXPECT_DOUBLE_EQ(h.ticks.back().pos, 213 * 57);
    // Vertical numbers stack their digits: "10" at y = 5700 as "1" at x = 1, then "0" at x = 0
    // below.
    const RulerLayout v = verticalRuler(100, 16839.9);
    // Finds the label stacked at y = 5700 and checks that its second digit follows directly, 129.6
    // lower.
    auto it = std::find_if(v.labels.begin(), v.labels.end(),
                           [](const RulerLabel& l) { return l.y == 5700; });
    ASSERT_NE(it, v.labels.end());
    EXPECT_EQ(it->text, "1");
    EXPECT_DOUBLE_EQ(it->x, 1);
    ASSERT_NE(it + 1, v.labels.end());
    EXPECT_EQ((it + 1)->text, "0");
    EXPECT_DOUBLE_EQ((it + 1)->x, 0);
    EXPECT_DOUBLE_EQ((it + 1)->y, 5700 + 129.6);
}
