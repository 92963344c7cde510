/*
 * Renders barcode objects through the export painter, then reads them back with zxing-cpp to show
 * that they scan. Further tests check that the bars fill whole pixels in a single colour, that
 * data which cannot be encoded becomes a light placeholder box whose reason comes from
 * barcodeProblem, and that repainting reuses symbols that were already encoded. Positions and
 * sizes use 1/1440-inch units, as the dpi / 1440 conversions show, so 567 is about a centimetre
 * and 56.7 about a millimetre.
 */
#include "model/Page.h"
#include "print/ReadBack.h"
#include "render/Barcode.h"
#include "render/Export.h"
#include "render/PageRenderer.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// A 4 x 3 inch page with one barcode 50 x 30 mm a centimetre in.
Document pageWith(const BarcodeObject& b) {
    Document d;
    ApplyPageSize(d.page, 4 * 25.4, 3 * 25.4);
    d.add(b);
    return d;
}

// QR codes get a square 50 mm box; the linear kinds are 30 mm tall.
BarcodeObject barcode(int symbology, const QString& data, bool showText = true) {
    BarcodeObject b;
    b.symbology = symbology;
    b.data = data;
    b.showText = showText;
    b.left = b.top = 567;
    b.width = 50 * 56.7;
    b.height = (symbology == BarcodeQr ? 50 : 30) * 56.7;
    return b;
}

// The page as an export draws it (antialiased, not the screen's rules).
QImage renderAt(const Document& d, double dpi) {
    // The image covers exactly the 4 x 3 inch page at the given dpi.
    QImage img(qRound(4 * dpi), qRound(3 * dpi), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    paintPageAt(p, d, dpi);
    return img;
}

using Read = test::ReadCode;

Read decode(const QImage& rgb) {
    return test::readCode(rgb);
}

} // namespace

// The dpi runs from 300 down to 96, and a 7-digit EAN-8 gains its check digit just as a 12-digit
// EAN-13 does.
TEST(Barcode, EachKindReadsBackFromTheRenderedPage) {
    const struct {
        int symbology;
        const char* data;
        bool showText;
        double dpi;
        ZXing::BarcodeFormat format;
        const char* reads;
    } cases[] = {
        // 12 digits get their check digit; 13 are taken as they are.
        {BarcodeEan13, "880123456789", true, 300, ZXing::BarcodeFormat::EAN13, "8801234567893"},
        {BarcodeEan13, "4006381333931", false, 203, ZXing::BarcodeFormat::EAN13, "4006381333931"},
        {BarcodeEan8, "9638507", true, 300, ZXing::BarcodeFormat::EAN8, "96385074"},
        {BarcodeEan8, "12345670", true, 150, ZXing::BarcodeFormat::EAN8, "12345670"},
        {BarcodeCode128, "Zephyra-2024 abc", true, 300, ZXing::BarcodeFormat::Code128,
         "Zephyra-2024 abc"},
        {BarcodeQr, "가격 1,000원 — 오늘만!", true, 300, ZXing::BarcodeFormat::QRCode,
         "가격 1,000원 — 오늘만!"},
        {BarcodeQr, "https://example.com/상품?id=42", false, 96, ZXing::BarcodeFormat::QRCode,
         "https://example.com/상품?id=42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const BarcodeObject b = barcode(c.symbology, QString::fromUtf8(c.data), c.showText);
        // An empty barcodeProblem is the sign that the data can be encoded.
        EXPECT_TRUE(barcodeProblem(b).isEmpty()) << barcodeProblem(b).toStdString();
        const Read r = decode(renderAt(pageWith(b), c.dpi));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.format, c.format);
        EXPECT_EQ(r.text, QString::fromUtf8(c.reads));
    }
}

// The bars are whole device pixels in one colour: no light seams between
// modules and no grey edges, at a scale where modules fall between pixels.
TEST(Barcode, BarsAreCrispInTheirColour) {
    for (int symbology : {BarcodeQr, BarcodeEan13}) {
        BarcodeObject b = barcode(
            symbology, symbology == BarcodeQr ? "크기가 어중간한 QR" : "880123456789", false);
        // Judging by the expected set, the stored colour's byte order is the reverse of the
        // image's RGB: 0xFF0000 reads back as 0x0000FF.
        b.colour = 0xFF0000; // blue
        // An odd left edge and width at 611 dpi make module edges fall between device pixels.
        b.left = 571.3;
        b.width = 2011.7;
        const QImage img = renderAt(pageWith(b), 611);
        // The barcode's rectangle in pixels, widened to whole pixels; every pixel inside it must
        // be pure white or pure blue, so any blended edge fails.
        const QRect box = QRectF(b.left * 611 / 1440, b.top * 611 / 1440, b.width * 611 / 1440,
                                 b.height * 611 / 1440)
                              .toAlignedRect();
        QSet<QRgb> colours;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                colours.insert(img.pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(colours, (QSet<QRgb>{0xFFFFFF, 0x0000FF})) << symbology;
    }
}

// The cases cover a non-digit, a wrong check digit, the wrong length, the wrong characters,
// lengths over the limit, empty data, unmerged {fields} and an unknown symbology number, each with
// its own reason.
TEST(Barcode, WhatCannotBeEncodedIsAPlaceholderThatSaysWhy) {
    const struct {
        int symbology;
        QString data;
        const char* says;
    } cases[] = {
        {BarcodeEan13, "88012345678X", "숫자 12자리"},
        {BarcodeEan13, "8801234567890", "마지막 숫자는 3이어야"},
        {BarcodeEan13, "88012345678", "지금 내용은 11자"},
        {BarcodeEan8, "123456789", "숫자 7자리"},
        {BarcodeEan8, "12345678", "마지막 숫자는 0이어야"},
        {BarcodeCode128, "가격표", "영문, 숫자, 기호만"},
        {BarcodeCode128, QString(400, 'A'), "너무 길어"},
        {BarcodeQr, QString(3000, u'가'), "너무 길어"},
        {BarcodeQr, QString(100000, '1'), "너무 깁니다"},
        {BarcodeEan13, "", "비어 있습니다"},
        {BarcodeQr, "상품 {바코드} {이름}", "{바코드}, {이름} 자리는 자료를 병합할 때"},
        {7, "123", "알 수 없는 바코드 종류"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const BarcodeObject b = barcode(c.symbology, c.data);
        const QString why = barcodeProblem(b);
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.says))) << why.toStdString();
        const QImage img = renderAt(pageWith(b), 150);
        EXPECT_FALSE(decode(img).ok);
        // The light box is there, with dark writing in it.
        const QPoint corner(qRound((b.left + b.width / 2) * 150 / 1440),
                            qRound(b.top * 150 / 1440) + 3);
        EXPECT_GT(qGray(img.pixel(corner)), 200);
        EXPECT_LT(qGray(img.pixel(corner)), 255);
        // More than 20 dark pixels anywhere on the page counts as the written reason.
        int writing = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                writing += qGray(img.pixel(x, y)) < 128;
        EXPECT_GT(writing, 20);
    }
}

TEST(Barcode, RepaintingAThousandBarcodesEncodesEachDataOnce) {
    // Clearing first keeps cached entries from earlier tests from hiding encodes.
    clearBarcodeCache();
    Document d;
    ApplyPageSize(d.page, 210, 297);
    for (int i = 0; i < 1000; ++i) {
        // i % 10 decides both the text and the parity that picks the symbology, so the thousand
        // barcodes have only 10 distinct kinds.
        BarcodeObject b =
            barcode(i % 2 ? BarcodeQr : BarcodeCode128, QStringLiteral("ITEM-%1").arg(i % 10));
        b.left = 100 + (i % 40) * 250;
        b.top = 100 + (i / 40) * 600;
        b.width = b.height = 240;
        d.add(b);
    }
    const std::uint64_t before = barcodeEncodeCount();
    QImage img(800, 1100, QImage::Format_RGB32);
    for (int pass = 0; pass < 3; ++pass) {
        img.fill(Qt::white);
        QPainter p(&img);
        paintPageAt(p, d, 96);
    }
    // Three full passes add exactly 10 encodes, so the cache holds across passes and across
    // objects that share the same data.
    EXPECT_EQ(barcodeEncodeCount() - before, 10u);
}
