/*
 * Tests the document model: page sizing and the scrollable area, the object list with its stacking
 * order and ids, text box measuring, and colour splitting. A Document keeps objects back-most
 * first at index 0. Its ids stay unique even after take or clear, and objects are moved by
 * position through insert, restack and replace. Text sizes come from textFont and measureCaption,
 * and textBoxSize results are checked against fresh measurements, including repeat calls.
 */
#include "model/Document.h"
#include "model/Page.h"
#include "model/TextLayout.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace zep;

TEST(Page, A4FiguresAndOrientationReset) {
    PageSetup page;
    page.landscape = true;
    // 210 by 297 mm gives 11907 by 16839.9 twips and turns landscape off.
    ApplyPageSize(page, 210, 297);
    EXPECT_FLOAT_EQ(page.width, 11907.0f);
    EXPECT_FLOAT_EQ(page.height, 16839.9f);
    EXPECT_FALSE(page.landscape);
    const QSizeF area = scrollableArea(page, 1.0);
    EXPECT_NEAR(area.width(), 12190.5, 1e-3);
    EXPECT_NEAR(area.height(), 17123.4, 1e-2);
    // The ruler's margin does not scale with the page.
    const QSizeF half = scrollableArea(page, 0.5);
    // The added border is 283.5 at both zooms: 12190.5 − 11907 at 1.0, and the same amount on top
    // of the halved page at 0.5.
    EXPECT_NEAR(half.width(), 11907 / 2.0 + 283.5, 1e-3);
    EXPECT_NEAR(half.height(), 16839.9 / 2.0 + 283.5, 1e-2);
}

namespace {

ShapeObject box(double left) {
    ShapeObject s;
    s.left = left;
    s.width = s.height = 100;
    return s;
}

// The objects' left edges in stacking order, back-most first.
std::vector<double> lefts(const Document& d) {
    std::vector<double> out;
    for (const Object& o : d.objects())
        out.push_back(origin(o.data).x());
    return out;
}

} // namespace

TEST(Document, AddingStacksInFrontWithIdsNeverReused) {
    Document d;
    const ObjectId a = d.add(box(1)), b = d.add(TextObject{}), c = d.add(box(3));
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(d.indexOf(a), 0);
    EXPECT_EQ(d.indexOf(c), 2);
    EXPECT_EQ(d.count(), 3);
    EXPECT_EQ(d.count(ObjectKind::Shape), 2);
    EXPECT_EQ(d.count(ObjectKind::Text), 1);
    ASSERT_NE(d.find(b), nullptr);
    EXPECT_EQ(d.find(b)->kind(), ObjectKind::Text);

    // A taken object comes back whole; its id is not handed out again, not
    // even after the document is cleared.
    const Object taken = d.take(c);
    EXPECT_EQ(taken.id, c);
    EXPECT_EQ(std::get<ShapeObject>(taken.data).left, 3);
    EXPECT_EQ(d.indexOf(c), -1);
    EXPECT_EQ(d.find(c), nullptr);
    EXPECT_EQ(d.take(c).id, 0u);
    const ObjectId e = d.add(box(5));
    EXPECT_NE(e, c);
    d.clear();
    // Ids keep growing across clear, so a cleared document does not hand out e again.
    EXPECT_NE(d.add(box(6)), e);
    EXPECT_EQ(d.indexOf(0), -1);
}

TEST(Document, InsertPutsAnObjectBackWithItsId) {
    Document d;
    const ObjectId a = d.add(box(1));
    const ObjectId b = d.add(box(2));
    Object taken = d.take(a);
    d.insert(1, taken); // after b
    EXPECT_EQ(lefts(d), (std::vector<double>{2, 1}));
    EXPECT_EQ(d.indexOf(a), 1);

    // Positions out of range go to the front; an id from elsewhere moves the
    // next one past it.
    d.insert(99, Object{50, box(3)});
    d.insert(-1, Object{0, box(4)});
    EXPECT_EQ(lefts(d), (std::vector<double>{2, 1, 3, 4}));
    const ObjectId moved = d.at(3).id;
    EXPECT_GT(moved, 50u);
    EXPECT_GT(d.add(box(5)), moved);
    EXPECT_EQ(d.indexOf(b), 0);
}

TEST(Document, RestackMovesWithinTheListClamped) {
    struct Case {
        int from, to;
        std::vector<double> want;
    };
    // Cases trace the clamping: {1, 99} moves left 2 to index 3, giving {1, 3, 4, 2}, and {2, −5}
    // moves left 3 to index 0, giving {3, 1, 2, 4}.
    const Case cases[] = {
        {0, 2, {2, 3, 1, 4}},  {3, 0, {4, 1, 2, 3}},  {1, 1, {1, 2, 3, 4}},
        {1, 99, {1, 3, 4, 2}}, {2, -5, {3, 1, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Document d;
        for (double l : {1, 2, 3, 4})
            d.add(box(l));
        const ObjectId id = d.at(c.from).id;
        d.restack(id, c.to);
        EXPECT_EQ(lefts(d), c.want);
        EXPECT_EQ(d.indexOf(id), std::clamp(c.to, 0, 3));
    }
    Document d;
    d.add(box(1));
    d.restack(12345, 0); // no such object: nothing happens
    EXPECT_EQ(lefts(d), std::vector<double>{1});
}

TEST(Document, ReplaceKeepsIdAndPositionAndClearEmptiesThePage) {
    Document d;
    d.add(box(1));
    const ObjectId b = d.add(box(2));
    d.add(box(3));
    LineObject l;
    l.x1 = 9;
    // The replacement keeps the id and the slot even though its kind changes, so origin now reads
    // x1 = 9 there.
    d.replace(b, l); // another kind in the same place
    EXPECT_EQ(d.indexOf(b), 1);
    EXPECT_EQ(d.find(b)->kind(), ObjectKind::Line);
    EXPECT_EQ(lefts(d), (std::vector<double>{1, 9, 3}));
    d.replace(777, box(8)); // unknown: nothing happens
    EXPECT_EQ(d.count(), 3);

    ApplyPageSize(d.page, 100, 100);
    d.background.path = "/x/sky.jpg";
    // clear also resets the page to a default PageSetup and empties the background.
    d.clear();
    EXPECT_TRUE(d.isEmpty());
    EXPECT_EQ(d.page, PageSetup{});
    EXPECT_TRUE(d.background.isEmpty());
}

TEST(TextLayout, VerticalTextIsOneCharacterPerLine) {
    test::pinFonts();
    // Each character gets its own line joined by "\r\n"; outer blanks are trimmed, inner ones kept
    // as a line, existing breaks dropped, and a surrogate pair counts as one character.
    EXPECT_EQ(verticalCaption("가나 다"), "가\r\n나\r\n \r\n다");
    EXPECT_EQ(verticalCaption("  가\r\n나 "), "가\r\n나"); // blanks off, breaks dropped
    EXPECT_EQ(verticalCaption("a😀b"), "a\r\n😀\r\nb");      // a pair stays one character
    EXPECT_EQ(verticalCaption(" \r\n "), "");
    EXPECT_EQ(joinVerticalCaption("가\r\n나\r\n다"), "가나다");

    TextObject t;
    t.fontName = "굴림체";
    t.fontSize = 20;
    t.vertical = true;
    t.caption = verticalCaption("가나 다");
    const QFont f = textFont(t, 20);
    const QSizeF ga = measureCaption("가", f);
    double widest = 0;
    for (QString c : {"가", "나", " ", "다"})
        widest = std::max(widest, measureCaption(c, f).width());
    const QSizeF size = textBoxSize(t);
    // The vertical box stacks four lines of one character's height and is as wide as the widest
    // character.
    EXPECT_DOUBLE_EQ(size.height(), 4 * ga.height());
    EXPECT_DOUBLE_EQ(size.width(), widest);

    t.caption = verticalCaption(" \r\n ");
    EXPECT_EQ(textBoxSize(t), QSizeF(0, 0)); // nothing to lay out must not fail
}

TEST(TextLayout, BoxesAreMeasuredAtTheZoomedSizeAndRememberedPerFont) {
    test::pinFonts();
    TextObject base;
    base.caption = "SALE 가격\r\n둘째 줄";
    base.fontName = "굴림";
    base.fontSize = 13;
    // At 75 % the font is 9.75 points, not a whole size.
    EXPECT_EQ(textBoxSize(base, 0.75), measureCaption(base.caption, textFont(base, 9.75)));
    EXPECT_NE(textBoxSize(base, 0.75), measureCaption(base.caption, textFont(base, 9)));

    // Each of these changes the box; a remembered result must not stand in
    // for another's.
    std::vector<TextObject> variants(5, base);
    variants[1].caption = "SALE 가격 더 길게\r\n둘째 줄";
    variants[2].fontName = "궁서";
    variants[3].fontSize = 30;
    variants[4].vertical = true;
    for (double z : {1.0, 0.5}) {
        for (size_t i = 0; i < variants.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "variant " << i << " at " << z);
            const TextObject& t = variants[i];
            const QFont f = textFont(t, z * t.fontSize);
            QSizeF want = measureCaption(t.caption, f);
            // The expected vertical box is built per character, skipping "\r" and "\n": widest
            // width, summed heights.
            if (t.vertical) {
                double w = 0, h = 0;
                for (const QChar c : t.caption) {
                    if (c == '\r' || c == '\n') continue;
                    const QSizeF cs = measureCaption(QString(c), f);
                    w = std::max(w, cs.width());
                    h += cs.height();
                }
                want = QSizeF(w, h);
            }
            EXPECT_EQ(textBoxSize(t, z), want);
            // The second call must come back equal to the first, so a remembered box is keyed by
            // caption, font, size, direction and zoom.
            EXPECT_EQ(textBoxSize(t, z), want); // and again, from memory
        }
    }
}

TEST(Colour, SplitRGB) {
    struct Case {
        std::int64_t v;
        RGBBytes want;
    };
    for (const Case& c :
         {Case{255, {255, 0, 0}}, Case{65280, {0, 255, 0}}, Case{0xFFFFFF, {255, 255, 255}},
          Case{0x123456, {0x56, 0x34, 0x12}}, Case{-1, {255, 255, 255}}})
        EXPECT_EQ(SplitRGB(c.v), c.want) << c.v;
}
