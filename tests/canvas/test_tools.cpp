/*
 * Drives the drawing tools of the editing window through WindowDriver. It covers the palette and
 * pointer shapes, then each tool's press, drag and release. A preview is drawn but kept out of the
 * document, then becomes a new object that ends up selected with the palette back on the select
 * tool. Dialogs are replaced through the window's pictureChooserOverride and textDialogOverride
 * hooks, so each test decides what is picked or cancelled. Screen positions divided by zoom / 100
 * give stored positions. Cancelled paths must leave the document, modified flag and undo stack
 * untouched.
 */
#include "canvas/WindowDriver.h"
#include "model/Page.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace zep;
using zep::test::WindowDriver;

TEST(Tools, PaletteStateAndPointers) {
    WindowDriver w(100);
    // A chooser that returns an empty path cancels, so the picture tools add nothing in this test.
    w.win->pictureChooserOverride = [](const QString&) { return QString(); };
    EXPECT_EQ(w.checkedTool(), ToolSelect);

    // Clicking the select tool while it is down keeps it down rather than toggling it.
    w.clickTool(ToolSelect); // already down: stays down
    EXPECT_EQ(w.checkedTool(), ToolSelect);
    EXPECT_EQ(w.ed().pointer, PointerArrow);
    EXPECT_EQ(w.page()->cursor().shape(), Qt::ArrowCursor);

    const struct {
        int tool, pointer;
        Qt::CursorShape cursor;
    } cases[] = {{ToolText, PointerText, Qt::IBeamCursor},
                 {ToolLine, PointerCross, Qt::CrossCursor},
                 {ToolRectangle, PointerCross, Qt::CrossCursor},
                 {ToolCircle, PointerCross, Qt::CrossCursor},
                 {ToolOval, PointerCross, Qt::CrossCursor},
                 {ToolBarcode, PointerCross, Qt::CrossCursor}};
    for (const auto& c : cases) {
        w.clickTool(c.tool);
        EXPECT_EQ(w.checkedTool(), c.tool) << c.tool;
        EXPECT_EQ(w.ed().pointer, c.pointer) << c.tool;
        EXPECT_EQ(w.page()->cursor().shape(), c.cursor) << c.tool;
        w.clickTool(c.tool); // a second click lets it up again
        EXPECT_EQ(w.checkedTool(), ToolSelect) << c.tool;
        EXPECT_EQ(w.ed().pointer, PointerArrow) << c.tool;
    }

    // The picture tools show the cross while their chooser is open.
    for (int tool : {ToolBackground, ToolPicture}) {
        int pointer = 0, down = 0;
        // The hook records the pointer and the checked tool while the chooser is open. Once it
        // returns empty, the palette is back on select.
        w.win->pictureChooserOverride = [&](const QString&) {
            pointer = w.ed().pointer;
            down = w.checkedTool();
            return QString();
        };
        w.clickTool(tool);
        EXPECT_EQ(pointer, PointerCross) << tool;
        EXPECT_EQ(down, tool) << tool;
        EXPECT_EQ(w.checkedTool(), ToolSelect) << tool;
    }
    // None of the clicks above touched the document.
    EXPECT_FALSE(w.ed().isModified());
}

TEST(LineTool, DrawnDottedThenSolidAndSelected) {
    // At 75 % a stored point is the screen point divided by 0.75: 1500 → 2000, 3000 → 4000 and
    // 2250 → 3000.
    WindowDriver w(75);
    w.clickTool(ToolLine);
    w.press(1500, 1500);
    w.drag(3000, 2250);
    EXPECT_EQ(w.doc().count(), 0);
    const auto drawn = w.ed().beingDrawn();
    ASSERT_TRUE(drawn && std::holds_alternative<LineObject>(*drawn));
    const LineObject& pre = std::get<LineObject>(*drawn);
    // While dragging, the preview uses border style 3 and is not yet in the document.
    EXPECT_EQ(pre.borderStyle, 3);
    EXPECT_EQ(QPointF(pre.x2, pre.y2), QPointF(4000, 3000));
    EXPECT_FALSE(w.ed().isModified());
    // The line being drawn is on the screen.
    int inked = 0;
    // Samples nine points on the screen segment from (1500, 1500) to (3000, 2250), whose slope is
    // 750 / 1500 = 0.5; at least three must be inked.
    for (int i = 1; i < 10; ++i)
        inked += w.pixelIsInk(1500 + 150 * i, 1500 + 75 * i);
    EXPECT_GE(inked, 3);

    w.release(3000, 2250);
    EXPECT_FALSE(w.ed().beingDrawn());
    ASSERT_EQ(w.doc().count(), 1);
    const Object& o = w.doc().at(0);
    ASSERT_EQ(o.kind(), ObjectKind::Line);
    const LineObject& l = *o.as<LineObject>();
    // On release the line turns solid (style 1, width 1), is selected, and shows its end grip.
    EXPECT_EQ(l.borderStyle, 1);
    EXPECT_EQ(l.borderWidth, 1);
    EXPECT_EQ(QLineF(l.x1, l.y1, l.x2, l.y2), QLineF(2000, 2000, 4000, 3000));
    EXPECT_TRUE(w.ed().isModified());
    EXPECT_EQ(w.ed().selection(), o.id);
    EXPECT_TRUE(w.ed().marks().grip(Grip::NWSE1).Visible);
    EXPECT_EQ(w.checkedTool(), ToolSelect);
}

TEST(LineTool, ShiftSnapsToTheLongerAxis) {
    // Shift keeps only the longer of dx and dy, so 300, 450 becomes 0, 450. A tie such as −300,
    // 300 keeps dy. Holding Ctrl as well cancels the snap.
    const struct {
        const char* what;
        double dx, dy;
        Qt::KeyboardModifiers mods;
        double wantDx, wantDy;
    } cases[] = {
        {"steep", 300, 450, Qt::ShiftModifier, 0, 450},
        {"flat", 450, -300, Qt::ShiftModifier, 450, 0},
        {"tie goes vertical", -300, 300, Qt::ShiftModifier, 0, 300},
        {"shift and ctrl follow freely", 450, 300, Qt::ShiftModifier | Qt::ControlModifier, 450,
         300},
        {"no key", 450, 300, Qt::NoModifier, 450, 300},
    };
    for (const auto& c : cases) {
        WindowDriver w(100);
        w.clickTool(ToolLine);
        w.dragFromTo(3000, 3000, 3000 + c.dx, 3000 + c.dy, c.mods);
        ASSERT_EQ(w.doc().count(), 1) << c.what;
        const LineObject& l = *w.doc().at(0).as<LineObject>();
        EXPECT_EQ(QPointF(l.x1, l.y1), QPointF(3000, 3000)) << c.what;
        EXPECT_EQ(QPointF(l.x2, l.y2), QPointF(3000 + c.wantDx, 3000 + c.wantDy)) << c.what;
    }
}

TEST(ShapeTools, DraggedFromAnyCornerWithTheColoursOfTheStrip) {
    // Every drag covers the same screen rectangle, 1500..3000 by 2250..3000, starting from a
    // different corner. The stored rectangle comes out normalised whichever corner the drag starts
    // from.
    const struct {
        int tool, code, zoom;
        double x0, y0, x1, y1;
    } cases[] = {
        {ToolRectangle, ShapeRectangle, 100, 3000, 3000, 1500, 2250}, // up-left
        {ToolCircle, ShapeCircle, 100, 1500, 3000, 3000, 2250},       // up-right
        {ToolOval, ShapeOval, 100, 3000, 2250, 1500, 3000},           // down-left
        {ToolRectangle, ShapeRectangle, 50, 1500, 2250, 3000, 3000},  // down-right
    };
    for (const auto& c : cases) {
        WindowDriver w(c.zoom);
        w.ed().foreColour = 0x0000FF;
        w.ed().backColour = 0x00FF00;
        w.clickTool(c.tool);
        w.dragFromTo(c.x0, c.y0, c.x1, c.y1);
        ASSERT_EQ(w.doc().count(), 1) << c.tool;
        const Object& o = w.doc().at(0);
        ASSERT_EQ(o.kind(), ObjectKind::Shape) << c.tool;
        const ShapeObject& s = *o.as<ShapeObject>();
        EXPECT_EQ(s.shape, c.code) << c.tool;
        // r turns screen units into stored ones, so at 50 % the expected rectangle is 3000, 4500,
        // 3000 x 1500.
        const double r = 100.0 / c.zoom;
        EXPECT_EQ(QRectF(s.left, s.top, s.width, s.height),
                  QRectF(1500 * r, 2250 * r, 1500 * r, 750 * r))
            << c.tool;
        // The fill takes the back colour and the border takes the fore colour, both solid and
        // width 1. The whole drag is a single undo step.
        EXPECT_EQ(s.backStyle, 1);
        EXPECT_EQ(s.backColour, 0x00FF00u);
        EXPECT_EQ(s.borderColour, 0x0000FFu);
        EXPECT_EQ(s.borderStyle, 1);
        EXPECT_EQ(s.borderWidth, 1);
        EXPECT_EQ(w.ed().selection(), o.id);
        EXPECT_EQ(w.checkedTool(), ToolSelect);
        EXPECT_EQ(w.ed().undoStack().count(), 1);
    }
}

// The shape being dragged out is on the screen before it is in the document.
TEST(ShapeTools, ShownWhileDragged) {
    WindowDriver w(100);
    w.ed().foreColour = 0;
    w.clickTool(ToolRectangle);
    w.press(1500, 1500);
    w.drag(3000, 3000);
    EXPECT_EQ(w.doc().count(), 0);
    int inked = 0;
    for (int i = 1; i < 10; ++i)
        inked += w.pixelIsInk(1500 + 150 * i, 1500);
    EXPECT_GE(inked, 3);
    w.release(3000, 3000);
    EXPECT_EQ(w.doc().count(), 1);
}

namespace {
// What the text dialog does on OK: a caption, the rest as offered.
std::optional<TextChoice> typeSale(Editor&, const TextChoice& start, bool) {
    TextChoice c = start;
    c.text = QStringLiteral("SALE");
    return c;
}
} // namespace

TEST(TextTool, ReleaseMakesATextThroughTheDialog) {
    const struct {
        QStringList fonts;
        const char* want;
    } cases[] = {{{"굴림", "평붓", "굴림체"}, "평붓"}, {{"굴림", "굴림체"}, "굴림체"}};
    // In these cases the offered font is 평붓 when the module's list has it and 굴림체 otherwise, and
    // the offered size is 72.
    for (const auto& c : cases) {
        WindowDriver w(50);
        w.ed().module.gFontNames = c.fonts;
        int calls = 0;
        bool wasNew = false;
        TextChoice offered;
        w.win->textDialogOverride = [&](Editor& ed, const TextChoice& start, bool isNew) {
            ++calls;
            wasNew = isNew;
            offered = start;
            return typeSale(ed, start, isNew);
        };
        w.clickTool(ToolText);
        w.press(1500, 3000);
        // The text is placed at the release point, not the press. At 50 % the release at (1800,
        // 3300) is stored at (3600, 6600).
        w.release(1800, 3300);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(wasNew);
        EXPECT_EQ(offered.fontName, QString::fromUtf8(c.want));
        EXPECT_EQ(offered.size, 72);
        ASSERT_EQ(w.doc().count(), 1);
        const Object& o = w.doc().at(0);
        ASSERT_EQ(o.kind(), ObjectKind::Text);
        const TextObject& t = *o.as<TextObject>();
        EXPECT_EQ(t.caption, "SALE");
        EXPECT_EQ(t.fontName, QString::fromUtf8(c.want));
        EXPECT_EQ(t.fontSize, 72);
        EXPECT_EQ(QPointF(t.left, t.top), QPointF(3600, 6600));
        EXPECT_EQ(w.ed().selection(), o.id);
        EXPECT_EQ(w.checkedTool(), ToolSelect);
        EXPECT_TRUE(w.ed().isModified());
    }
}

TEST(TextTool, CancelOrAnEmptyCaptionLeavesNothing) {
    // Cancelling and returning a caption of blanks behave alike. Nothing is added, the earlier
    // selection is dropped, and neither an undo step nor the modified flag appears.
    for (bool cancel : {true, false}) {
        WindowDriver w(100);
        const ObjectId s = w.addShape(1500, 1500, 900, 900);
        w.click(1800, 1800); // something selected before
        ASSERT_EQ(w.ed().selection(), s);
        w.win->textDialogOverride = [&](Editor&, const TextChoice& start,
                                        bool) -> std::optional<TextChoice> {
            if (cancel) return std::nullopt;
            TextChoice c = start;
            c.text = QStringLiteral("   ");
            return c;
        };
        w.clickTool(ToolText);
        w.click(3000, 3000);
        EXPECT_EQ(w.doc().count(), 1) << cancel;
        EXPECT_EQ(w.ed().selection(), 0u) << cancel;
        EXPECT_FALSE(w.ed().marks().anyVisible()) << cancel;
        EXPECT_FALSE(w.ed().isModified()) << cancel;
        EXPECT_EQ(w.ed().undoStack().count(), 0) << cancel;
        EXPECT_EQ(w.checkedTool(), ToolSelect) << cancel;
    }
}

TEST(TextTool, PressOnAPictureStillMakesATextAtTheRelease) {
    WindowDriver w(100);
    const ObjectId pic = w.addPicture(1500, 1500, 1500, 1500);
    w.win->textDialogOverride = typeSale;
    w.clickTool(ToolText);
    w.press(2250, 2250);
    w.drag(3600, 3600);
    // Dragging with the text tool over the picture does not hide it, and the picture keeps its
    // place.
    EXPECT_EQ(w.ed().hiddenObject(), 0u);
    w.release(4500, 3900);
    ASSERT_EQ(w.doc().count(), 2);
    const Object& t = w.doc().at(1);
    ASSERT_EQ(t.kind(), ObjectKind::Text);
    EXPECT_EQ(QPointF(t.as<TextObject>()->left, t.as<TextObject>()->top), QPointF(4500, 3900));
    EXPECT_EQ(w.ed().selection(), t.id);
    EXPECT_EQ(w.as<PictureObject>(pic).left, 1500);
    EXPECT_EQ(w.ed().undoStack().count(), 1);
}

TEST(PictureTool, PlacedInsideTheMarginsAndSizedToThePage) {
    // Margins 737.1 on every side; paper 210 x 297 mm (56.7 twips a millimetre).
    const double mm = 56.7, margins = 2 * 737.1, across = 210 * mm - margins;
    const struct {
        const char* what;
        int zoom;
        bool landscape;
        int w, h;            // pixels
        double wantW, wantH; // at 100 %
    } cases[] = {
        {"natural size", 100, false, 60, 40, 900, 600},
        {"natural size at 50 %", 50, false, 60, 40, 900, 600},
        {"too wide, portrait: a quarter of the width", 100, false, 800, 400, across / 4,
         across / 8},
        {"too tall, portrait, at 50 %", 50, false, 300, 1200, across / 4, across},
        {"too wide, landscape: a quarter of the height", 100, true, 1200, 300, across, across / 4},
    };
    // 60 x 40 pixels are stored as 900 x 600 at any zoom, 15 per pixel. 800 x 400 pixels are
    // expected at 2608.2 x 1304.1, which keeps the 2:1 shape.
    for (const auto& c : cases) {
        WindowDriver w(c.zoom);
        if (c.landscape) {
            // Landscape swaps the paper sides by replacing the whole document, and this happens
            // before the saved text is captured.
            Document d = w.doc();
            d.page.width = static_cast<float>(297 * mm);
            d.page.height = static_cast<float>(210 * mm);
            w.ed().replaceDocument(d);
        }
        const std::string start = w.saved().toStdString();
        const QString file = w.pictureFile(c.w, c.h);
        w.win->pictureChooserOverride = [&](const QString&) { return file; };
        w.clickTool(ToolPicture);
        ASSERT_EQ(w.doc().count(), 1) << c.what;
        const Object& o = w.doc().at(0);
        ASSERT_EQ(o.kind(), ObjectKind::Picture) << c.what;
        const PictureObject& p = *o.as<PictureObject>();
        const double z = c.zoom / 100.0;
        // The picture is placed 100 screen units inside the top-left margins, so at 50 % that is
        // 737.1 + 200 = 937.1.
        EXPECT_NEAR(p.left, 737.1 + 100 / z, 0.01) << c.what;
        EXPECT_NEAR(p.top, 737.1 + 100 / z, 0.01) << c.what;
        EXPECT_NEAR(p.width, c.wantW, 0.01) << c.what;
        EXPECT_NEAR(p.height, c.wantH, 0.01) << c.what;
        EXPECT_EQ(p.path, file);
        EXPECT_EQ(w.ed().selection(), o.id);
        EXPECT_TRUE(w.ed().isModified());
        EXPECT_EQ(w.checkedTool(), ToolSelect);
        // Undoing the placement restores the captured saved text and clears the modified flag.
        w.ed().undoStack().undo();
        EXPECT_EQ(w.saved().toStdString(), start) << c.what;
        EXPECT_FALSE(w.ed().isModified()) << c.what;
    }
}

TEST(PictureTool, CancelAndUnreadableFilesLeaveTheDocumentAlone) {
    WindowDriver w(100);
    QFile bad(w.dir.filePath("broken.bmp"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The file starts with the bitmap signature but holds no readable image.
    bad.write("BM this is not a picture");
    bad.close();
    // An empty path is a cancel and is not reported. The broken file is reported, which makes one
    // prompt in total.
    for (const QString& file : {QString(), bad.fileName()}) {
        w.win->pictureChooserOverride = [&](const QString&) { return file; };
        w.clickTool(ToolPicture);
        EXPECT_EQ(w.doc().count(), 0) << file.toStdString();
        EXPECT_FALSE(w.ed().isModified()) << file.toStdString();
        EXPECT_EQ(w.ed().selection(), 0u);
    }
    EXPECT_EQ(w.prompts.size(), 1); // the unreadable file is reported
}
