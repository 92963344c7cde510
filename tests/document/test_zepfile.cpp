/*
 * Tests how .zep documents are read and written. A document is CP949 text, or UTF-8 after a
 * byte-order mark, in CR LF lines: a picLayer page block, then one BEGIN…END block per object,
 * numbered per kind. Documents are built with text(), shape() and goldenDocument(), written with
 * serializeDocument or WriteDocument, and read back with parseDocument or ReadDocument. all<T> and
 * first<T> pick out the objects of one kind in stacking order. Covered: number formats, the golden
 * file byte for byte, round trips, values that carry over between blocks, stored forms of picture
 * and data-file paths, and how damaged, oversized or non-document input is reported.
 */
#include "base/Numbers.h"
#include "model/Cp949.h"
#include "model/Page.h"
#include "model/TextLayout.h"
#include "model/ZepFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zep;

namespace {

// The program folder. Picture paths below it are stored relative to it.
const QString kApp = QStringLiteral("/opt/zep");
const QString kCrLf = QStringLiteral("\r\n");

// A complete page block. Tests swap single entries by index: 2 MarginTop, 6 Width, 7 Height, 8
// Landscape.
const QStringList kPage = {"BEGIN picLayer",        "      Picture=",
                           "      MarginTop=500",   "      MarginBottom=500",
                           "      MarginLeft=500",  "      MarginRight=500",
                           "      Width=11907",     "      Height=16839.9",
                           "      Landscape=False", "END"};

// An encoding failure is recorded, and whatever was encoded is still returned.
QByteArray cp949(const QString& s) {
    QByteArray b;
    EXPECT_TRUE(encodeCp949(s, &b)) << s.toStdString();
    return b;
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every line ends in CR LF, the last one too.
QByteArray fileOf(const QStringList& lines) {
    return cp949(lines.join(kCrLf) + kCrLf);
}

Document parsed(const QByteArray& bytes, ReadReport* report = nullptr) {
    Document d;
    EXPECT_TRUE(parseDocument(d, kApp, bytes, report));
    return d;
}

// Prepends the page block so a test lists only its object blocks.
Document parsed(const QStringList& lines, ReadReport* report = nullptr) {
    return parsed(fileOf(kPage + lines), report);
}

// Splits on CR LF. The trailing CR LF leaves an empty last element.
QStringList writtenLines(const Document& d) {
    const QByteArray bytes = serializeDocument(d, kApp);
    return decodeCp949(bytes).split(kCrLf);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

TextObject text(const QString& caption, const QString& font, double size, double left, double top) {
    TextObject t;
    t.caption = caption;
    t.fontName = font;
    t.fontSize = size;
    t.left = left;
    t.top = top;
    return t;
}

ShapeObject shape(double l, double t, double w, double h, int borderWidth = 1) {
    ShapeObject s;
    s.left = l, s.top = t, s.width = w, s.height = h;
    s.borderWidth = borderWidth;
    return s;
}

// The objects of a kind, in stacking order.
template <typename T> std::vector<T> all(const Document& d) {
    std::vector<T> out;
    for (const Object& o : d.objects())
        if (const T* x = o.as<T>()) out.push_back(*x);
    return out;
}

// Records a failure and returns a default T when none exists, so the test goes on instead of
// reading past the end.
template <typename T> T first(const Document& d) {
    const std::vector<T> v = all<T>(d);
    EXPECT_FALSE(v.empty());
    return v.empty() ? T{} : v.front();
}

// The document tests/data/zep/golden.zep was written by hand from.
Document goldenDocument() {
    // Must serialise to tests/data/zep/golden.zep byte for byte. Any change here changes the
    // golden comparison. The margins of 737.1f are written in single form and read back as 737.
    Document d;
    ApplyPageSize(d.page, 210, 297);
    d.page.marginTop = d.page.marginBottom = d.page.marginLeft = d.page.marginRight = 737.1f;
    d.background.path = kApp + "/이미지/sky.jpg";
    d.background.picture = Picture::placeholder(d.background.path);

    TextObject sale = text("SALE", "굴림체", 72, 1500, 2000);
    sale.bold = true;
    sale.colour = 255;
    d.add(sale);

    PictureObject logo;
    logo.path = "/srv/그림/로고.bmp";
    logo.picture = Picture::placeholder(logo.path);
    logo.left = logo.top = 1000;
    logo.width = 1333.33333333333;
    logo.height = 666.666666666667;
    d.add(logo);

    // A negative left and a half-twip height exercise the signed and fractional number forms.
    ShapeObject s = shape(-250, 0, 4000, 0.5, 3);
    s.borderStyle = 2, s.borderColour = 0xFF0000, s.backStyle = 1, s.backColour = 0x00FF00;
    s.shape = ShapeRoundedRectangle;
    d.add(s);

    LineObject l;
    l.borderWidth = 2;
    l.x1 = 0, l.y1 = 100, l.x2 = 10000, l.y2 = 100;
    d.add(l);

    TextObject spring = text("봄\r\n세일", "궁서", 10, 0, 0);
    spring.italic = spring.underline = true;
    d.add(spring);

    TextObject vertical = text("세\r\n로", "굴림체", 36, 12000, 800);
    vertical.vertical = true;
    vertical.colour = 0x808080;
    d.add(vertical);
    return d;
}

} // namespace

TEST(ZepNumbers, FormatsAtTheirLimitsAndReadsBack) {
    struct Case {
        double value;
        const char* single;
        const char* dbl;
    };
    const float fmax = std::numeric_limits<float>::max();
    // Single form keeps 7 significant digits, double form 15, switching to E notation beyond them.
    // That is why 1e7 is "1E+07" as a single but "10000000" as a double, and 1e15 needs E in both.
    const Case cases[] = {
        {0.5, "0.5", "0.5"},
        {737.1f, "737.1", "737.099975585938"},
        {11907, "11907", "11907"},
        {16839.9f, "16839.9", "16839.900390625"},
        {-0.25, "-0.25", "-0.25"},
        {4000.0 / 3, "1333.333", "1333.33333333333"},
        {1e20, "1E+20", "1E+20"},
        {1e-7, "1E-07", "1E-07"},
        {1e7, "1E+07", "10000000"},
        {1e15, "1E+15", "1E+15"},
        {0.0001, "0.0001", "0.0001"},
        {-0.0, "0", "0"},
        {fmax, "3.402823E+38", "3.40282346638529E+38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbl);
        EXPECT_EQ(formatSingle(float(c.value)), QLatin1String(c.single));
        EXPECT_EQ(formatDouble(c.value), QLatin1String(c.dbl));
        // A single must read back to the same float. A double may be off by 1e-14 of its size,
        // which is what 15 digits allow, and zero must be exact.
        EXPECT_FLOAT_EQ(float(leadingNumber(formatSingle(float(c.value)))), float(c.value));
        EXPECT_NEAR(leadingNumber(formatDouble(c.value)), c.value, std::fabs(c.value) * 1e-14);
    }
}

TEST(ZepNumbers, ObjectValuesAreWrittenShortestAndReadBackExactly) {
    struct Case {
        double value;
        const char* text;
    };
    // Whatever 15 digits hold keeps the form the program always wrote
    // (100000, not 1E+05); the rest take the digits that make them exact.
    const Case cases[] = {
        {1333.3, "1333.3"},
        {2067, "2067"},
        {0.1, "0.1"},
        {1e-7, "1E-07"},
        {123456789.123, "123456789.123"},
        {-0.0, "0"},
        {-250, "-250"},
        {100000, "100000"},
        {0.0001, "0.0001"},
        {1e15, "1E+15"},
        {0.1 + 0.2, "0.30000000000000004"},
        {4000.0 / 3, "1333.3333333333333"},
        {1333.3f, "1333.300048828125"}, // a value once held as a float stays that value
        {3.40282346638529e38, "3.40282346638529E+38"},
    };
    // Each value is written into a shape, a line and a text, then checked by key, read back
    // exactly, and written again to the same bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatShortest(c.value), QLatin1String(c.text));
        Document d;
        d.add(shape(c.value, c.value, c.value, c.value));
        LineObject l;
        l.x1 = l.y1 = l.x2 = l.y2 = c.value;
        d.add(l);
        TextObject t = text("a", "굴림체", 12, c.value, c.value);
        d.add(t);
        const QStringList lines = writtenLines(d);
        // Left, Top, Width and Height come from the shape, X1 and Y2 from the line.
        for (const char* key : {"Left", "Top", "Width", "Height", "X1", "Y2"})
            EXPECT_TRUE(lines.contains(QStringLiteral("      %1=%2").arg(key, c.text))) << key;

        const Document back = parsed(serializeDocument(d, kApp));
        const ShapeObject s = first<ShapeObject>(back);
        const LineObject bl = first<LineObject>(back);
        const TextObject bt = first<TextObject>(back);
        for (double v : {s.left, s.top, s.width, s.height, bl.x1, bl.y2, bt.left, bt.top})
            EXPECT_EQ(v, c.value);
        EXPECT_EQ(serializeDocument(back, kApp), serializeDocument(d, kApp));
    }
}

TEST(ZepNumbers, ValuesBeyondFloatRangeKeepThePreviousValue) {
    // Up to the largest float's own 15-digit form a value is taken as written;
    // past the float range the variable keeps what was read before.
    const Document d =
        parsed({"BEGIN shp그리기(1)", "      Left=3.40282346638529E+38",
                "      Top=-3.40282346638529E+38", "      Width=7", "END", "BEGIN shp그리기(2)",
                "      Left=3.5E+38", "      Width=-1E+39", "END"});
    const std::vector<ShapeObject> s = all<ShapeObject>(d);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].left, 3.40282346638529e38);
    EXPECT_EQ(s[0].top, -3.40282346638529e38);
    // 3.5E+38 and -1E+39 lie beyond a float, so shape 2 keeps the Left and Width read in shape 1.
    EXPECT_EQ(s[1].left, 3.40282346638529e38);
    EXPECT_EQ(s[1].width, 7);
}

TEST(ZepFile, WritesTheGoldenFileByteForByte) {
    const QByteArray golden = readFile(test::dataPath("zep/golden.zep"));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(serializeDocument(goldenDocument(), kApp), golden);
}

TEST(ZepFile, ReadsTheGoldenFile) {
    ReadReport report;
    const Document d = parsed(readFile(test::dataPath("zep/golden.zep")), &report);
    // Whole twips: 737.1 is read as 737.
    EXPECT_EQ(d.page.marginTop, 737); // margins are whole twips once read
    EXPECT_EQ(d.page.width, 11907.0f);
    EXPECT_EQ(d.page.height, 16839.9f);
    EXPECT_FALSE(d.page.landscape);
    EXPECT_EQ(d.background.path, kApp + "/이미지/sky.jpg");
    EXPECT_TRUE(d.background.picture.isPlaceholder());
    // One entry per missing path, in the order met: the background first, then the logo.
    EXPECT_EQ(report.missingPictures,
              QStringList({kApp + "/이미지/sky.jpg", QStringLiteral("/srv/그림/로고.bmp")}));

    // Stacking order is file order.
    std::vector<ObjectKind> kinds;
    for (const Object& o : d.objects())
        kinds.push_back(o.kind());
    EXPECT_EQ(kinds,
              (std::vector<ObjectKind>{ObjectKind::Text, ObjectKind::Picture, ObjectKind::Shape,
                                       ObjectKind::Line, ObjectKind::Text, ObjectKind::Text}));
    // Every object has its own id.
    EXPECT_NE(d.at(0).id, 0u);
    // A nonzero id shows the reader assigned one, and first and last differ.
    EXPECT_NE(d.at(0).id, d.at(5).id);

    const std::vector<TextObject> texts = all<TextObject>(d);
    ASSERT_EQ(texts.size(), 3u);
    TextObject sale = text("SALE", "굴림체", 72, 1500, 2000);
    sale.bold = true;
    sale.colour = 255;
    EXPECT_EQ(texts[0], sale);
    // A positive layout width shows the read font name and size are usable.
    EXPECT_GT(textBoxSize(texts[0]).width(), 0);

    const PictureObject logo = first<PictureObject>(d);
    EXPECT_TRUE(logo.picture.isPlaceholder());
    EXPECT_EQ(logo.path, "/srv/그림/로고.bmp");
    EXPECT_EQ(logo.width, 1333.33333333333); // as written, no float in between
    EXPECT_EQ(logo.height, 666.666666666667);

    const ShapeObject s = first<ShapeObject>(d);
    EXPECT_EQ(s.borderColour, 0xFF0000);
    EXPECT_EQ(s.backColour, 0x00FF00);
    EXPECT_EQ(s.borderWidth, 3);
    EXPECT_EQ(s.shape, ShapeRoundedRectangle);
    EXPECT_EQ(s.left, -250);
    EXPECT_EQ(s.height, 0.5);

    const LineObject l = first<LineObject>(d);
    EXPECT_EQ(l.x2, 10000);
    EXPECT_EQ(l.borderWidth, 2);

    EXPECT_EQ(texts[1].caption, "봄\r\n세일");
    EXPECT_TRUE(texts[1].italic && texts[1].underline);
    EXPECT_TRUE(texts[2].vertical);
    EXPECT_EQ(texts[2].caption, "세\r\n로");
    EXPECT_EQ(texts[2].colour, 0x808080);
    EXPECT_EQ(texts[2].fontSize, 36);
}

TEST(ZepFile, ReadingAndWritingAgainGivesTheSameBytes) {
    // Only the margins change, read as whole twips; every object value is
    // written back as it was read.
    const QByteArray golden = readFile(test::dataPath("zep/golden.zep"));
    QByteArray expected = golden;
    // The only difference from the golden file is the margins, read as whole twips.
    expected.replace("=737.1\r\n", "=737\r\n");
    const QByteArray once = serializeDocument(parsed(golden), kApp);
    EXPECT_EQ(once, expected);
    // The first rewrite is a fixed point: writing it again changes nothing.
    EXPECT_EQ(serializeDocument(parsed(once), kApp), once);
}

TEST(ZepFile, BlocksAreNumberedPerKindInWritingOrder) {
    Document d;
    d.add(shape(0, 0, 1, 1));
    d.add(text("a", "굴림체", 12, 0, 0));
    d.add(shape(0, 0, 1, 1));
    d.add(LineObject{});
    const ObjectId gone = d.add(PictureObject{});
    d.add(text("b", "굴림체", 12, 0, 0));
    // Numbering restarts per kind and counts in writing order. With the picture taken out there is
    // no img block, and nothing is numbered past a gap.
    d.take(gone); // no gap where an object was
    QStringList heads;
    for (const QString& l : writtenLines(d))
        if (l.startsWith("BEGIN ")) heads << l;
    EXPECT_EQ(heads,
              QStringList({"BEGIN picLayer", "BEGIN shp그리기(1)", "BEGIN txt그리기(1)",
                           "BEGIN shp그리기(2)", "BEGIN lin그리기(1)", "BEGIN txt그리기(2)"}));
}

TEST(ZepFile, WholeNumberFieldsRoundHalvesToEvenAndIgnoreWhatDoesNotFit) {
    struct Case {
        const char* text;
        int margin;
    };
    // A value the 16-bit variable cannot hold leaves the one read before: 0.
    const Case cases[] = {{"850.5", 850},     {"851.5", 852}, {"-0.5", 0},  {"32767", 32767},
                          {"-32768", -32768}, {"32767.5", 0}, {"1e300", 0}, {"nan", 0},
                          {"12abc", 12},      {"abc", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QStringList page = kPage;
        page[2] = QStringLiteral("      MarginTop=") + c.text;
        Document d;
        parseDocument(d, kApp, fileOf(page));
        EXPECT_EQ(d.page.marginTop, c.margin);
    }

    Document d;
    d.page.marginTop = 850.5f;
    // Writing keeps the float margin as it is, half included. Rounding applies only when reading.
    EXPECT_TRUE(writtenLines(d).contains("      MarginTop=850.5"));

    const Document t = parsed({"BEGIN txt그리기(1)", "      Text=a", "      FontName=굴림체",
                               "      FontSize=10.6", "      AutoSize=True", "END"});
    // 10.6 rounds to 11: font sizes are whole numbers once read.
    EXPECT_EQ(first<TextObject>(t).fontSize, 11);
}

TEST(ZepFile, NumbersNoVariableHoldsKeepThePreviousValue) {
    ReadReport report;
    Document d;
    ASSERT_TRUE(ReadDocument(d, kApp, test::dataPath("zep/out-of-range.zep"), nullptr, &report));
    const std::vector<ShapeObject> shapes = all<ShapeObject>(d);
    ASSERT_EQ(shapes.size(), 2u);
    const ShapeObject& s = shapes[1];
    EXPECT_EQ(s.borderColour, 255);
    EXPECT_EQ(s.borderWidth, 2);
    EXPECT_EQ(s.left, 100);
    EXPECT_EQ(s.top, 200);
    EXPECT_EQ(s.width, 300); // 1e39 is beyond a float
    EXPECT_EQ(s.height, 0);  // "nan" has no number: 0
    EXPECT_EQ(s.shape, 3);
    const TextObject t = first<TextObject>(d);
    EXPECT_EQ(t.colour, 255);
    EXPECT_EQ(t.fontSize, 0);
    EXPECT_EQ(t.left, 0);
    EXPECT_EQ(t.top, 0);
}

TEST(ZepFile, MultiLineCaptionsContinueOnTheFollowingLines) {
    Document d;
    d.add(text("A\r\nB", "굴림체", 12, 0, 0));
    const QStringList lines = writtenLines(d);
    // The first caption line follows "Text=", and each further line stands alone on the next file
    // line.
    const qsizetype at = lines.indexOf("      Text=A");
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines[at + 1], "B");
    EXPECT_EQ(first<TextObject>(parsed(serializeDocument(d, kApp))).caption, "A\r\nB");

    // A lone LF or CR would break the CR LF rule of the file: it is written as CR LF.
    Document lone;
    lone.add(text("A\nB\rC", "굴림체", 12, 0, 0));
    // Each lone CR and lone LF becomes a CR LF pair.
    EXPECT_EQ(first<TextObject>(parsed(serializeDocument(lone, kApp))).caption, "A\r\nB\r\nC");

    // The first line is trimmed; the others stay as they are, empty ones too.
    const Document t = parsed({"BEGIN txt그리기(1)", "      Text=  A  ", "  B  ", "", "\tC",
                               "      FontName=굴림체", "      AutoSize=True", "END"});
    // Only the first line is trimmed, where "Text=" and its blanks are stripped. Continuation
    // lines, the empty one included, keep every character.
    EXPECT_EQ(first<TextObject>(t).caption, "A\r\n  B  \r\n\r\n\tC");
}

TEST(ZepFile, VerticalTextIsReadOneCharacterALine) {
    // Blanks off both ends, line breaks dropped; written back as it is held.
    const Document d =
        parsed({"BEGIN txt그리기(1)", "      Text= 가나", "다 ", "      FontName=굴림체",
                "      FontSize=20", "      AutoSize=False", "END"});
    const TextObject t = first<TextObject>(d);
    // AutoSize=False marks a text as vertical, and it is written back that way.
    EXPECT_TRUE(t.vertical);
    // " 가나" and "다 " are trimmed and joined, then split one character a line.
    EXPECT_EQ(t.caption, "가\r\n나\r\n다");
    const QStringList lines = writtenLines(d);
    const qsizetype at = lines.indexOf("      Text=가");
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.mid(at + 1, 2), QStringList({"나", "다"}));
    EXPECT_TRUE(lines.contains("      AutoSize=False"));
}

TEST(ZepFile, CaptionLinesThatLookLikeFileSyntax) {
    // The format has no escapes: some caption lines are read as file syntax.
    struct Case {
        const char* line;
        int texts;
        const char* caption;
    };
    const Case cases[] = {
        {"END", 1, "A"},            // ends the block early
        {"  END", 1, "A"},          // so does END within the first five characters
        {"BEGIN", 0, nullptr},      // opens a nameless block: the text is lost
        {"      x=y", 1, "A\r\nB"}, // read as a key and ignored
        {"   ENDE", 1, "A\r\n   ENDE\r\nB"},
        {"ENDING", 1, "A\r\nENDING\r\nB"},
        {"      no key", 1, "A\r\n      no key\r\nB"},
        {"x=y", 1, "A\r\nx=y\r\nB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Document d;
        // The odd line sits between A and B. Each case records how many texts survive and what
        // caption comes back.
        d.add(text(QStringLiteral("A\r\n") + c.line + QStringLiteral("\r\nB"), "굴림체", 12, 0, 0));
        const Document back = parsed(serializeDocument(d, kApp));
        ASSERT_EQ(back.count(ObjectKind::Text), c.texts);
        if (c.caption) {
            EXPECT_EQ(first<TextObject>(back).caption, QString::fromUtf8(c.caption));
        }
    }
}

TEST(ZepFile, ReadingVariablesCarryOverFromBlockToBlock) {
    // BorderColor is missing from the shape: it takes the text's ForeColor,
    // the one colour variable both keys share. Keys are read in any case;
    // the numbers in the headings mean nothing.
    const Document d = parsed({"BEGIN txt그리기(5)", "      Text=a", "      FontName=굴림체",
                               "      ForeColor=255", "      AutoSize=True", "      leFT=40", "END",
                               "BEGIN shp그리기(9)", "      BackColor=7", "END",
                               "BEGIN shp그리기(9)", "      WIDTH=30", "END"});
    ASSERT_EQ(d.count(), 3);
    EXPECT_EQ(first<TextObject>(d).left, 40);
    const std::vector<ShapeObject> s = all<ShapeObject>(d);
    ASSERT_EQ(s.size(), 2u);
    // The shape has no BorderColor and no Left, so it keeps the text's ForeColor 255 and Left 40.
    EXPECT_EQ(s[0].borderColour, 255);
    EXPECT_EQ(s[0].left, 40);
    // Shape 2 carries BackColor 7 over from shape 1, and "WIDTH" is read despite its case.
    EXPECT_EQ(s[1].backColour, 7);
    EXPECT_EQ(s[1].width, 30);
    EXPECT_EQ(d.at(0).kind(), ObjectKind::Text);
}

TEST(ZepFile, FlagsAreTrueOnlyWhenSpelledTrue) {
    // Other spellings, padding, another case or "1", all read as False.
    for (const char* value : {"true", "TRUE", " True", "1", "True "}) {
        SCOPED_TRACE(value);
        QStringList page = kPage;
        page[8] = QStringLiteral("      Landscape=") + value;
        Document d;
        parseDocument(d, kApp, fileOf(page));
        EXPECT_FALSE(d.page.landscape);
    }
}

TEST(ZepFile, APageOnlyFile) {
    QStringList page = kPage;
    page[6] = "      Width=16839.9";
    page[7] = "      Height=11907";
    page[8] = "      Landscape=True";
    Document d;
    d.add(shape(0, 0, 1, 1));
    // Parsing first clears what the document held: its shape is gone afterwards.
    ASSERT_TRUE(parseDocument(d, kApp, fileOf(page)));
    EXPECT_TRUE(d.isEmpty());
    EXPECT_EQ(d.page.width, 16839.9f);
    EXPECT_EQ(d.page.height, 11907.0f);
    EXPECT_TRUE(d.page.landscape);
    EXPECT_EQ(d.page.marginLeft, 500);
    // An empty Picture= gives no background at all, not a placeholder.
    EXPECT_TRUE(d.background.path.isEmpty());
    EXPECT_TRUE(d.background.picture.isNull());
}

TEST(ZepFile, PicturePathsBelowTheProgramFolderAreStoredInWindowsForm) {
    struct Case {
        const char* path;
        const char* stored;
    };
    // Only paths under the folder followed by a separator become relative, matched
    // case-sensitively. A name containing a backslash stays absolute, since reading its relative
    // form would turn the backslash into a folder separator.
    const Case cases[] = {
        {"/opt/zep/이미지/sky.jpg", "\\이미지\\sky.jpg"},
        {"/opt/zep/a.bmp", "\\a.bmp"},
        {"/opt/zep2/a.bmp", "/opt/zep2/a.bmp"},               // not inside the folder
        {"/opt/ZEP/a.bmp", "/opt/ZEP/a.bmp"},                 // case counts
        {"/opt/zep/odd\\name.bmp", "/opt/zep/odd\\name.bmp"}, // would read back elsewhere
        {"/srv/sky.jpg", "/srv/sky.jpg"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(relativePicturePath(QString::fromUtf8(c.path), kApp),
                  QString::fromUtf8(c.stored));
        EXPECT_EQ(resolvePicturePath(QString::fromUtf8(c.stored), kApp), QString::fromUtf8(c.path));
    }
    // A trailing slash on the program folder makes no difference.
    EXPECT_EQ(relativePicturePath("/opt/zep/a.bmp", "/opt/zep/"), "\\a.bmp");
    // Paths from the Windows program that are not relative stay as they are.
    EXPECT_EQ(resolvePicturePath("C:\\zep\\a.bmp", kApp), "C:\\zep\\a.bmp");
}

TEST(ZepFile, TheDataFileIsKeptRelativeToTheDocumentBelowItsFolder) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString zep = tmp.filePath("카드/sign.zep");
    ASSERT_TRUE(QDir(tmp.path()).mkpath("카드/자료"));
    const struct {
        // Below the document's folder the path is stored relative with forward slashes. Anywhere
        // else, even in a neighbouring folder, it is stored in full.
        QString dataFile, stored;
    } cases[] = {
        {tmp.filePath("카드/자료/가격.csv"), "자료/가격.csv"},
        {tmp.filePath("카드/p.csv"), "p.csv"},
        {tmp.filePath("other/p.csv"), tmp.filePath("other/p.csv")}, // beside, not below
        {"/srv/가격/p.csv", "/srv/가격/p.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataFile.toStdString());
        Document d = goldenDocument();
        d.dataFile = c.dataFile;
        QString error;
        ASSERT_TRUE(WriteDocument(d, kApp, zep, &error)) << error.toStdString();
        const QStringList lines = decodeCp949(readFile(zep)).split(kCrLf);
        const qsizetype at = lines.indexOf("      Landscape=False");
        ASSERT_GE(at, 0);
        // DataFile follows right after Landscape in the page block.
        EXPECT_EQ(lines[at + 1], "      DataFile=" + c.stored);
        Document back;
        ASSERT_TRUE(ReadDocument(back, kApp, zep, &error)) << error.toStdString();
        EXPECT_EQ(back.dataFile, c.dataFile);
        // Without a place (a recovery copy) the full path is written.
        EXPECT_TRUE(decodeCp949(serializeDocument(d, kApp)).contains("DataFile=" + c.dataFile));
    }

    // Written on Windows, with backslashes, and any case of the key.
    writeFile(zep, fileOf(QStringList(kPage.begin(), kPage.end() - 1) +
                          QStringList{"      datafile=자료\\가격.csv", "END"}));
    Document win;
    QString error;
    ASSERT_TRUE(ReadDocument(win, kApp, zep, &error)) << error.toStdString();
    EXPECT_EQ(win.dataFile, tmp.filePath("카드/자료/가격.csv"));

    // No data file, no key: the bytes stay those the program always wrote.
    Document plain = goldenDocument();
    // With no data file the key is omitted, so the bytes still equal the golden file.
    EXPECT_FALSE(serializeDocument(plain, kApp, zep).contains("DataFile"));
    EXPECT_EQ(serializeDocument(plain, kApp, zep), readFile(test::dataPath("zep/golden.zep")));
    plain.dataFile = "x.csv";
    // clear() resets the data file too.
    plain.clear();
    EXPECT_TRUE(plain.dataFile.isEmpty());
}

TEST(ZepFile, MissingPicturesAreKeptAndReportedOnce) {
    QTemporaryDir app;
    ASSERT_TRUE(app.isValid());
    ASSERT_TRUE(QDir(app.path()).mkpath("이미지"));
    QImage img(4, 2, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(app.path() + "/이미지/real.png"));

    const QByteArray bytes = cp949(QStringList({"BEGIN picLayer",
                                                "      Picture=\\이미지\\gone.jpg",
                                                "      Width=11907",
                                                "      Height=16839.9",
                                                "      Landscape=False",
                                                "END",
                                                "BEGIN img그리기(1)",
                                                "      Picture=\\이미지\\real.png",
                                                "      Left=10",
                                                "      Top=20",
                                                "      Width=30",
                                                "      Height=40",
                                                "END",
                                                "BEGIN img그리기(2)",
                                                "      Picture=\\이미지\\gone.jpg",
                                                "      Left=50",
                                                "      Top=60",
                                                "      Width=70",
                                                "      Height=80",
                                                "END",
                                                ""})
                                       .join(kCrLf));
    ReadReport report;
    Document d;
    ASSERT_TRUE(parseDocument(d, app.path(), bytes, &report));
    const QString gone = app.path() + "/이미지/gone.jpg";
    // gone.jpg is named twice, as background and as picture 2, yet reported once.
    EXPECT_EQ(report.missingPictures, QStringList{gone});
    EXPECT_TRUE(d.background.picture.isPlaceholder());
    EXPECT_EQ(d.background.path, gone);
    const std::vector<PictureObject> p = all<PictureObject>(d);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_FALSE(p[0].picture.isNull());
    EXPECT_FALSE(p[0].picture.isPlaceholder());
    EXPECT_TRUE(p[1].picture.isPlaceholder());
    EXPECT_EQ(p[1].picture.path(), gone);
    EXPECT_EQ(p[1].path, gone);
    // Geometry is kept for the missing picture, not just its path.
    EXPECT_EQ(p[1].width, 70);

    // Saved back, the missing file keeps its path and geometry.
    const QStringList lines = decodeCp949(serializeDocument(d, app.path())).split(kCrLf);
    const QStringList block = lines.mid(lines.indexOf("BEGIN img그리기(2)"), 7);
    EXPECT_EQ(block, QStringList({"BEGIN img그리기(2)", "      Picture=\\이미지\\gone.jpg",
                                  "      Left=50", "      Top=60", "      Width=70",
                                  "      Height=80", "END"}));
    EXPECT_EQ(lines[1], "      Picture=\\이미지\\gone.jpg");
}

TEST(ZepFile, CharactersCp949LacksMakeAUtf8File) {
    Document d;
    d.add(text("가게 😀 ę", "굴림체", 12, 0, 0));
    const QByteArray bytes = serializeDocument(d, kApp);
    // Two characters lack CP949 forms, so the whole file is written as UTF-8 after a byte-order
    // mark, headings included.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains(QStringLiteral("Text=가게 😀 ę\r\n").toUtf8()));
    EXPECT_TRUE(bytes.contains(QStringLiteral("BEGIN txt그리기(1)\r\n").toUtf8()));
    const Document back = parsed(bytes);
    ASSERT_EQ(back.count(ObjectKind::Text), 1);
    EXPECT_EQ(first<TextObject>(back).caption, "가게 😀 ę");
    // Reading the UTF-8 file and writing it again gives the same bytes.
    EXPECT_EQ(serializeDocument(back, kApp), bytes);
}

TEST(ZepFile, BadBytesAreReplacedNotFatal) {
    ReadReport report;
    Document d;
    ASSERT_TRUE(ReadDocument(d, kApp, test::dataPath("zep/invalid-cp949.zep"), nullptr, &report));
    ASSERT_EQ(d.count(ObjectKind::Text), 1);
    // Each byte CP949 cannot decode becomes U+FFFD while the rest of the text stays.
    EXPECT_EQ(first<TextObject>(d).caption, "A\uFFFDB\uFFFD C\uFFFD");
    // A loss, with its line: such a document opens untitled.
    ASSERT_EQ(report.losses.size(), 1);
    EXPECT_TRUE(report.losses[0].contains("번째 줄")) << report.losses[0].toStdString();

    // Invalid UTF-8 after a byte-order mark likewise.
    report = {};
    const Document u = parsed(QByteArray("\xEF\xBB\xBF") + fileOf(kPage) +
                                  "BEGIN shp\xea\xb7\xb8\xeb\xa6\xac\xea\xb8\xb0(1)\r\n"
                                  "      Left=5\xc3\r\nEND\r\n",
                              &report);
    EXPECT_EQ(u.count(ObjectKind::Shape), 1);
    EXPECT_EQ(first<ShapeObject>(u).left, 5);
    ASSERT_EQ(report.losses.size(), 1);
    EXPECT_TRUE(report.losses[0].startsWith("12번째 줄")) << report.losses[0].toStdString();
}

TEST(ZepFile, SavingReplacesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/a.zep";
    writeFile(path, "old");
    const Document d = goldenDocument();
    std::vector<double> currents;
    const ProgressFn progress = [&](const QString& caption, double total, double current) {
        EXPECT_EQ(caption, "ZEP파일 저장...");
        // Seven steps, one more than the golden document's six objects, reported in order from 1.
        EXPECT_EQ(total, 7);
        currents.push_back(current);
    };
    QString error;
    ASSERT_TRUE(WriteDocument(d, kApp, path, &error, progress)) << error.toStdString();
    EXPECT_EQ(readFile(path), readFile(test::dataPath("zep/golden.zep")));
    EXPECT_EQ(currents, std::vector<double>({1, 2, 3, 4, 5, 6, 7}));
    // Only the saved file remains, with no temporary beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.zep"});
}

TEST(ZepFile, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const Document d = goldenDocument();

    // A folder where the file should go, and a file where its folder should be.
    ASSERT_TRUE(QDir(dir.path()).mkdir("a.zep"));
    // A plain file standing where the folder for a.zep would have to be.
    writeFile(dir.path() + "/plain", "x");
    for (const QString& path : {dir.path() + "/a.zep", dir.path() + "/plain/a.zep"}) {
        SCOPED_TRACE(path.toStdString());
        QString error;
        EXPECT_FALSE(WriteDocument(d, kApp, path, &error));
        EXPECT_TRUE(error.startsWith("'a.zep' 파일을 저장할 수 없습니다: ")) << error.toStdString();
    }
    EXPECT_TRUE(QFileInfo(dir.path() + "/a.zep").isDir());
    EXPECT_EQ(readFile(dir.path() + "/plain"), "x");

    // The disk filling up half way (a file size limit here, which binds root too).
    const QString old = dir.path() + "/old.zep";
    writeFile(old, "old contents");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so that exceeding the limit makes the write fail instead of killing the
    // process.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 100 bytes is far less than the golden document, so the write fails partway.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool ok = WriteDocument(d, kApp, old, &error);
    // The limit and the handler are restored before any check, so a failed expectation cannot
    // leave them in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.startsWith("'old.zep' 파일을 저장할 수 없습니다: ")) << error.toStdString();
    EXPECT_EQ(readFile(old), "old contents");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"old.zep", "plain"}));
}

TEST(ZepFile, FilesThatCannotBeReadEndEmpty) {
    QTemporaryDir dir;
    const QString big = dir.path() + "/big.zep";
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // kMaxZepFileSize + 1 is one byte over the read limit. Resizing makes a sparse file, so it
        // costs no disk.
        ASSERT_TRUE(f.resize(kMaxZepFileSize + 1)); // sparse: costs no disk
    }
    const QString fifo = dir.path() + "/pipe.zep";
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0); // would block if opened
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.zep"));

    struct Case {
        QString path, name;
    };
    const Case cases[] = {{dir.path() + "/none.zep", "'none.zep'"},
                          {dir.path() + "/folder.zep", "'folder.zep'"},
                          {fifo, "'pipe.zep'"},
                          {big, "'big.zep'"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Document d = goldenDocument();
        QString error;
        // Each document starts as the golden one and must end empty with a default page: a failed
        // read clears before returning.
        EXPECT_FALSE(ReadDocument(d, kApp, c.path, &error));
        EXPECT_TRUE(error.startsWith(c.name + " 파일을 열 수 없습니다: ")) << error.toStdString();
        EXPECT_TRUE(d.isEmpty());
        EXPECT_TRUE(d.background.isEmpty());
        EXPECT_EQ(d.page, PageSetup{});
    }
    QString error;
    Document d;
    // The oversized file is refused for its size, not for its content.
    ReadDocument(d, kApp, big, &error);
    EXPECT_TRUE(error.contains("너무 큽니다"));
}

// What the writer writes reads back to the same document: the second
// writing gives the same bytes (cases the fuzzer found).
TEST(ZepFile, WrittenDocumentsReadBackTheSame) {
    const QByteArray cases[] = {
        // A vertical text whose last character is a blank before a line break.
        fileOf(kPage) +
            cp949("BEGIN txt그리기(1)\r\n      Text=ab \r\n \r\n      AutoSize=False\r\nEND\r\n"),
        // A lone carriage return before what reads as a key.
        fileOf(kPage) + cp949("BEGIN txt그리기(1)\r\n      Text=x\r      FontName=y\r\nEND\r\n"),
        // A lone carriage return inside a text line.
        fileOf(kPage) + cp949("BEGIN txt그리기(1)\r\n      Text=a\rb\r\r\nc\r\nEND\r\n"),
    };
    for (const QByteArray& bytes : cases) {
        ReadReport report;
        const QByteArray once = serializeDocument(parsed(bytes, &report), kApp);
        const QByteArray twice = serializeDocument(parsed(once, &report), kApp);
        // Compared as std::string so a failure prints the two texts.
        EXPECT_EQ(QString::fromUtf8(twice).toStdString(), QString::fromUtf8(once).toStdString());
    }
}

TEST(ZepFile, WhatIsNotADocumentIsRefusedAndNothingIsKept) {
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"binary", readBytes(test::dataPath("zep/binary.zep")), "문서 파일이 아닙니다"},
        {"zero bytes in text", fileOf(kPage) + QByteArray("\0\0\0", 3), "글자가 아닌"},
        {"text without a page", "hello\r\nworld\r\n", "BEGIN picLayer"},
        {"empty", "", "BEGIN picLayer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadReport report;
        // The document starts full and must be emptied even though parsing is refused.
        Document d = goldenDocument();
        EXPECT_FALSE(parseDocument(d, kApp, c.bytes, &report));
        EXPECT_TRUE(report.refusal.contains(QString::fromUtf8(c.reason)))
            << report.refusal.toStdString();
        EXPECT_TRUE(d.isEmpty());
    }
    // Through the file: the message names the file and the reason.
    Document d;
    QString error;
    EXPECT_FALSE(ReadDocument(d, kApp, test::dataPath("zep/binary.zep"), &error));
    EXPECT_TRUE(error.startsWith("'binary.zep' 파일을 열 수 없습니다: 문서 파일이 아닙니다"))
        << error.toStdString();
}

TEST(ZepFile, DamagedDocumentsOpenWhatWasReadAndSayWhatWasLostWhere) {
    // BEGIN without END: the next BEGIN takes over; a text block running to the
    // end of the file makes no object. Both are losses, with their lines.
    ReadReport report;
    Document d;
    ASSERT_TRUE(ReadDocument(d, kApp, test::dataPath("zep/unterminated.zep"), nullptr, &report));
    ASSERT_EQ(d.count(), 1);
    EXPECT_EQ(first<ShapeObject>(d).left, 20);
    ASSERT_EQ(report.losses.size(), 2);
    EXPECT_TRUE(report.losses[0].startsWith("11번째 줄")) << report.losses[0].toStdString();
    EXPECT_TRUE(report.losses[1].startsWith("16번째 줄")) << report.losses[1].toStdString();

    // A file cut off in the middle of a block.
    const QByteArray whole = serializeDocument(goldenDocument(), kApp);
    report = {};
    // Cutting at the last END leaves the last text block running to the end of the file. It makes
    // no object and costs one loss.
    const Document cut = parsed(whole.left(whole.lastIndexOf("END")), &report);
    EXPECT_EQ(cut.count(), goldenDocument().count() - 1);
    EXPECT_EQ(report.losses.size(), 1);
    // A whole document has none.
    report = {};
    parsed(whole, &report);
    EXPECT_TRUE(report.losses.isEmpty());
}

TEST(ZepFile, HugeLinesAreReadInReasonableTime) {
    const QByteArray tenMegs(10 * 1024 * 1024, 'x');
    const QByteArray digits(10 * 1024 * 1024, '9');
    // A 10 MiB junk line, a Left of 10 MiB of digits, and a vertical text 10 MiB long.
    const QByteArray bytes = fileOf(kPage) + tenMegs + "\r\n      Left=" + digits + "\r\n" +
                             cp949("BEGIN txt그리기(1)\r\n      Text=") + tenMegs +
                             "\r\n      FontName=" + tenMegs.left(1000) +
                             "\r\n      AutoSize=False\r\nEND\r\n";
    ReadReport report;
    const Document d = parsed(bytes, &report);
    ASSERT_EQ(d.count(ObjectKind::Text), 1);
    const TextObject t = first<TextObject>(d);
    EXPECT_TRUE(t.vertical);
    EXPECT_EQ(t.left, 0); // the digits make a number no float holds
    EXPECT_GT(textBoxSize(t).height(), 0);
    // The caption is cut to 32767 characters, then split one a line: 32767 characters plus 32766
    // CR LF pairs is 32767 + 65532 = 3 × 32767 − 2.
    EXPECT_EQ(t.caption.size(), 3 * 32767 - 2); // cut, then one character a line
    // A single warning is expected, even though the input has three 10 MiB lines.
    EXPECT_EQ(report.warnings.size(), 1);
}

TEST(ZepFile, EveryObjectIsReadWhateverTheirNumber) {
    // Past the 32767 the program once stopped at, nothing is dropped.
    const int n = 32769;
    QByteArray bytes = fileOf(kPage);
    // Every block is headed (1). Heading numbers mean nothing on reading, and writing renumbers
    // them.
    const QByteArray block = cp949("BEGIN shp그리기(1)\r\n      Left=1\r\nEND\r\n");
    for (int i = 0; i < n; ++i)
        bytes += block;
    ReadReport report;
    double last = 0, total = 0;
    Document d;
    parseDocument(d, kApp, bytes, &report, [&](const QString&, double t, double current) {
        total = t;
        last = current;
    });
    EXPECT_EQ(d.count(ObjectKind::Shape), n);
    EXPECT_TRUE(report.warnings.isEmpty());
    EXPECT_GT(total, 0);
    // Progress ends exactly at its total.
    EXPECT_EQ(last, total);
    const QByteArray written = serializeDocument(d, kApp);
    // The last shape is numbered 32769 when written.
    EXPECT_TRUE(written.contains(cp949("BEGIN shp그리기(32769)\r\n")));
}
