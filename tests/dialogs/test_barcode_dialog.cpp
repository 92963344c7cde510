/*
 * Tests BarcodeDialog as a plain widget. Its controls are found by object name, problemText is
 * read after each edit of the data box, and chosen is read after OK or Cancel. The first test goes
 * from an EAN-13 with a wrong last digit, to a braced field that OK still accepts, to a QR code
 * holding Korean, where the show-text box is disabled. The second test shows that Cancel leaves
 * chosen empty.
 */
#include "model/Objects.h"
#include "support/TestSupport.h"
#include "ui/colour/ColourSwatch.h"
#include "ui/dialogs/BarcodeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace zep;

namespace {
// Records a failure but returns null rather than stopping, so callers assert on all the pointers
// together.
template <typename T> T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}
} // namespace

TEST(BarcodeDialog, ShowsTheProblemLiveAndOkKeepsAMergeField) {
    BarcodeDialog dlg(BarcodeChoice{BarcodeEan13, QStringLiteral("880123456789"), true, 255},
                      false);
    EXPECT_EQ(dlg.objectName(), QStringLiteral("frm바코드"));
    auto* kind = child<QComboBox>(dlg, "cbo종류");
    auto* data = child<QLineEdit>(dlg, "txt내용");
    auto* text = child<QCheckBox>(dlg, "chk글자표시");
    auto* ok = child<QPushButton>(dlg, "cmdButton0");
    ASSERT_TRUE(kind && data && text && ok && child<QWidget>(dlg, "pic미리보기") &&
                child<ColourSwatch>(dlg, "picForeColor") && child<QLabel>(dlg, "lbl문제"));
    EXPECT_EQ(kind->currentText(), QStringLiteral("EAN-13"));
    EXPECT_TRUE(dlg.problemText().isEmpty());

    // Thirteen digits whose last does not match the check digit, so the problem names the digit
    // required.
    data->setText(QStringLiteral("8801234567890"));
    EXPECT_TRUE(dlg.problemText().contains(QStringLiteral("마지막 숫자는 3이어야")));
    // A braced field is named in the problem text yet leaves OK enabled.
    data->setText(QStringLiteral("{바코드}"));
    EXPECT_TRUE(dlg.problemText().contains(QStringLiteral("{바코드}")));
    EXPECT_TRUE(ok->isEnabled());

    // A QR code takes Korean and has no line of text to switch.
    kind->setCurrentIndex(kind->findData(BarcodeQr));
    data->setText(QStringLiteral("한글 가격표"));
    EXPECT_TRUE(dlg.problemText().isEmpty());
    EXPECT_FALSE(text->isEnabled());
    EXPECT_EQ(dlg.preview().data, QStringLiteral("한글 가격표"));

    data->setText(QStringLiteral("{바코드}"));
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_TRUE(dlg.chosen());
    // The text flag and colour 255 come through from the starting choice even though QR disabled
    // the checkbox.
    EXPECT_EQ(*dlg.chosen(), (BarcodeChoice{BarcodeQr, QStringLiteral("{바코드}"), true, 255}));
}

TEST(BarcodeDialog, CancelReturnsNothing) {
    BarcodeDialog dlg(BarcodeChoice{}, true);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("바코드 넣기"));
    // Typed data does not matter once Cancel is pressed.
    child<QLineEdit>(dlg, "txt내용")->setText(QStringLiteral("123"));
    QTest::mouseClick(child<QPushButton>(dlg, "cmdButton1"), Qt::LeftButton);
    EXPECT_FALSE(dlg.chosen());
}
