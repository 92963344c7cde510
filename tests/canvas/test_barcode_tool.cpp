#include "canvas/WindowDriver.h"
#include "editing/BarcodeDialogLogic.h"

#include <gtest/gtest.h>

using namespace zep;
using zep::test::WindowDriver;

namespace {
// Answers the barcode dialog with a choice, recording what it was opened with.
struct ScriptedBarcodeDialog {
    std::optional<BarcodeChoice> answer;
    std::vector<std::pair<BarcodeChoice, bool>> opened;
    void install(WindowDriver& w) {
        w.win->barcodeDialogOverride = [this](Editor&, const BarcodeChoice& start, bool isNew) {
            opened.emplace_back(start, isNew);
            return answer;
        };
    }
};
} // namespace

TEST(BarcodeTool, DraggedBoxTakesTheDialogsChoiceAsOneStep) {
    WindowDriver w(50);
    ScriptedBarcodeDialog dlg;
    dlg.install(w);
    dlg.answer = BarcodeChoice{BarcodeQr, QStringLiteral("안녕 {이름}"), false, 0x00FF00};
    w.ed().foreColour = 0x0000FF;
    w.clickTool(ToolBarcode);
    EXPECT_EQ(w.ed().pointer, PointerCross);
    w.press(3000, 2250);
    w.drag(1500, 1500);
    // Shown while dragged, not yet in the document.
    ASSERT_TRUE(w.ed().beingDrawn());
    EXPECT_TRUE(std::holds_alternative<BarcodeObject>(*w.ed().beingDrawn()));
    EXPECT_EQ(w.doc().count(), 0);
    w.release(1500, 1500);

    ASSERT_EQ(dlg.opened.size(), 1u);
    EXPECT_TRUE(dlg.opened[0].second);
    EXPECT_EQ(dlg.opened[0].first.data, QStringLiteral("880123456789")); // the first one's data
    EXPECT_EQ(dlg.opened[0].first.colour, 0x0000FF);                     // the strip's colour
    ASSERT_EQ(w.doc().count(), 1);
    const BarcodeObject& b = *w.doc().at(0).as<BarcodeObject>();
    EXPECT_EQ(QRectF(b.left, b.top, b.width, b.height), QRectF(3000, 3000, 3000, 1500));
    EXPECT_EQ(applyBarcodeChoice(b, *dlg.answer), b);
    EXPECT_EQ(w.ed().selection(), w.doc().at(0).id);
    EXPECT_EQ(w.checkedTool(), ToolSelect);
    EXPECT_EQ(w.ed().undoStack().count(), 1);

    // The next one starts from this choice; a click places it at its usual size.
    dlg.answer->data = QStringLiteral("두 번째");
    w.clickTool(ToolBarcode);
    w.click(4500, 4500);
    ASSERT_EQ(dlg.opened.size(), 2u);
    EXPECT_EQ(dlg.opened[1].first.symbology, BarcodeQr);
    EXPECT_EQ(dlg.opened[1].first.data, QStringLiteral("안녕 {이름}"));
    ASSERT_EQ(w.doc().count(), 2);
    const BarcodeObject& c = *w.doc().at(1).as<BarcodeObject>();
    EXPECT_EQ(QSizeF(c.width, c.height), defaultBarcodeSize(BarcodeQr));

    // Cancelled: nothing, and the select tool is back.
    dlg.answer.reset();
    w.clickTool(ToolBarcode);
    w.dragFromTo(1500, 4500, 3000, 6000);
    EXPECT_EQ(w.doc().count(), 2);
    EXPECT_EQ(w.checkedTool(), ToolSelect);
    EXPECT_EQ(w.ed().undoStack().count(), 2);
}

// Barcodes behave as shapes do under the select tool: a right press opens
// the object menu with its size item, a double click the barcode dialog.
TEST(BarcodeTool, SelectedBarcodeHasTheObjectMenuAndItsDialog) {
    WindowDriver w(100);
    ScriptedBarcodeDialog dlg;
    dlg.install(w);
    const ObjectId id = w.addBarcode(1500, 1500, 3000, 1500);
    w.lastMenuReset();
    w.click(2250, 2250, Qt::RightButton);
    ASSERT_TRUE(w.menuShown());
    EXPECT_EQ(w.win->lastMenu, ContextMenu::Object);
    EXPECT_TRUE(w.win->lastMenuState.sizeEditVisible);
    EXPECT_EQ(w.ed().selection(), id);

    dlg.answer = BarcodeChoice{BarcodeEan13, QStringLiteral("880123456789"), true, 0};
    w.doubleClick(2250, 2250);
    ASSERT_EQ(dlg.opened.size(), 1u);
    EXPECT_FALSE(dlg.opened[0].second);
    EXPECT_EQ(w.ed().undoStack().count(), 0); // confirmed unchanged: no step
    dlg.answer->showText = false;
    w.doubleClick(2250, 2250);
    EXPECT_FALSE(w.as<BarcodeObject>(id).showText);
    EXPECT_EQ(w.ed().undoStack().undoText(), step::kBarcode);
}
