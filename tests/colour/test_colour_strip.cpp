/*
 * Exercises the ColourStrip widget in a real window: its txtColor boxes and hsbColor bars, the
 * foreground and background swatches, the swap, reset and eyedropper buttons, the palette picture
 * and the double-click dialog. The Strip fixture gives each test a 100 % page with one shape
 * selected and counts requestRepaint calls. Input is sent as Qt events, so the tests follow the
 * path from a widget through the editor to the swatches, the shape's colours and the undo stack.
 */
#include "editing/Editor.h"
#include "support/TestSupport.h"
#include "ui/colour/ColourStrip.h"
#include "ui/colour/ColourSwatch.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace zep;

namespace {

constexpr ColourValue kWhite = 0xFFFFFF;

// The strip in a window of its own, with a selected opaque shape.
class Strip : public ::testing::Test {
protected:
    Editor ed;
    // The window owns the strip through Qt parenting, so only the window is held in a unique_ptr.
    std::unique_ptr<QWidget> window;
    ColourStrip* strip = nullptr;
    int repaints = 0;
    ObjectId shape = 0;

    void SetUp() override {
        Document d;
        ShapeObject sh;
        sh.left = sh.top = sh.width = sh.height = 1500;
        shape = d.add(sh);
        ed.replaceDocument(d);
        ed.applyZoom(100);
        ed.select(shape);

        window = std::make_unique<QWidget>();
        window->resize(720, 120);
        window->move(20, 20);
        strip = new ColourStrip(ed, window.get());
        strip->setGeometry(0, 0, 720, 46);
        // Replaces the strip's repaint hook with a counter, so no canvas is needed.
        strip->requestRepaint = [this] { ++repaints; };
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Non-fatal when the widget is missing, because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    template <class T> T* child(const char* name) {
        T* w = strip->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* box(int i) { return child<QLineEdit>(QStringLiteral("txtColor%1").arg(i).toUtf8()); }
    // The strip's bars are the horizontal hsbColor ones.
    QScrollBar* bar(int i) {
        return child<QScrollBar>(QStringLiteral("hsbColor%1").arg(i).toUtf8());
    }
    ColourValue swatch(const char* name) { return child<ColourSwatch>(name)->colour(); }
    const ShapeObject& s() const { return *ed.doc().find(shape)->as<ShapeObject>(); }

    // Gives the box focus before clearing and typing, so it sees a focus-in before the edit; the
    // undo test relies on that focus to start a step.
    void retype(QLineEdit* b, const char* text) {
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, QString::fromLatin1(text));
    }
};

// Builds a mouse event from a global point. A move reports no changing button, while held carries
// the buttons still down, which is what separates a drag from a hover.
void sendMouse(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButtons held) {
    const QPointF local = w->mapFromGlobal(global);
    QMouseEvent e(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  held, {});
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST_F(Strip, TypedNumbersAndBarsDriveTheActiveSwatchAndTheSelection) {
    // 300 is clamped to 255; the foreground is active by default, so the swatch and the shape's
    // border both become pure green.
    retype(box(1), "300");
    EXPECT_EQ(box(1)->text(), "255");
    EXPECT_EQ(bar(1)->value(), 255);
    EXPECT_EQ(swatch("picForeColor"), RGBValue(0, 255, 0));
    EXPECT_EQ(s().borderColour, RGBValue(0, 255, 0));
    EXPECT_GT(repaints, 0);

    retype(box(1), "-1");
    EXPECT_EQ(box(1)->text(), "0");
    // Text that does not parse stays in the box, and its bar reads 0.
    retype(box(1), "ab"); // stays as typed
    EXPECT_EQ(box(1)->text(), "ab");
    EXPECT_EQ(bar(1)->value(), 0);

    // The background swatch: its frame, its colour in the boxes, its side.
    QTest::mouseClick(child<ColourSwatch>("picBackColor"), Qt::LeftButton);
    EXPECT_TRUE(child<QFrame>("lblBackColorSelectLine")->isVisible());
    EXPECT_FALSE(child<QFrame>("lblForeColorSelectLine")->isVisible());
    EXPECT_EQ(box(0)->text(), "255");
    bar(0)->setValue(10);
    EXPECT_EQ(box(0)->text(), "10");
    EXPECT_EQ(swatch("picBackColor"), RGBValue(10, 255, 255));
    EXPECT_EQ(s().backColour, RGBValue(10, 255, 255));
    EXPECT_EQ(s().borderColour, 0u); // the border keeps the foreground
}

TEST_F(Strip, ADragOfOneBarIsOneUndoStep) {
    QScrollBar* red = bar(0);
    // As a drag of the handle reports it: pressed, moved, released.
    red->setSliderDown(true);
    for (int v : {20, 60, 120, 180})
        red->setSliderPosition(v);
    red->setSliderDown(false);
    EXPECT_EQ(s().borderColour, RGBValue(180, 0, 0));
    EXPECT_EQ(box(0)->text(), "180");
    EXPECT_EQ(ed.undoStack().count(), 1);

    // A click on an arrow is a step of its own.
    red->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    red->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(s().borderColour, RGBValue(182, 0, 0));
    EXPECT_EQ(ed.undoStack().count(), 3);

    // What is typed into one box is one step (its focus starts the step).
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    retype(box(1), "255");
    EXPECT_EQ(s().borderColour, RGBValue(182, 255, 0));
    EXPECT_EQ(ed.undoStack().count(), 4);

    // Four undos go back over every step to the starting 0 border, and the document is unmodified
    // again.
    for (int i = 0; i < 4; ++i)
        ed.undoStack().undo();
    EXPECT_EQ(s().borderColour, 0u);
    EXPECT_FALSE(ed.isModified());
}

TEST_F(Strip, SwapResetAndANewDocument) {
    // The default black on white becomes white on black, applied to both border and fill; box 2
    // then shows the new foreground's 255.
    QTest::mouseClick(child<QToolButton>("img바꾸기"), Qt::LeftButton);
    EXPECT_EQ(swatch("picForeColor"), kWhite);
    EXPECT_EQ(swatch("picBackColor"), 0);
    EXPECT_EQ(box(2)->text(), "255");
    EXPECT_EQ(s().borderColour, kWhite);
    EXPECT_EQ(s().backColour, 0u);

    QTest::mouseClick(child<ColourSwatch>("picBackColor"), Qt::LeftButton);
    // Reset with the background active restores black on white and shows the background, white, in
    // the boxes.
    QTest::mouseClick(child<QToolButton>("img초기화"), Qt::LeftButton);
    EXPECT_EQ(swatch("picForeColor"), 0);
    EXPECT_EQ(swatch("picBackColor"), kWhite);
    EXPECT_EQ(box(0)->text(), "255");
    EXPECT_EQ(s().backColour, kWhite);

    // New or Open while the background is active: everything shows the foreground.
    ed.replaceDocument(Document{});
    // After a new document, refresh moves the frame to the foreground and reloads the boxes and
    // bars with black.
    strip->refresh();
    EXPECT_TRUE(child<QFrame>("lblForeColorSelectLine")->isVisible());
    EXPECT_FALSE(child<QFrame>("lblBackColorSelectLine")->isVisible());
    EXPECT_EQ(box(0)->text(), "0");
    EXPECT_EQ(bar(0)->value(), 0);
}

TEST_F(Strip, DoubleClickOpensTheDialogOnThatSwatch) {
    QString title;
    ColourValue offered = -1;
    bool answer = true;
    // Replaces the dialog with a lambda that records the title and offered colour, writes (1, 2,
    // 3) and returns answer, so no modal window opens.
    strip->chooseColour = [&](QWidget*, const QString& t, ColourValue& c) {
        title = t;
        offered = c;
        c = RGBValue(1, 2, 3);
        return answer;
    };
    auto* back = child<ColourSwatch>("picBackColor");
    // The single click first makes the swatch active; the double-click then offers that swatch's
    // current colour.
    QTest::mouseClick(back, Qt::LeftButton);
    QTest::mouseDClick(back, Qt::LeftButton);
    EXPECT_EQ(title, "배경색 선택");
    EXPECT_EQ(offered, kWhite);
    EXPECT_EQ(back->colour(), RGBValue(1, 2, 3));
    EXPECT_EQ(s().backColour, RGBValue(1, 2, 3));
    EXPECT_EQ(box(2)->text(), "3"); // the boxes follow the choice

    // When the dialog is refused, the written (1, 2, 3) is ignored: the foreground swatch and the
    // border stay black.
    answer = false;
    auto* fore = child<ColourSwatch>("picForeColor");
    QTest::mouseClick(fore, Qt::LeftButton);
    QTest::mouseDClick(fore, Qt::LeftButton);
    EXPECT_EQ(title, "전경색 선택");
    EXPECT_EQ(fore->colour(), 0);
    EXPECT_EQ(s().borderColour, 0u);
}

TEST_F(Strip, PaletteSamplesWhileTheButtonIsHeldAnywhere) {
    QWidget target;
    // A separate window with a known background colour serves as the sampling target off the
    // palette.
    target.setAttribute(Qt::WA_StyledBackground);
    target.setStyleSheet("background: rgb(10, 200, 30);");
    target.setGeometry(100, 300, 80, 80);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    // A short wait lets the window reach the screen before its pixels are read.
    QTest::qWait(20);

    auto* palette = strip->findChild<PalettePicture*>(QStringLiteral("img색상표"));
    ASSERT_NE(palette, nullptr);
    const QPoint onPalette(100, 12);
    // The palette's colour at the press point must not be black, so the checks below differ from
    // the default foreground.
    const ColourValue shown = palette->colourAt(onPalette);
    EXPECT_NE(shown, 0);
    // A press samples at once and sets colourDragging.
    sendMouse(palette, QEvent::MouseButtonPress, palette->mapToGlobal(onPalette), Qt::LeftButton);
    EXPECT_EQ(swatch("picForeColor"), shown);
    EXPECT_EQ(s().borderColour, shown);
    EXPECT_TRUE(ed.colourDragging);

    // Dragged off the palette onto another window.
    const QPoint outside = target.mapToGlobal(QPoint(40, 40));
    // A move with the button held samples the screen under the pointer even outside the strip, so
    // the target's colour reaches the swatch, the box and the shape.
    sendMouse(palette, QEvent::MouseMove, outside, Qt::LeftButton);
    EXPECT_EQ(SplitRGB(swatch("picForeColor")), (RGBBytes{10, 200, 30}));
    EXPECT_EQ(box(1)->text(), "200");
    EXPECT_EQ(SplitRGB(s().borderColour), (RGBBytes{10, 200, 30}));

    // After release colourDragging is off, and a plain hover back over the palette does not
    // sample.
    sendMouse(palette, QEvent::MouseButtonRelease, outside, Qt::NoButton);
    EXPECT_FALSE(ed.colourDragging);
    sendMouse(palette, QEvent::MouseMove, palette->mapToGlobal(onPalette), Qt::NoButton);
    EXPECT_EQ(SplitRGB(swatch("picForeColor")), (RGBBytes{10, 200, 30}));
}

TEST_F(Strip, EyedropperButtonFollowsTheEditor) {
    auto* dropper = child<QToolButton>("cmd스포이드");
    QTest::mouseClick(dropper, Qt::LeftButton);
    EXPECT_TRUE(dropper->isChecked());
    EXPECT_TRUE(ed.eyedropper);
    EXPECT_EQ(ed.activeTool, ToolNone);

    // Choosing a tool turns it off; the strip shows that on its refresh.
    ed.toolButtonClicked(ToolLine);
    strip->refresh();
    EXPECT_FALSE(dropper->isChecked());
    EXPECT_EQ(ed.activeTool, ToolLine);

    // Two clicks turn it on and then off, landing on the select tool and the arrow pointer.
    QTest::mouseClick(dropper, Qt::LeftButton);
    QTest::mouseClick(dropper, Qt::LeftButton);
    EXPECT_FALSE(dropper->isChecked());
    EXPECT_EQ(ed.activeTool, ToolSelect);
    EXPECT_EQ(ed.pointer, PointerArrow);
}
