/*
 * Drives the colour-picking dialog with Qt test events, both as a modal run through
 * runColourDialog and as a ColourDialog shown directly. runModal queues a zero-delay timer before
 * entering the modal loop. The queued action therefore finds the dialog as the active modal widget
 * and closes it with a button or a key. The tests then check the returned flag and whether the
 * passed colour changed. The other tests press on the picColor fields and type into the txtColor
 * boxes, checking that the boxes, the vertical bars, the preview and colour() agree.
 */
#include "editing/Editor.h"
#include "ui/colour/ColourDialog.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// Looks a widget up by object name and records a non-fatal failure that names it when it is
// absent. EXPECT is used because gtest's ASSERT macros cannot be used in a function that returns a
// value.
template <class T> T* child(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}
// The three RGB boxes and bars are found by an index from 0 to 2 appended to a name prefix; in the
// dialog the bars are the vertical vsbColor ones.
QLineEdit* box(QWidget* d, int i) {
    return child<QLineEdit>(d, QStringLiteral("txtColor%1").arg(i));
}
QScrollBar* bar(QWidget* d, int i) {
    return child<QScrollBar>(d, QStringLiteral("vsbColor%1").arg(i));
}
// Joins the three box texts with commas, so three empty boxes read as ",,", as the first test
// expects.
QString boxes(QWidget* d) {
    return box(d, 0)->text() + ',' + box(d, 1)->text() + ',' + box(d, 2)->text();
}
// QTest takes the point (0, 0) for the centre.
void pressAt(QWidget* w, QPoint at) {
    // A hand-built press event uses the point exactly as given, so the cases can aim at the
    // field's top-left corner (0, 0); only the press is sent, with no release.
    QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                  {});
    QApplication::sendEvent(w, &e);
}
// Reads the colour the preview widget shows from its Window palette role and turns it back into a
// ColourValue for comparison.
ColourValue previewShown(QWidget* d) {
    return fromQColor(
        child<QWidget>(d, QStringLiteral("picPreview"))->palette().color(QPalette::Window));
}

// Runs the modal dialog; `act` drives it once it is up.
bool runModal(const QString& title, ColourValue& c, std::function<void(QWidget*)> act) {
    Editor ed;
    // The single-shot timer fires only once an event loop runs, which is after runColourDialog
    // below has entered its modal loop, so activeModalWidget is the dialog by then. ASSERT_NE
    // inside the lambda returns only from the lambda.
    QTimer::singleShot(0, [act] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        act(d);
    });
    // The tests treat true as OK and expect c to be written only in that case.
    return runColourDialog(nullptr, ed, title, c);
}

} // namespace

TEST(ColourDialog, OpensOnTheSwatchColourAndOkKeepsIt) {
    // White is both the start and the expected result: on opening the preview shows it, while the
    // boxes stay empty and the first bar reads 0.
    ColourValue c = 0xFFFFFF;
    const bool ok = runModal(QStringLiteral("배경색 선택"), c, [](QWidget* d) {
        EXPECT_EQ(d->objectName(), "frm색상선택");
        EXPECT_EQ(d->windowTitle(), "색상선택");
        EXPECT_EQ(child<QLabel>(d, QStringLiteral("Label1_0"))->text(), "배경색 선택");
        EXPECT_EQ(previewShown(d), 0xFFFFFF);
        EXPECT_EQ(boxes(d), ",,");
        EXPECT_EQ(bar(d, 0)->value(), 0);
        // cmdButton0 acts as OK here; cmdButton1 acts as Cancel in the next test.
        QTest::mouseClick(child<QPushButton>(d, QStringLiteral("cmdButton0")), Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(c, 0xFFFFFF);

    // A choice comes back on OK.
    EXPECT_TRUE(runModal(QStringLiteral("선색 선택"), c, [](QWidget* d) {
        // Moving only the red bar gives RGBValue(10, 0, 0) even though the swatch started white,
        // because the other bars are still 0.
        bar(d, 0)->setValue(10);
        EXPECT_EQ(previewShown(d), RGBValue(10, 0, 0)); // whatever the swatch was
        QTest::mouseClick(child<QPushButton>(d, QStringLiteral("cmdButton0")), Qt::LeftButton);
    }));
    EXPECT_EQ(c, RGBValue(10, 0, 0));
}

TEST(ColourDialog, CancelAndEscapeLeaveTheColour) {
    // Runs the same scenario twice, closing by the Cancel button and then by Escape; the flag is
    // streamed into each failure message to tell the two runs apart.
    for (bool escape : {false, true}) {
        ColourValue c = RGBValue(7, 8, 9);
        const bool ok = runModal(QStringLiteral("글자색 선택"), c, [escape](QWidget* d) {
            // A bar move and a click on the colour field both change the dialog's choice first, so
            // an unchanged c shows that the choice was discarded rather than never made.
            bar(d, 1)->setValue(99);
            QTest::mouseClick(child<QWidget>(d, QStringLiteral("picColor0")), Qt::LeftButton, {},
                              QPoint(10, 10));
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                QTest::mouseClick(child<QPushButton>(d, QStringLiteral("cmdButton1")),
                                  Qt::LeftButton);
        });
        EXPECT_FALSE(ok) << escape;
        EXPECT_EQ(c, RGBValue(7, 8, 9)) << escape;
    }
}

TEST(ColourDialog, PressOnTheFieldsSetsTheBoxesAndPreview) {
    // Each case gives a field name, a press point in field pixels and the expected RGB, covering
    // all four corners of picColor0 and both ends of the picColor1 ramp. At 254 the channels read
    // 1 or 254, one short of the range ends, which pins down the mapping at the far edge.
    const struct {
        const char* field;
        QPoint at;
        int r, g, b;
    } cases[] = {
        {"picColor0", {0, 0}, 0, 255, 255},   // cyan corner
        {"picColor0", {254, 0}, 0, 1, 255},   // towards blue
        {"picColor0", {0, 254}, 254, 255, 1}, // towards yellow
        {"picColor0", {254, 254}, 254, 1, 1}, // towards red
        {"picColor1", {0, 5}, 255, 255, 255}, // white end of the ramp
        {"picColor1", {254, 5}, 1, 1, 1},
    };
    // The dialog is shown without the modal loop, so colour() can be read after each press.
    ColourDialog d;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    for (const auto& c : cases) {
        // All presses go to one dialog, so each case also checks that a press fully replaces the
        // values left by the case before.
        pressAt(child<QWidget>(&d, QString::fromLatin1(c.field)), c.at);
        EXPECT_EQ(boxes(&d), QStringLiteral("%1,%2,%3").arg(c.r).arg(c.g).arg(c.b))
            << c.field << " " << c.at.x() << "," << c.at.y();
        EXPECT_EQ(bar(&d, 1)->value(), c.g) << c.field;
        EXPECT_EQ(d.colour(), RGBValue(c.r, c.g, c.b)) << c.field;
        EXPECT_EQ(previewShown(&d), d.colour());
    }
}

// colour() after typing is built from the boxes alone: red and green come out 0, not the 1 and 2
// that were set.
TEST(ColourDialog, TypedNumbersAreCorrectedAndMoveTheBars) {
    ColourDialog d;
    d.setColour(RGBValue(1, 2, 3));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The over-range 256 is rewritten as 255 in the box, and the bar follows it.
    QTest::keyClicks(box(&d, 2), QStringLiteral("256"));
    EXPECT_EQ(box(&d, 2)->text(), "255");
    EXPECT_EQ(bar(&d, 2)->value(), 255);
    EXPECT_EQ(d.colour(), RGBValue(0, 0, 255));
    // selectAll makes the typed text replace the box content; the typed -3 is clamped to 0.
    box(&d, 0)->selectAll();
    QTest::keyClicks(box(&d, 0), QStringLiteral("-3"));
    EXPECT_EQ(box(&d, 0)->text(), "0");
    EXPECT_EQ(bar(&d, 0)->value(), 0);
}
