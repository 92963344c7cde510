/*
 * Checks SizeDialog, which shows an object's width and height in a chosen unit and, on OK, hands
 * back a resized copy through chosen(). The object builders and helpers used unqualified here
 * (shape, picture, line, child, retype, click, load, whileModal, editor, host) come from
 * ObjectDialogTest and its header. This fixture only adds open() and accessors for the two rows,
 * their unit boxes and the ratio lock. Sizes are kept in twips. The cases pin the conversions,
 * cutting rather than rounding on display, ratio locking, single-length lines and refusal of
 * impossible sizes.
 */
#include "dialogs/ObjectDialogFixture.h"
#include "ui/dialogs/SizeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <memory>

using namespace zep;
using zep::test::ObjectDialogTest;

namespace {

class SizeDialogTest : public ObjectDialogTest {
protected:
    // Replaced by each open(), which destroys the previous dialog.
    std::unique_ptr<SizeDialog> dlg;

    SizeDialog& open(const ObjectData& object) {
        dlg = std::make_unique<SizeDialog>(object);
        dlg->show();
        return *dlg;
    }
    // Row 0 is the width, or a line's single length; row 1 is the height.
    QLineEdit* box(int i) { return child<QLineEdit>(dlg.get(), i ? "txt크기1" : "txt크기0"); }
    QComboBox* units(int i) { return child<QComboBox>(dlg.get(), i ? "cbo크기1" : "cbo크기0"); }
    QCheckBox* lock() { return child<QCheckBox>(dlg.get(), "chk비율제한"); }
    void type(int i, const QString& text) { retype(dlg.get(), i ? "txt크기1" : "txt크기0", text); }
    // The focus arrives as a click brings it.
    void focus(int i) {
        dlg->activateWindow();
        // A click moves keyboard focus only in an active window, so the window is made active and
        // waited for first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        QTest::mouseClick(box(i), Qt::LeftButton);
        ASSERT_TRUE(box(i)->hasFocus());
    }
    // OK, and the object it returned.
    template <typename T> T ok() {
        click(dlg.get(), "cmdButton0");
        EXPECT_FALSE(dlg->isVisible());
        // chosen() is empty after cancel, and get_if yields null when OK returned a different kind
        // of object; either way the test fails and a default T comes back.
        const T* t = dlg->chosen() ? std::get_if<T>(&*dlg->chosen()) : nullptr;
        if (!t) {
            ADD_FAILURE() << "OK returned no object of the kind";
            return {};
        }
        return *t;
    }
};

TEST_F(SizeDialogTest, UnitsOfARowConvertItsValue) {
    // Each case starts from a fresh dialog: the shape's row at opening, then
    // the units chosen in turn, with the text each shows.
    const struct {
        // Worked: 1701 / 56.7 = 30 mm, / 1440 = 1.18125 cut to 1.18 in, / 20 = 85.05 pt, / 15 =
        // 113.4 px; 2000 twips back from 3.52 cm would be 1995.84, so every conversion starts from
        // the stored twips. 164.43 / 56.7 computes just below 2.9, which plain truncation would
        // show as 2.89.
        double width;
        std::vector<std::pair<int, const char*>> steps;
    } cases[] = {
        {1701, {{UnitMillimetre, "30"}}},
        {1701, {{UnitInch, "1.18"}}},
        {1701, {{UnitPoint, "85.05"}}},
        {1701, {{UnitTwip, "1701"}}},
        {1701, {{UnitPixel, "113.4"}}},
        // Cut, not rounded, and the cut value does not drift back.
        {2000, {{UnitInch, "1.38"}, {UnitCentimetre, "3.52"}, {UnitTwip, "2000"}}},
        // 164.43 twips / 56.7 lands a rounding error below 29.
        {164.43, {{UnitMillimetre, "2.9"}}},
    };
    for (const auto& c : cases) {
        open(shape(0, 0, c.width, 1134));
        QString trail;
        for (const auto& [unit, text] : c.steps) {
            // The unit constants double as row indexes of the unit box.
            units(0)->setCurrentIndex(unit);
            trail += QStringLiteral(" → ") + units(0)->currentText();
            EXPECT_EQ(box(0)->text(), QString::fromUtf8(text)) << c.width << trail.toStdString();
        }
        // 1134 twips is 2cm; changing one row's unit must not rewrite the other row.
        EXPECT_EQ(box(1)->text(), QStringLiteral("2cm")) << "the other row moved";
    }
}

TEST_F(SizeDialogTest, OpensInCentimetresAndOkReturnsTheSizeAt100) {
    // Centimetres are 567 twips each: 4.5 gives 2551.5 and 1 gives 567; 0.1 mm gives 0.1 x 56.7 =
    // 5.67.
    const struct {
        int unit;
        const char *width, *height; // typed; no height: the row stays as opened
        double newWidth, newHeight;
    } cases[] = {
        {UnitCentimetre, "3", "2", 1701, 1134},
        {UnitTwip, "1000", nullptr, 1000, 1134},
        {UnitCentimetre, "4.5", "1", 2551.5, 567},
        {UnitMillimetre, "0.1", nullptr, 5.67, 1134}, // decimal steps stay decimal
    };
    for (const auto& c : cases) {
        const ShapeObject before = shape(300, 400, 1701, 1134);
        open(before);
        // Text shown at opening carries the unit suffix; typed text has none.
        EXPECT_EQ(box(0)->text(), QStringLiteral("3cm"));
        EXPECT_EQ(box(1)->text(), QStringLiteral("2cm"));
        EXPECT_EQ(units(0)->currentText(), QStringLiteral("센티미터"));
        EXPECT_EQ(units(0)->count(), 6);
        units(0)->setCurrentIndex(c.unit);
        type(0, QString::fromUtf8(c.width));
        if (c.height) type(1, QString::fromUtf8(c.height));
        const ShapeObject s = ok<ShapeObject>();
        EXPECT_EQ(s.width, c.newWidth) << c.width;
        EXPECT_EQ(s.height, c.newHeight) << c.width;
        // Only the size changes; position and the other fields come back as they went in.
        EXPECT_EQ(s.left, 300);
        EXPECT_EQ(s.top, 400);
        EXPECT_EQ(s.borderColour, before.borderColour);
    }
}

TEST_F(SizeDialogTest, OkWithoutTypingKeepsTheExactSize) {
    // The boxes show 3.52cm for 2000.7 twips; an untouched row must not cut it.
    open(picture(100, 100, 2000.7, 1000.123456789));
    // Switching a row's unit and back does not count as typing, so its exact value survives.
    units(1)->setCurrentIndex(UnitInch);
    units(1)->setCurrentIndex(UnitMillimetre);
    const PictureObject p = ok<PictureObject>();
    EXPECT_EQ(p.width, 2000.7);
    EXPECT_EQ(p.height, 1000.123456789);
    // A line left untouched comes back with all four coordinates exact, fractions included.
    open(line(1000, 500.5, 3000.25, 1500));
    const LineObject l = ok<LineObject>();
    EXPECT_EQ(std::tie(l.x1, l.y1, l.x2, l.y2), std::make_tuple(1000.0, 500.5, 3000.25, 1500.0));
}

TEST_F(SizeDialogTest, RatioLockKeepsBothRowsInProportion) {
    open(shape(0, 0, 1701, 1134));
    auto* picture = child<QLabel>(dlg.get(), "img비율제한");

    // Not ticked: one row never touches the other.
    focus(0);
    // Without the lock, a new width leaves the height row as it was.
    type(0, QStringLiteral("6"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("2cm"));
    EXPECT_FALSE(picture->isVisible());

    // A click into a box selects its whole text.
    focus(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(box(1)->selectedText(), QStringLiteral("2cm"));

    click(dlg.get(), "chk비율제한");
    EXPECT_TRUE(lock()->isChecked());
    // Ticking the lock turns its caption red and shows the lock picture.
    EXPECT_EQ(captionColour(lock()), QColor(255, 0, 0));
    EXPECT_TRUE(picture->isVisible());
    focus(0);
    type(0, QStringLiteral("6"));
    // The shape is 1701 x 1134, a 3:2 ratio, so 6 cm wide gives 4 cm high, shown without a suffix.
    EXPECT_EQ(box(1)->text(), QStringLiteral("4"));
    // Both ways, and in the other row's own unit.
    units(0)->setCurrentIndex(UnitMillimetre);
    // Switching the width row to millimetres converts 6 cm to 60 while the height stays in
    // centimetres.
    EXPECT_EQ(box(0)->text(), QStringLiteral("60"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("4"));
    focus(1);
    type(1, QStringLiteral("1"));
    // 1 cm high times 1.5 is 1.5 cm, shown in the width row's own unit as 15 mm.
    EXPECT_EQ(box(0)->text(), QStringLiteral("15"));
    const ShapeObject s = ok<ShapeObject>();
    // 15 mm x 56.7 = 850.5 twips and 1 cm = 567 twips.
    EXPECT_EQ(s.width, 850.5);
    EXPECT_EQ(s.height, 567);
}

TEST_F(SizeDialogTest, UntickingTheLockStopsTheSync) {
    open(shape(0, 0, 1701, 1134));
    click(dlg.get(), "chk비율제한");
    click(dlg.get(), "chk비율제한");
    // Unticking returns the caption to black and hides the lock picture.
    EXPECT_EQ(captionColour(lock()), QColor(0, 0, 0));
    EXPECT_FALSE(child<QLabel>(dlg.get(), "img비율제한")->isVisible());
    focus(0);
    type(0, QStringLiteral("9"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("2cm"));
}

TEST_F(SizeDialogTest, LinesTakeOneLengthKeepingTheirUpperLeftEnd) {
    // Shown lengths: 2000 twips is 3.52 cm and 1000 is 1.76; for the slanted lines the 2cm is the
    // 1134-twip horizontal extent. The upper-left corner of the line's box stays fixed while both
    // extents scale: 5 cm = 2835 gives x 1000 + 2835 = 3835, 2 cm gives y 1000 + 1134 = 2134, and
    // 4 cm over 2 cm doubles 1134 x 567.
    const struct {
        const char* name;
        double x1, y1, x2, y2;
        const char* shown;
        const char* typed; // centimetres
        double nx1, ny1, nx2, ny2;
    } cases[] = {
        {"horizontal", 1000, 500, 3000, 500, "3.52cm", "5", 1000, 500, 3835, 500},
        {"drawn right to left", 3000, 500, 1000, 500, "3.52cm", "5", 3835, 500, 1000, 500},
        {"vertical", 800, 2000, 800, 1000, "1.76cm", "2", 800, 2134, 800, 1000},
        {"slanted keeps its direction", 0, 0, 1134, 567, "2cm", "4", 0, 0, 2268, 1134},
        {"slanted, drawn upwards", 0, 1134, 1134, 0, "2cm", "1", 0, 567, 567, 0},
        {"decimal length", 1000, 500, 3000, 500, "3.52cm", "0.1", 1000, 500, 1056.7, 500},
    };
    for (const auto& c : cases) {
        open(line(c.x1, c.y1, c.x2, c.y2));
        EXPECT_EQ(box(0)->text(), QString::fromUtf8(c.shown)) << c.name;
        // A line has one length, so the height row, its unit box and the lock are disabled.
        EXPECT_FALSE(box(1)->isEnabled()) << c.name;
        EXPECT_FALSE(units(1)->isEnabled()) << c.name;
        EXPECT_FALSE(lock()->isEnabled()) << c.name;
        type(0, QString::fromUtf8(c.typed));
        const LineObject l = ok<LineObject>();
        EXPECT_EQ(std::tie(l.x1, l.y1, l.x2, l.y2), std::tie(c.nx1, c.ny1, c.nx2, c.ny2)) << c.name;
    }
}

TEST_F(SizeDialogTest, SizesAnObjectCannotTakeLeaveItAsItWas) {
    // Zero, a negative, empty text, a non-number and an oversized value are each refused.
    const char* refused[] = {"0", "-3", "", "크게", "1e30"};
    for (const char* text : refused) {
        open(shape(0, 0, 1701, 1134));
        type(0, QString::fromUtf8(text));
        type(1, QStringLiteral("3")); // the other row still applies
        const ShapeObject s = ok<ShapeObject>();
        EXPECT_EQ(s.width, 1701) << text;
        // The typed 3 cm height is 1701 twips, applied even though the width was refused.
        EXPECT_EQ(s.height, 1701) << text;
        open(line(1000, 500, 3000, 500));
        type(0, QString::fromUtf8(text));
        // A refused length leaves the line's far end where it was.
        EXPECT_EQ(ok<LineObject>().x2, 3000) << text;
    }
}

TEST_F(SizeDialogTest, TextObjectsShowNothingAndComeBackUnchanged) {
    TextObject t;
    t.caption = QStringLiteral("글");
    t.left = 900;
    open(t);
    EXPECT_TRUE(box(0)->text().isEmpty());
    EXPECT_FALSE(box(0)->isEnabled());
    EXPECT_FALSE(lock()->isEnabled());
    // A text object comes back equal to the one passed in, with nothing to show or change.
    EXPECT_EQ(ok<TextObject>(), t);
}

TEST_F(SizeDialogTest, CancelReturnsNothing) {
    open(shape(0, 0, 1701, 1134));
    type(0, QStringLiteral("9"));
    units(1)->setCurrentIndex(UnitTwip);
    type(1, QStringLiteral("50"));
    click(dlg.get(), "cmdButton1");
    EXPECT_FALSE(dlg->isVisible());
    // Cancel returns no value, even after both rows were edited.
    EXPECT_FALSE(dlg->chosen().has_value());
}

TEST_F(SizeDialogTest, MenuItemSizesTheSelectionAsOneStepAtAnyZoom) {
    // The document is loaded at 200 % zoom, yet the dialog works in actual sizes: 6 cm becomes 6 x
    // 567 = 3402 twips.
    const auto ids = load({shape(0, 0, 500, 500), shape(300, 400, 1701, 1134)}, 200);
    editor.select(ids[1]);
    const bool saw = whileModal([this] { editor.sizeSelection(); }, "frm크기조절",
                                [](QWidget* w) {
                                    retype(w, "txt크기0", QStringLiteral("6"));
                                    click(w, "cmdButton0");
                                });
    EXPECT_TRUE(saw);
    EXPECT_EQ(object<ShapeObject>(ids[1]).width, 3402) << "sized at 100 %, not at the zoom";
    EXPECT_EQ(object<ShapeObject>(ids[1]).height, 1134);
    EXPECT_EQ(object<ShapeObject>(ids[0]).width, 500) << "another shape was sized";
    EXPECT_EQ(editor.selection(), ids[1]);
    EXPECT_TRUE(editor.isModified());
    // The resize is a single undo step, and undoing it restores the original width.
    ASSERT_EQ(editor.undoStack().count(), 1);
    editor.undoStack().undo();
    EXPECT_EQ(object<ShapeObject>(ids[1]).width, 1701);

    // Cancelled: no step. Nothing selected: no dialog.
    whileModal([this] { editor.sizeSelection(); }, "frm크기조절",
               [](QWidget* w) { click(w, "cmdButton1"); });
    // A cancelled dialog pushes no undo step.
    EXPECT_EQ(editor.undoStack().index(), 0);
    editor.deselect();
    // With nothing selected, sizeSelection must not run the dialog at all, so the run count stays
    // put.
    const int runs = host.sizeRuns;
    bool opened = false;
    // Closes any modal widget that does appear, so the test fails instead of hanging.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) opened = true, w->close();
    });
    editor.sizeSelection();
    // Lets the timer fire even though no modal loop ran.
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(host.sizeRuns, runs);
}

} // namespace
