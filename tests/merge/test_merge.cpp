/*
 * Tests the merge functions, which fill {column} fields in text with cells from one DataTable row,
 * optionally formatting numbers. products() supplies a shared three-row table whose column names
 * include a Latin name and one holding a colon, and one of whose cells contains a line break.
 * mergeText returns the filled text and lists field names with no matching column through an
 * out-parameter. mergedDocument applies this to the captions of a copy of a Document and leaves
 * the original, the ids, the other objects, the page and the data file as they were.
 */
#include "model/Merge.h"
#include "model/TextLayout.h"

#include <gtest/gtest.h>

using namespace zep;

namespace {

// Row 1 holds a negative price with three decimals for the rounding check, and row 2 a price that
// is no number.
DataTable products() {
    DataTable t;
    t.columns = {"상품명", "가격", "Unit", "시:분", "설명"};
    t.rows = {{"사과", "9900", "kg", "10:30", "달고\n맛있음"},
              {"배", "-1234.565", "ea", "", ""},
              {"귤", "무료", "", "", ""}};
    return t;
}

} // namespace

TEST(Merge, FieldsAreFilledFromTheRow) {
    const DataTable t = products();
    // Worked example: "{가격:#,##0.00}" on row 1 rounds -1234.565 half away from zero to -1234.57,
    // then groups it as -1,234.57. An unknown name is listed once even when typed twice, "{{상품명}}"
    // keeps the outer braces as text, and blank or line-broken names are left as typed.
    const struct {
        const char* text;
        int row;
        const char* merged;
        QStringList unknown;
    } cases[] = {
        {"{상품명}", 0, "사과", {}},
        {"특가 {가격}원", 0, "특가 9900원", {}},
        {"{ 상품명 }/{unit}", 0, "사과/kg", {}}, // trimmed, case of Latin names ignored
        {"{가격:#,##0}원", 0, "9,900원", {}},
        {"{가격:#,##0.00}", 1, "-1,234.57", {}}, // half away from zero
        {"{가격:0}", 2, "무료", {}},             // not a number: as it is
        {"{시:분}", 0, "10:30", {}},             // a colon in the column's name
        {"{설명}", 0, "달고\r\n맛있음", {}},     // a cell's line break as captions hold it
        {"{상품명}", 5, "", {}},                 // beyond the rows
        {"{상픔명} {상픔명} {값:#,##0}", 0, "{상픔명} {상픔명} {값:#,##0}", {"상픔명", "값"}},
        {"{상품명", 0, "{상품명", {}},
        {"상품명}", 0, "상품명}", {}},
        {"{{상품명}}", 0, "{사과}", {}},
        {"{}{ }", 0, "{}{ }", {}},
        {"{상품\n명}", 0, "{상품\n명}", {}},
        {"no fields", 0, "no fields", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QStringList unknown;
        EXPECT_EQ(mergeText(QString::fromUtf8(c.text), t, c.row, &unknown),
                  QString::fromUtf8(c.merged));
        EXPECT_EQ(unknown, c.unknown);
    }
    // hasFields only checks for field syntax, so a field naming a missing column still counts,
    // while blank braces and an unclosed brace do not.
    EXPECT_TRUE(hasFields("특가 {가격}원"));
    EXPECT_TRUE(hasFields("{없는 열}"));
    EXPECT_FALSE(hasFields("{ } { 가격"));
}

// Worked examples: 9.995 with "#,##0.00" carries into a new digit as 10.00; "0.0#" shows at least
// one and at most two decimals; a well-grouped "12,000" is read as a number, but "1,2,3" is
// returned unchanged.
TEST(Merge, NumberFormats) {
    const struct {
        const char* value;
        const char* format;
        const char* out;
    } cases[] = {
        {"9900", "#,##0", "9,900"},
        {"1234567.5", "#,##0", "1,234,568"},
        {"0.5", "0", "1"},
        {"-0.4", "0", "0"}, // no negative zero
        {"2.675", "0.00", "2.68"},
        {"9.995", "#,##0.00", "10.00"},
        {"999.96", "#,##0.0", "1,000.0"},
        {"3", "0.0#", "3.0"},
        {"3.14159", "0.0#", "3.14"},
        {"7", "000", "007"},
        {"12,000", "#,##0", "12,000"}, // already grouped
        {"12000", "#,##0원", "12,000원"},
        {" 42 ", "0.00", "42.00"},
        {".5", "0.00", "0.50"},
        {"1,2,3", "#,##0", "1,2,3"}, // commas out of place: not a number
        {"9900원", "#,##0", "9900원"},
        {"", "#,##0", ""},
        {"9900", "원", "9900"}, // no digit in the format
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.format);
        EXPECT_EQ(applyNumberFormat(QString::fromUtf8(c.value), QString::fromUtf8(c.format)),
                  QString::fromUtf8(c.out));
    }
}

TEST(Merge, DocumentKeepsObjectsAndLaysVerticalTextOutAgain) {
    Document doc;
    doc.page.width = 8391;
    doc.page.height = 5953;
    doc.dataFile = "/srv/p.csv";
    TextObject name;
    name.caption = "{상품명}";
    name.left = 100;
    const ObjectId nameId = doc.add(name);
    ShapeObject frame;
    frame.width = 500;
    const ObjectId frameId = doc.add(frame);
    TextObject side;
    side.vertical = true;
    side.caption = verticalCaption("{상품명} 특가");
    ASSERT_TRUE(side.caption.contains("\r\n")); // the field is spread over lines
    const ObjectId sideId = doc.add(side);
    TextObject odd;
    odd.caption = "{재고}";
    doc.add(odd);

    QStringList unknown;
    // Row 1 is the "배" row.
    const Document m = mergedDocument(doc, products(), 1, &unknown);
    // The same count and order of ids shows that every object is kept, including the one with the
    // unknown field.
    ASSERT_EQ(m.count(), doc.count());
    for (int i = 0; i < doc.count(); ++i)
        EXPECT_EQ(m.at(i).id, doc.at(i).id);
    EXPECT_EQ(m.find(nameId)->as<TextObject>()->caption, "배");
    EXPECT_EQ(m.find(nameId)->as<TextObject>()->left, 100);
    EXPECT_EQ(*m.find(frameId)->as<ShapeObject>(), frame);
    EXPECT_EQ(m.find(sideId)->as<TextObject>()->caption, verticalCaption("배 특가"));
    EXPECT_EQ(unknown, QStringList{"재고"});
    EXPECT_EQ(m.page, doc.page);
    EXPECT_EQ(m.dataFile, doc.dataFile);
    // The original is untouched.
    EXPECT_EQ(doc.find(nameId)->as<TextObject>()->caption, "{상품명}");
}
