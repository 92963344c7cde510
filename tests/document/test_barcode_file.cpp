/*
 * Tests that barcode objects go into the line-based CP949 document file and come back out. They
 * cover the block's key order and per-kind numbering, exact round trips of awkward data, that a
 * reader modelled on the Windows program does not see the barcode blocks, and that damaged blocks
 * are reported. Helpers build barcodes and a fixed page, serialize and decode the file text, and
 * strip barcode blocks. OldReader replays the other program's parsing rules, so its records can be
 * compared with and without barcode blocks. kAwkward supplies data that imitates block markers,
 * indented keys, percent signs, line breaks, characters CP949 lacks and an empty string.
 */
#include "model/Cp949.h"
#include "model/Page.h"
#include "model/ZepFile.h"
#include "support/TestSupport.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>

using namespace zep;

namespace {

const QString kApp = QStringLiteral("/opt/zep");
// The file's line separator. Every split and every hand-built block here uses CRLF, so a lone CR
// or LF stays inside one line.
const QString kCrLf = QStringLiteral("\r\n");

// The default position 100, 200 shows up as BarLeft=100 and BarTop=200 in the expected block. The
// fractional width and height check that sizes are written verbatim, for example 2154.6, and not
// rounded.
BarcodeObject barcode(int symbology, const QString& data, double left = 100, double top = 200) {
    BarcodeObject b;
    b.symbology = symbology;
    b.data = data;
    b.left = left, b.top = top, b.width = 2154.6, b.height = 1474.2;
    return b;
}

// Fails the test without stopping it if the hand-built text holds a character CP949 cannot encode.
QByteArray encodeFile(const QString& text) {
    QByteArray b;
    EXPECT_TRUE(encodeCp949(text, &b));
    return b;
}

// No UTF-8 BOM may appear, so barcode data, even with emoji, must be written without making the
// writer switch the whole file's encoding.
QString writtenText(const Document& d) {
    const QByteArray bytes = serializeDocument(d, kApp);
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "a barcode alone must not make a UTF-8 file";
    return decodeCp949(bytes);
}

// A 210 by 297 page with all margins at 500, so every test starts from the same page block.
Document pageOnly() {
    Document d;
    ApplyPageSize(d.page, 210, 297);
    d.page.marginTop = d.page.marginBottom = d.page.marginLeft = d.page.marginRight = 500;
    return d;
}

// The Windows program's reader as far as these files go: blocks start and
// end at lines whose first five characters trimmed are BEGIN or END; keys
// match without case after trimming; unknown blocks and keys are skipped,
// but every shared key keeps the last value read, whatever block it was in,
// and a block lacking a key takes that value. Text= goes on over the
// following lines until FontName=.
class OldReader {
public:
    // One record per standard block: its name and the values its kind takes.
    QStringList read(const QString& file) {
        QStringList out;
        QString block;
        for (const QString& line : file.split(kCrLf)) {
            // The first five characters, trimmed, decide markers. "BEGIN bar…" and a bare "END"
            // match, while indented lines such as "      Left=5" give an empty head.
            const QString head = line.left(5).trimmed();
            if (head == QLatin1String("BEGIN")) {
                block = line.mid(5).trimmed();
                // Drops the "(n)" suffix, so "BEGIN shp그리기(9)" becomes "shp그리기" and blocks of one
                // kind share a record name. With no '(' the index is -1, and left(-1) keeps the
                // whole name.
                block = block.left(block.indexOf(QLatin1Char('(')));
                continue;
            }
            // Marker checks run before the Text= continuation below, so a BEGIN or END line still
            // closes or opens a block in the middle of a text value.
            if (head == QLatin1String("END")) {
                if (kinds().count(block))
                    out << block + QLatin1Char(':') + valuesOf(kinds().at(block)).join('|');
                block.clear();
                continue;
            }
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            // A line without '=' gets an empty key, which is never shared, so outside a text value
            // it is skipped.
            QString key = eq < 0 ? QString() : line.left(eq).trimmed().toUpper();
            if (inText_ && key != QLatin1String("FONTNAME")) {
                vars_[QStringLiteral("TEXT")] += kCrLf + line;
                continue;
            }
            // BorderColor lands in the ForeColor slot, so a text's colour can carry over into a
            // shape's border and the other way round.
            if (key == QLatin1String("BORDERCOLOR")) key = QStringLiteral("FORECOLOR");
            if (!shared().contains(key)) continue;
            // Keeps everything after the first '=' untrimmed, so "=a=b=" style values keep their
            // later equals signs.
            vars_[key] = line.mid(eq + 1);
            if (key == QLatin1String("TEXT")) inText_ = true;
            if (key == QLatin1String("FONTNAME")) inText_ = false;
        }
        return out;
    }

private:
    // Lives for the whole read and is never cleared between blocks. Each comparison therefore uses
    // a fresh OldReader.
    std::map<QString, QString> vars_;
    bool inText_ = false;

    static const QSet<QString>& shared() {
        static const QSet<QString> keys = {
            "PICTURE",     "LANDSCAPE", "MARGINTOP", "MARGINBOTTOM", "MARGINLEFT",
            "MARGINRIGHT", "LEFT",      "TOP",       "WIDTH",        "HEIGHT",
            "TEXT",        "FONTNAME",  "FONTSIZE",  "FONTBOLD",     "FONTUNDERLINE",
            "FONTITALIC",  "AUTOSIZE",  "FORECOLOR", "BACKCOLOR",    "BORDERSTYLE",
            "BORDERWIDTH", "BACKSTYLE", "SHAPE",     "X1",           "Y1",
            "X2",          "Y2"};
        return keys;
    }
    // The list order fixes the field order of each record. For a shape, FORECOLOR is second and
    // LEFT sixth, which the carry-over check below depends on.
    static const std::map<QString, QStringList>& kinds() {
        static const std::map<QString, QStringList> k = {
            {"picLayer",
             {"PICTURE", "MARGINTOP", "MARGINBOTTOM", "MARGINLEFT", "MARGINRIGHT", "WIDTH",
              "HEIGHT", "LANDSCAPE"}},
            {kTextName,
             {"TEXT", "FONTNAME", "FONTSIZE", "FONTBOLD", "FONTUNDERLINE", "FONTITALIC",
              "FORECOLOR", "AUTOSIZE", "LEFT", "TOP"}},
            {kPictureName, {"PICTURE", "LEFT", "TOP", "WIDTH", "HEIGHT"}},
            {kShapeName,
             {"BORDERSTYLE", "FORECOLOR", "BORDERWIDTH", "BACKSTYLE", "BACKCOLOR", "LEFT", "TOP",
              "WIDTH", "HEIGHT", "SHAPE"}},
            {kLineName, {"BORDERSTYLE", "FORECOLOR", "BORDERWIDTH", "X1", "Y1", "X2", "Y2"}}};
        return k;
    }
    QStringList valuesOf(const QStringList& keys) const {
        QStringList v;
        for (const QString& k : keys)
            v << (vars_.count(k) ? vars_.at(k) : QStringLiteral("(unset)"));
        return v;
    }
};

// The file with every barcode block taken out.
QString withoutBarcodeBlocks(const QString& file) {
    QStringList kept;
    bool inside = false;
    for (const QString& line : file.split(kCrLf)) {
        if (line.startsWith(QStringLiteral("BEGIN ") + kBarcodeName)) inside = true;
        if (!inside) kept << line;
        if (inside && line == QLatin1String("END")) inside = false;
    }
    return kept.join(kCrLf);
}

// Data that could break a line-based file in every way we know of.
const QString kAwkward[] = {
    QStringLiteral("END"),
    QStringLiteral("x\r\nEND\r\nBEGIN shp그리기(9)\r\n      BorderColor=255\r\n      Left=9"),
    QStringLiteral("      Left=5"),
    QStringLiteral("100% 할인 %41 %zz %"),
    QStringLiteral("😀 emoji, 中文 and \u00E9\u00E8"),
    QStringLiteral("tab\there, lone\rcr, lone\nlf"),
    QStringLiteral("  blanks round  "),
    QStringLiteral("{바코드}"),
    QStringLiteral("=a=b="),
    QString(),
};

} // namespace

// Colour 0x0000FF must be written as BarColor=255 in decimal. The shape between the two barcodes
// is numbered (1) and the next barcode (2), so numbering counts per kind.
TEST(BarcodeFile, BlockIsWrittenWithItsOwnKeysNumberedPerKind) {
    Document d = pageOnly();
    BarcodeObject qr = barcode(BarcodeQr, QStringLiteral("가격 1,000원"));
    qr.showText = false;
    qr.colour = 0x0000FF;
    d.add(qr);
    ShapeObject s;
    d.add(s);
    d.add(barcode(BarcodeEan8, QStringLiteral("1234567")));
    const QStringList lines = writtenText(d).split(kCrLf);
    const qsizetype at = lines.indexOf(QStringLiteral("BEGIN bar그리기(1)"));
    ASSERT_GE(at, 0);
    const QStringList block = lines.mid(at, 10);
    EXPECT_EQ(block, (QStringList{"BEGIN bar그리기(1)", "      BarKind=QR",
                                  "      BarData=가격 1,000원", "      BarText=False",
                                  "      BarColor=255", "      BarLeft=100", "      BarTop=200",
                                  "      BarWidth=2154.6", "      BarHeight=1474.2", "END"}));
    // The shape block must follow straight after the barcode's END line.
    EXPECT_EQ(lines.mid(at + 10, 1), QStringList{"BEGIN shp그리기(1)"});
    EXPECT_TRUE(lines.contains("BEGIN bar그리기(2)"));
    EXPECT_TRUE(lines.contains("      BarKind=EAN8"));
}

TEST(BarcodeFile, AwkwardDataReadsBackExactlyInACp949File) {
    Document d = pageOnly();
    int k = 0;
    for (const QString& data : kAwkward) {
        // Each entry gets a different symbology, alternating showText and a distinct colour. For
        // k=3, left is 300.75 and top is 3e-7, which checks that small and fractional doubles
        // survive.
        BarcodeObject b = barcode(k % kBarcodeSymbologyCount, data, 100.25 * k, 1e-7 * k);
        b.showText = k % 2 == 0;
        b.colour = 0x123456 + k;
        d.add(b);
        ++k;
    }
    const QByteArray bytes = serializeDocument(d, kApp);
    ASSERT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    ReadReport report;
    Document back;
    ASSERT_TRUE(parseDocument(back, kApp, bytes, &report));
    // An exact round trip must record no losses at all.
    EXPECT_TRUE(report.losses.isEmpty()) << report.losses.join('\n').toStdString();
    ASSERT_EQ(back.count(), d.count());
    for (int i = 0; i < d.count(); ++i) {
        const BarcodeObject* want = d.at(i).as<BarcodeObject>();
        const BarcodeObject* got = back.at(i).as<BarcodeObject>();
        ASSERT_NE(got, nullptr) << i;
        // Compares whole objects, so kind, data, flags, colour and box must all match.
        EXPECT_EQ(*got, *want) << i << ": " << want->data.toStdString();
    }
    // And once more gives the same bytes.
    EXPECT_EQ(serializeDocument(back, kApp), bytes);
}

// The Windows program does not know barcodes; with them interleaved it must
// still read every one of its own blocks exactly as without them.
TEST(BarcodeFile, TheOldReaderReadsTheOtherBlocksAlikeWithBarcodesBetween) {
    Document d = pageOnly();
    TextObject t;
    t.caption = QStringLiteral("SALE\r\n세일");
    t.colour = 255;
    d.add(t);
    for (const QString& data : kAwkward) {
        BarcodeObject b = barcode(BarcodeQr, data, 7777, 8888);
        b.colour = 0x00FF00;
        d.add(b);
    }
    ShapeObject s;
    s.borderColour = 0xFF0000;
    s.left = 10;
    d.add(s);
    d.add(barcode(BarcodeEan13, QStringLiteral("880123456789")));
    LineObject l;
    l.x2 = 500;
    d.add(l);
    PictureObject p;
    p.path = QStringLiteral("/srv/a.bmp");
    d.add(p);
    const QString file = writtenText(d);

    // No line of a barcode block starts or ends a block or sets a shared key.
    const QStringList shared = {
        "PICTURE",     "LANDSCAPE",   "MARGINTOP", "MARGINBOTTOM", "MARGINLEFT",
        "MARGINRIGHT", "LEFT",        "TOP",       "WIDTH",        "HEIGHT",
        "TEXT",        "FONTNAME",    "FONTSIZE",  "FONTBOLD",     "FONTUNDERLINE",
        "FONTITALIC",  "AUTOSIZE",    "FORECOLOR", "BORDERCOLOR",  "BACKCOLOR",
        "BORDERSTYLE", "BORDERWIDTH", "BACKSTYLE", "SHAPE",        "X1",
        "Y1",          "X2",          "Y2"};
    // Scans only barcode block bodies. BORDERCOLOR is in this list, unlike OldReader's set,
    // because the reader maps it to FORECOLOR.
    bool inside = false;
    for (const QString& line : file.split(kCrLf)) {
        if (line.startsWith(QStringLiteral("BEGIN ") + kBarcodeName)) {
            inside = true;
            continue;
        }
        if (!inside) continue;
        if (line == QLatin1String("END")) {
            inside = false;
            continue;
        }
        const QString head = line.left(5).trimmed();
        EXPECT_TRUE(head != "BEGIN" && head != "END") << line.toStdString();
        // For a line without '=', indexOf gives -1 and left(-1) keeps the whole line, so the whole
        // trimmed line is tested as a key.
        const QString key = line.left(line.indexOf('=')).trimmed().toUpper();
        EXPECT_FALSE(shared.contains(key)) << line.toStdString();
    }

    const QStringList with = OldReader().read(file);
    EXPECT_EQ(with, OldReader().read(withoutBarcodeBlocks(file)));
    // Removing the barcode blocks must leave all five records unchanged.
    EXPECT_EQ(with.size(), 5); // the page, the text, the shape, the line, the picture

    // Blocks lacking keys take the last value read: a shape after a barcode
    // still gets the colour and left edge of the text before the barcode.
    QString bar = file.mid(file.indexOf(QStringLiteral("BEGIN ") + kBarcodeName));
    // Adding 7, the length of "\r\nEND\r\n", keeps the first barcode block through its END and
    // CRLF. That block holds kAwkward[0], the data "END".
    bar.truncate(bar.indexOf(QStringLiteral("\r\nEND\r\n")) + 7);
    // The page block is kept, then a hand-made text block sets ForeColor=255 and Left=100 for the
    // shape to inherit.
    const QString before = file.left(file.indexOf(QStringLiteral("BEGIN ") + kTextName)) +
                           QStringLiteral("BEGIN txt그리기(1)\r\n      Text=a\r\n      "
                                          "FontName=굴림체\r\n      ForeColor=255\r\n      "
                                          "Left=100\r\nEND\r\n");
    // A shape that sets only Top, so its colour and left edge must come from earlier blocks.
    const QString after = QStringLiteral("BEGIN shp그리기(1)\r\n      Top=5\r\nEND\r\n");
    const QStringList plain = OldReader().read(before + after);
    EXPECT_EQ(OldReader().read(before + bar + after), plain);
    ASSERT_EQ(plain.size(), 3);
    // In field order BORDERSTYLE, FORECOLOR, BORDERWIDTH, BACKSTYLE, BACKCOLOR, LEFT, TOP, the
    // expected values are 255 and 100 from the text block and 5 from the shape. WIDTH and HEIGHT
    // come from the page, so the check stops after TOP.
    EXPECT_TRUE(plain[2].startsWith(QStringLiteral("shp그리기:(unset)|255|(unset)|(unset)|"
                                                   "(unset)|100|5|")))
        << plain[2].toStdString();
    // Our reader carries the same values over.
    Document ours;
    // The page is not an object, so the objects are the text, the barcode and the shape, at
    // indexes 0 to 2.
    ASSERT_TRUE(parseDocument(ours, kApp, encodeFile(before + bar + after)));
    ASSERT_EQ(ours.count(), 3);
    EXPECT_EQ(ours.at(2).as<ShapeObject>()->borderColour, 255);
    EXPECT_EQ(ours.at(2).as<ShapeObject>()->left, 100);
    EXPECT_EQ(ours.at(1).as<BarcodeObject>()->data, kAwkward[0]);
}

TEST(BarcodeFile, DamagedBlocksAreReportedAndTheRestIsRead) {
    const QString page = writtenText(pageOnly());
    // This block has no BarText or BarColor. Each case must still produce exactly one loss, so
    // those keys are optional and only the case's edit can cause a report.
    const QString good = QStringLiteral(
        "BEGIN bar그리기(1)\r\n      BarKind=EAN13\r\n      BarData=880123456789\r\n"
        "      BarLeft=1\r\n      BarTop=2\r\n      BarWidth=3\r\n      BarHeight=4\r\nEND\r\n");
    const struct {
        const char* what;
        QString from, to;
        const char* says;
    } cases[] = {
        {"no data", "      BarData=880123456789\r\n", "", "BarData 값이 없습니다"},
        {"unknown kind", "BarKind=EAN13", "BarKind=PDF417", "BarKind 값을 읽을 수 없습니다"},
        {"bad number", "BarWidth=3", "BarWidth=3cm", "BarWidth 값을 읽을 수 없습니다"},
        {"no box", "      BarLeft=1\r\n      BarTop=2\r\n", "", "BarLeft, BarTop 값이 없습니다"},
        {"colour out of range", "BarTop=2", "BarTop=2\r\n      BarColor=-1",
         "BarColor 값을 읽을 수 없습니다"},
        {"no END", "END\r\n", "", "끝나지 않은 채 다음 블록이 시작되어"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString damaged = good;
        // Each case makes one change to the good block, for example replacing "BarWidth=3" with
        // "BarWidth=3cm".
        damaged.replace(c.from, c.to);
        // A good shape before it and (unless the file is cut off) after it.
        const QString shape = QStringLiteral("BEGIN shp그리기(1)\r\n      Left=9\r\nEND\r\n");
        ReadReport report;
        Document d;
        ASSERT_TRUE(parseDocument(d, kApp, encodeFile(page + shape + damaged + shape), &report));
        EXPECT_EQ(d.count(ObjectKind::Barcode), 0);
        // Only one of the two surrounding shapes is required to survive.
        EXPECT_GE(d.count(ObjectKind::Shape), 1);
        ASSERT_EQ(report.losses.size(), 1);
        EXPECT_TRUE(report.losses[0].contains(QString::fromUtf8(c.says)))
            << report.losses[0].toStdString();
        // Every case expects the same line reference, wherever in the block the damage lies.
        EXPECT_TRUE(report.losses[0].startsWith("14번째 줄")) << report.losses[0].toStdString();
    }
    // Keys match without case, as the standard ones do.
    Document d;
    // Every key is upper-cased and the kind value lower-cased. The parser must still build the
    // barcode.
    QString cased = good;
    for (const char* key : {"BarKind", "BarData", "BarLeft", "BarTop", "BarWidth", "BarHeight"})
        cased.replace(QLatin1String(key), QString::fromLatin1(key).toUpper());
    cased.replace("EAN13", "ean13");
    ASSERT_TRUE(parseDocument(d, kApp, encodeFile(page + cased)));
    ASSERT_EQ(d.count(ObjectKind::Barcode), 1);
    EXPECT_EQ(d.at(0).as<BarcodeObject>()->data, QStringLiteral("880123456789"));
}
