/*
 * Checks the dialog-free logic of the text dialog. That covers the offered font sizes and how a
 * stored size maps onto them, parsing of a typed size, and the preview background colour. It also
 * covers the round trip between a TextObject and a TextChoice, including how vertical captions are
 * stored one character per line. The last test fills the module's font-name list from the
 * installed fonts and watches its progress bar.
 */
#include "base/Fonts.h"
#include "editing/TextDialogLogic.h"
#include "editing/ZepModule.h"
#include "model/TextLayout.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zep;

TEST(TextDialogLogic, SizeListRunsInItsStepsUpTo800) {
    // Sizes rise strictly. The marks give the steps: 1 from 8 to 30 (entries 0–22), then 2 up to
    // 40, 4 up to 72, 8 up to 200, 10 up to 400 and 50 up to 800 at entry 79.
    const auto& s = textSizes();
    for (int i = 1; i < kTextSizeCount; ++i)
        EXPECT_LT(s[i - 1], s[i]) << i;
    // Where each run of steps starts and ends.
    const std::pair<int, int> marks[] = {{0, 8},    {22, 30},  {23, 32},  {27, 40},
                                         {28, 44},  {35, 72},  {36, 80},  {51, 200},
                                         {52, 210}, {71, 400}, {72, 450}, {79, 800}};
    for (auto [i, v] : marks)
        EXPECT_EQ(s[i], v) << "entry " << i;
}

TEST(TextDialogLogic, SizeEntryIsFirstNotBelowWholePart) {
    // The whole part of the size is looked up. So 9.75 shows 9, while 31 and 31.9 show 32 because
    // 31 falls between steps. 41 shows 44, 0 shows the first entry 8, and anything past 800 shows
    // the last entry.
    const std::pair<double, int> cases[] = {
        {9.75, 9}, {9, 9},       {8, 8},     {0, 8},     {31, 32},   {31.9, 32}, {41, 44},
        {72, 72},  {200.5, 200}, {401, 450}, {800, 800}, {801, 800}, {5000, 800}};
    for (auto [size, shown] : cases)
        EXPECT_EQ(textSizes()[textSizeEntry(size)], shown) << "size " << size;
}

TEST(TextDialogLogic, TypedSizeAppliesOnlyBetween8And800) {
    // Leading blanks and a trailing unit are tolerated, so " 20pt" gives 20. Both bounds, 8 and
    // 800, are inclusive, and anything outside them or unparsable gives no value.
    const std::pair<const char*, double> cases[] = {
        {"12", 12},   {"8", 8},   {"800", 800}, {"12.5", 12.5}, {" 20pt", 20}, {"7.9", 0},
        {"800.5", 0}, {"900", 0}, {"0", 0},     {"-12", 0},     {"abc", 0},    {"", 0}};
    for (auto [text, want] : cases) {
        const auto v = typedTextSize(QString::fromUtf8(text));
        if (want == 0)
            EXPECT_FALSE(v.has_value()) << text;
        else
            EXPECT_EQ(v.value_or(-1), want) << text;
    }
}

TEST(TextDialogLogic, PreviewBackgroundComplementsOnlyWhiteAndBlack) {
    // Only pure white gets black; every other colour, even 0xFFFFFE, gets white.
    const std::pair<ColourValue, ColourValue> cases[] = {
        {0xFFFFFF, 0},        {0, 0xFFFFFF},        {RGBValue(255, 0, 0), 0xFFFFFF},
        {0xFFFFFE, 0xFFFFFF}, {0x000001, 0xFFFFFF}, {0x808080, 0xFFFFFF}};
    for (auto [fore, back] : cases)
        EXPECT_EQ(previewBackground(fore), back) << std::hex << fore;
}

TEST(TextDialogLogic, ChoiceFromTextShowsAVerticalCaptionOnOneLine) {
    TextObject t;
    // The stored vertical caption has one character per CRLF-separated line. The choice joins
    // them, keeping the blank line as a space.
    t.caption = QStringLiteral("가\r\n나\r\n \r\n다");
    t.vertical = true;
    t.fontName = QStringLiteral("돋움");
    t.fontSize = 9.75;
    t.bold = t.italic = true;
    t.colour = 0x123456;
    const TextChoice c = textChoiceFrom(t);
    EXPECT_EQ(c.text, QStringLiteral("가나 다"));
    EXPECT_TRUE(c.vertical);
    EXPECT_EQ(c.fontName, QStringLiteral("돋움"));
    EXPECT_EQ(c.size, 9.75);
    EXPECT_TRUE(c.bold);
    EXPECT_FALSE(c.underline);
    EXPECT_TRUE(c.italic);
    EXPECT_EQ(c.colour, 0x123456u);

    t.vertical = false;
    t.caption = QStringLiteral("한 줄");
    EXPECT_EQ(textChoiceFrom(t).text, QStringLiteral("한 줄"));
    EXPECT_FALSE(textChoiceFrom(t).vertical);
}

TEST(TextDialogLogic, ApplyingAChoiceKeepsTheExactSizeAndThePosition) {
    TextObject t;
    t.left = 1500.5;
    t.top = 2500.25;
    // Sizes that are not on the list, such as 13 and 12.5, are kept exactly rather than snapped to
    // an entry.
    for (double size : {13.0, 9.75, 12.5, 8.0, 800.0}) {
        TextChoice c = textChoiceFrom(t);
        c.size = size;
        const TextObject out = applyTextChoice(t, c);
        EXPECT_EQ(out.fontSize, size);
        EXPECT_EQ(out.left, 1500.5);
        EXPECT_EQ(out.top, 2500.25);
    }
}

TEST(TextDialogLogic, ApplyingAChoiceTrimsBlanksAndWritesVerticalOneCharacterPerLine) {
    TextObject t;
    TextChoice c;
    // Only the outer spaces go; the inner one stays.
    c.text = QStringLiteral("  새 글 ");
    c.fontName = QStringLiteral("평붓");
    c.size = 20;
    c.underline = true;
    c.colour = 0xFFFFFF;
    TextObject out = applyTextChoice(t, c);
    EXPECT_EQ(out.caption, QStringLiteral("새 글"));
    EXPECT_FALSE(out.vertical);
    EXPECT_EQ(out.fontName, QStringLiteral("평붓"));
    EXPECT_FALSE(out.bold);
    EXPECT_TRUE(out.underline);
    EXPECT_EQ(out.colour, 0xFFFFFFu);

    c.text = QStringLiteral(" 가나 다 ");
    c.vertical = true;
    // After trimming, each character, including the inner space, goes on its own CRLF-separated
    // line.
    out = applyTextChoice(t, c);
    EXPECT_EQ(out.caption, QStringLiteral("가\r\n나\r\n \r\n다"));
    EXPECT_TRUE(out.vertical);
    // And back: the dialog opens on what it wrote.
    EXPECT_EQ(textChoiceFrom(out).text, QStringLiteral("가나 다"));

    // A caption made only of blanks becomes empty.
    c.text = QStringLiteral("   ");
    c.vertical = false;
    EXPECT_TRUE(applyTextChoice(t, c).caption.isEmpty());
}

TEST(TextDialogLogic, TrimBlanksKeepsOtherWhiteSpace) {
    EXPECT_EQ(trimBlanks(QStringLiteral("  가 나  ")), QStringLiteral("가 나"));
    EXPECT_EQ(trimBlanks(QStringLiteral("   ")), QString());
    // A tab is not a blank, so it survives.
    EXPECT_EQ(trimBlanks(QStringLiteral("\t가 ")), QStringLiteral("\t가"));
}

TEST(TextDialogLogic, FontNamesAreFilledOnceWithProgress) {
    zep::test::pinFonts();
    ZepModule m;
    fillFontNames(m);
    const QStringList installed = installedFontNames();
    ASSERT_FALSE(installed.isEmpty());
    // The bar advances once per installed name and is hidden when filling is done.
    EXPECT_EQ(m.gFontNames, installed);
    EXPECT_EQ(m.progress.barsDrawn(), installed.size());
    EXPECT_FALSE(m.progress.barShown());

    // A list that is already filled is left alone, and no further progress steps are drawn.
    m.gFontNames = QStringList{QStringLiteral("굴림체")};
    fillFontNames(m);
    EXPECT_EQ(m.gFontNames, QStringList{QStringLiteral("굴림체")});
    EXPECT_EQ(m.progress.barsDrawn(), installed.size());
}
