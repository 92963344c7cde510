/*
 * Checks undo and redo against the saved file bytes: stepping back over any edit must give exactly
 * the bytes from before it. The tests drive a WindowDriver window with the pointer, the keys and
 * direct Editor calls. Where a dialog is needed, WithDialogs installs ScriptedDialogs as the
 * editor's host. The line, shape, size and barcode dialogs then return whatever the test stored,
 * and every other host call goes to the window, whose overrides answer the text, picture, page
 * setup and file dialogs. Step names and enabled states are read from the window's undo and redo
 * actions.
 */
#include "canvas/WindowDriver.h"
#include "editing/LineShapeDialogLogic.h"
#include "model/Geometry.h"

#include <QAction>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace zep;
using zep::test::WindowDriver;

namespace {

// The window as the editor's host, but with the line, shape and size dialogs
// answered by the test (the window has no hooks for them).
class ScriptedDialogs : public EditorHost {
public:
    explicit ScriptedDialogs(MainWindow& w) : w_(w) {}
    // Each optional is returned as that dialog's answer, and empty means no answer. A stored value
    // stays until the test replaces it, so one answer serves every later call of the same dialog.
    std::optional<LineLook> line;
    std::optional<ShapeLook> shape;
    std::optional<ObjectData> size;
    std::optional<BarcodeChoice> barcode;

    std::optional<LineLook> runLineDialog(Editor&, const LineLook&) override { return line; }
    std::optional<ShapeLook> runShapeDialog(Editor&, const ShapeLook&) override { return shape; }
    std::optional<ObjectData> runSizeDialog(Editor&, const ObjectData&) override { return size; }
    std::optional<BarcodeChoice> runBarcodeDialog(Editor&, const BarcodeChoice&, bool) override {
        return barcode;
    }

    // These hooks go to the window unchanged, so overrides that a test sets on w.win, such as
    // textDialogOverride or pictureChooserOverride, keep answering while this host is installed.
    std::optional<TextChoice> runTextDialog(Editor& e, const TextChoice& s, bool n) override {
        return w_.runTextDialog(e, s, n);
    }
    QString runPictureChooser(const QString& s) override { return w_.runPictureChooser(s); }
    std::optional<PageSetup> runPageSetup(Editor& e, const PageSetup& p) override {
        return w_.runPageSetup(e, p);
    }
    void showContextMenu(Editor& e, ContextMenu m, const ContextMenuState& s) override {
        w_.showContextMenu(e, m, s);
    }
    void showMessage(const QString& t, const QString& x) override { w_.showMessage(t, x); }
    QString openFileDialog(const QString& t, const QString& f, const QString& n) override {
        return w_.openFileDialog(t, f, n);
    }
    QString saveFileDialog(const QString& t, const QString& f, const QString& n) override {
        return w_.saveFileDialog(t, f, n);
    }
    void setBusy(bool b) override { w_.setBusy(b); }
    void pageChanged(const QRectF& r) override { w_.pageChanged(r); }
    void layoutChanged() override { w_.layoutChanged(); }
    void statusChanged() override { w_.statusChanged(); }
    void titleChanged() override { w_.titleChanged(); }
    void toolChanged() override { w_.toolChanged(); }
    void zoomBoxChanged() override { w_.zoomBoxChanged(); }
    void pasteStateChanged() override { w_.pasteStateChanged(); }

private:
    // A reference, so the window must outlive this host. WithDialogs takes both from the same
    // driver.
    MainWindow& w_;
};

// Installs the scripted dialogs for a test's lifetime.
struct WithDialogs {
    WindowDriver& w;
    ScriptedDialogs dialogs;
    // Each test declares this after its WindowDriver, so it is destroyed first and hands the
    // editor back to the window while the window still exists.
    explicit WithDialogs(WindowDriver& d) : w(d), dialogs(*d.win) { w.ed().setHost(&dialogs); }
    // Puts the window back as host so that the editor does not keep a pointer to the dialogs being
    // destroyed.
    ~WithDialogs() { w.ed().setHost(w.win.get()); }
};

// A page of about thirty objects of every kind with decimal values, and a
// background, as the saved state.
void fillPage(WindowDriver& w, const QString& background) {
    // fmod wraps the positions on the page. For i = 1: x = 300 + 1333.3 = 1633.3 and y = 400 +
    // 2837.5 = 3237.5. i % 4 cycles through shape, line, text and picture, eight of each. Shape
    // borders run from 0 to 5 and line widths from 1 to 3.
    for (int i = 0; i < 32; ++i) {
        const double x = 300 + std::fmod(i * 1333.3, 8500),
                     y = 400 + std::fmod(i * 567.5 * 5, 14000);
        switch (i % 4) {
        case 0:
            w.addShape(x, y, 1200.7 + (i % 5) * 333.3, 900.3 + (i % 3) * 567.5, i % 6);
            break;
        case 1:
            w.addLine(x, y, x + 1500.3, y + (i % 3) * 300.7, 1 + i % 3);
            break;
        case 2:
            w.addText(x, y, QStringLiteral("SALE %1").arg(i));
            break;
        default:
            w.addPicture(x, y, 1333.3, 567.5 + i * 10.1);
        }
    }
    // The background is set on a copy and loaded with replaceDocument, so it belongs to the saved
    // state, and the test asserts that the document is unmodified afterwards.
    Document d = w.doc();
    d.background = {background, Picture::load(background)};
    w.ed().replaceDocument(d);
}

// A point on the object as the page shows it now.
QPointF pointOn(WindowDriver& w, ObjectId id) {
    // A line is hit at the midpoint of its two ends, scaled by the zoom; any other kind is hit at
    // the centre of its bounds at that zoom. For a line from (1500, 4500) to (4500, 4800) at 100
    // %, this gives (3000, 4650).
    const ObjectData& d = w.obj(id).data;
    const double z = w.ed().z();
    if (const auto* l = std::get_if<LineObject>(&d))
        return {z * (l->x1 + l->x2) / 2, z * (l->y1 + l->y2) / 2};
    return boundsAt(d, z).center();
}

// The text of the window's undo action, which names the step it would take back.
QString undoText(WindowDriver& w) {
    return w.win->action(QStringLiteral("mnu실행취소"))->text();
}

} // namespace

// A few hundred random edits of every kind: every undo step returns to
// exactly the bytes before it, undoing all gives the saved bytes (and only
// there is the document unchanged), redoing all gives the edited bytes.
TEST(Undo, RandomEditsUndoAndRedoToTheExactBytes) {
    WindowDriver w(100);
    WithDialogs scripted(w);
    ScriptedDialogs& dialogs = scripted.dialogs;
    // Two image files of different sizes, so changing a picture or background between them changes
    // the stored data.
    const QString fileA = w.pictureFile(40, 30, QStringLiteral("a.bmp"));
    const QString fileB = w.pictureFile(70, 20, QStringLiteral("b.bmp"));
    fillPage(w, fileA);
    Editor& ed = w.ed();
    ASSERT_GE(ed.doc().count(), 30);
    ASSERT_FALSE(ed.isModified());

    // A fixed seed, so a failing edit number comes back on every run.
    std::mt19937 rng(20240611);
    auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // roll(n) is uniform over 0 to n - 1. step(p) is a multiple of 15 from -15p to 15p; for
    // example, step(40) lies in -600 to 600. 0 is possible, so some drags and pulls do not move at
    // all.
    auto step = [&](int pixels) { return 15.0 * (roll(2 * pixels + 1) - pixels); };
    // Picks a random id, limited to one kind when one is given. It gives 0 when no object of that
    // kind is left, and several cases then skip their edit.
    auto anyObject = [&](std::optional<ObjectKind> kind = {}) -> ObjectId {
        std::vector<ObjectId> ids;
        for (const Object& o : ed.doc().objects())
            if (!kind || o.kind() == *kind) ids.push_back(o.id);
        return ids.empty() ? 0 : ids[static_cast<size_t>(roll(static_cast<int>(ids.size())))];
    };
    const ColourValue colours[] = {0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0x123456, 0xFF8000};
    auto colour = [&] { return colours[roll(6)]; };

    // The bytes at each undo index, recorded after every step.
    std::vector<std::string> states{w.saved().toStdString()};
    // Keeps exactly one entry per undo index up to the current one, storing the bytes at that
    // index. states[0] stays the bytes of the saved file.
    auto record = [&] {
        const auto i = static_cast<size_t>(ed.undoStack().index());
        states.resize(i + 1);
        states[i] = w.saved().toStdString();
    };
    // Checked at the end to show that drags, grip pulls and dialogs actually ran among the random
    // edits.
    int drags = 0, resizes = 0, dialogsRun = 0;
    for (int n = 0; n < 300; ++n) {
        const int before = ed.undoStack().index();
        const std::string bytesBefore = w.saved().toStdString();
        // Set by edits that may join the step before them. For these, an unchanged index does not
        // prove unchanged bytes, so the check for a change without a step is skipped.
        bool mayMerge = false;
        // 17 outcomes: cases 0 to 15, plus the default, which only changes the zoom.
        const int op = roll(17);
        // Each edit starts with nothing selected, and each case selects its own object.
        ed.deselect();
        switch (op) {
        case 0: { // drag an object
            const ObjectId id = anyObject();
            if (!id) break;
            const QPointF p = pointOn(w, id);
            w.dragFromTo(p.x(), p.y(), p.x() + step(40), p.y() + step(40));
            ++drags;
            break;
        }
        case 1: { // pull a grip
            const ObjectId id = anyObject();
            if (!id || w.obj(id).kind() == ObjectKind::Text) break;
            ed.select(id);
            const SelectionMarks m = ed.marks();
            std::vector<GripMark> grips;
            // Only visible grips are candidates. g.Left + 45 and g.Top + 45 give the grip's
            // centre.
            for (const GripMark& g : m.grips)
                if (g.Visible) grips.push_back(g);
            const GripMark g = grips[static_cast<size_t>(roll(static_cast<int>(grips.size())))];
            const double x = g.Left + 45, y = g.Top + 45;
            w.press(x, y);
            w.drag(x + step(20), y + step(20));
            // The release point is rolled again, so it can differ from the last drag point.
            w.release(x + step(20), y + step(20));
            ++resizes;
            break;
        }
        case 2: { // nudges
            const ObjectId id = anyObject();
            if (!id) break;
            ed.select(id);
            // One to four presses of KeyLeft plus 0 to 3, each with or without Shift.
            for (int k = roll(4); k >= 0; --k)
                ed.keyPress(KeyLeft + roll(4), roll(2) ? ShiftShift : ShiftNone);
            mayMerge = true;
            break;
        }
        case 3:
            ed.select(anyObject());
            ed.deleteSelection();
            break;
        case 4:
            ed.select(anyObject());
            ed.cutSelection();
            // Cut and paste make two steps. Recording between them stores the bytes at the cut's
            // index, so the one-step check after the switch still sees a single new entry, for the
            // paste.
            record();
            ed.paste();
            break;
        case 5:
            ed.select(anyObject());
            ed.copySelection();
            ed.paste();
            break;
        case 6: {
            ed.select(anyObject());
            void (Editor::*moves[])() = {&Editor::bringForward, &Editor::sendBackward,
                                         &Editor::bringToFront, &Editor::sendToBack};
            (ed.*moves[roll(4)])();
            break;
        }
        case 7:
            ed.select(anyObject());
            ed.beginColourSession();
            for (int k = roll(3); k >= 0; --k)
                ed.applyColour(roll(2) ? ColourSide::Fore : ColourSide::Back, colour());
            mayMerge = true;
            break;
        case 8: { // the text dialog
            const ObjectId id = anyObject(ObjectKind::Text);
            if (!id) break;
            const double sizes[] = {9.75, 13, 27.5, 36, 72};
            // r chooses the text: 0 empties it, 1 replaces it, and any other value keeps it. Size,
            // bold and colour change every time.
            const int r = roll(10);
            w.win->textDialogOverride = [&](Editor&, const TextChoice& start, bool) {
                TextChoice c = start;
                c.size = sizes[roll(5)];
                c.bold = !c.bold;
                c.colour = colour();
                if (r == 0) c.text = QStringLiteral("  "); // an emptied text goes
                if (r == 1) c.text = QStringLiteral("OPEN %1").arg(roll(100));
                return std::optional<TextChoice>(c);
            };
            ed.select(id);
            ed.editSelection();
            ++dialogsRun;
            break;
        }
        case 9: { // the line or shape dialog
            const ObjectId id = anyObject(roll(2) ? ObjectKind::Line : ObjectKind::Shape);
            if (!id) break;
            dialogs.line = LineLook{colour(), 1 + roll(5), 1 + roll(4)};
            // Both answers are set because the kind rolled above decides which of the two dialogs
            // opens.
            dialogs.shape =
                ShapeLook{colour(), colour(), 1 + roll(5), roll(2), 1 + roll(4), roll(6)};
            ed.select(id);
            ed.editSelection();
            ++dialogsRun;
            break;
        }
        case 10: { // the size dialog
            const ObjectId id = anyObject();
            if (!id || w.obj(id).kind() == ObjectKind::Text) break;
            ObjectData d = w.obj(id).data;
            // A line gets a longer x2; any other kind except text gets a wider and 10 % taller
            // box, each value passed through editValue. A roll of 0 leaves the added width at 0.
            std::visit(
                [&](auto& o) {
                    using T = std::decay_t<decltype(o)>;
                    if constexpr (std::is_same_v<T, LineObject>) {
                        o.x2 = editValue(o.x2 + 56.7 * roll(10));
                    } else if constexpr (!std::is_same_v<T, TextObject>) {
                        o.width = editValue(o.width + 56.7 * roll(10));
                        o.height = editValue(o.height * 1.1);
                    }
                },
                d);
            dialogs.size = d;
            ed.select(id);
            ed.sizeSelection();
            break;
        }
        case 11: { // page setup
            PageSetup p = ed.doc().page;
            if (roll(2)) {
                // Width and height are swapped together with flipping landscape, so the two stay
                // consistent.
                std::swap(p.width, p.height);
                p.landscape = !p.landscape;
            }
            const float margins[] = {567.f, 737.1f, 1134.f};
            p.marginLeft = margins[roll(3)];
            p.marginTop = margins[roll(3)];
            ed.setPageSetup(p);
            break;
        }
        case 12: // background
            if (roll(2)) {
                const QString file = roll(2) ? fileA : fileB;
                w.win->pictureChooserOverride = [file](const QString&) { return file; };
                ed.changeBackground();
            } else {
                ed.clearBackground();
            }
            break;
        case 13: { // pictures: original size or another file
            const ObjectId id = anyObject(ObjectKind::Picture);
            if (!id) break;
            ed.select(id);
            if (roll(2)) {
                ed.restorePictureSize();
            } else {
                const QString file = roll(2) ? fileA : fileB;
                w.win->pictureChooserOverride = [file](const QString&) { return file; };
                ed.changePicture();
            }
            break;
        }
        case 14: { // draw a line or shape
            // One of the four tools from ToolLine onward, dragged from a point on a 15-twip grid.
            // A zero step gives a drag that does not move.
            ed.toolButtonClicked(ToolLine + roll(4));
            const double x = 600 + 15 * roll(400), y = 600 + 15 * roll(600);
            w.dragFromTo(x, y, x + step(60), y + step(60));
            break;
        }
        case 15: { // a new text through the text tool
            w.win->textDialogOverride = [&](Editor&, const TextChoice& start, bool) {
                TextChoice c = start;
                c.text = QStringLiteral("NEW");
                c.size = 13;
                return std::optional<TextChoice>(c);
            };
            ed.toolButtonClicked(ToolText);
            // The click places a new text, and its dialog answers with NEW at 13 points.
            w.click(600 + 15 * roll(400), 600 + 15 * roll(600));
            break;
        }
        default: { // the zoom is the view's, not the document's
            const int zooms[] = {33, 50, 75, 100, 150, 200};
            ed.applyZoom(zooms[roll(6)]);
            EXPECT_EQ(w.saved().toStdString(), bytesBefore) << "zoom at edit " << n;
        }
        }
        // No edit may leave the editor captured once its calls have returned.
        ASSERT_FALSE(ed.captured()) << "edit " << n << " (" << op << ")";
        const int after = ed.undoStack().index();
        ASSERT_GE(after, before) << "edit " << n;
        if (after == before && !mayMerge) {
            ASSERT_EQ(w.saved().toStdString(), bytesBefore)
                << "a change without a step at edit " << n << " (" << op << ")";
        }
        // One new entry at most: an edit that made two steps would grow states by two and fail
        // here.
        const size_t known = states.size();
        record();
        ASSERT_GE(known + 1, states.size()) << "more than one step at edit " << n;
    }
    EXPECT_GT(drags, 0);
    EXPECT_GT(resizes, 0);
    EXPECT_GT(dialogsRun, 0);
    // More than 150 steps, so most of the 300 edits really changed the document.
    ASSERT_GT(ed.undoStack().index(), 150);
    const std::string edited = w.saved().toStdString();

    // Undo one step at a time. Each undo must land on the exact bytes recorded for its index, and
    // the document counts as unmodified only where those bytes equal the saved ones.
    while (ed.undoStack().canUndo()) {
        ed.undoStack().undo();
        const int i = ed.undoStack().index();
        ASSERT_EQ(w.saved().toStdString(), states[static_cast<size_t>(i)])
            << "after undoing to step " << i;
        EXPECT_EQ(ed.isModified(), w.saved().toStdString() != states[0]) << "at step " << i;
    }
    EXPECT_EQ(w.saved().toStdString(), states[0]);
    EXPECT_FALSE(ed.isModified());

    // Redo to the end must retrace the same recorded bytes and finish on the edited file.
    while (ed.undoStack().canRedo()) {
        ed.undoStack().redo();
        const int i = ed.undoStack().index();
        ASSERT_EQ(w.saved().toStdString(), states[static_cast<size_t>(i)])
            << "after redoing to step " << i;
    }
    EXPECT_EQ(w.saved().toStdString(), edited);
    EXPECT_TRUE(ed.isModified());
}

// Every command marks the document changed and is one step, named in the
// undo item; one undo gives back the saved bytes and the unchanged state.
TEST(Undo, EveryCommandIsOneStepBackToTheSavedState) {
    WindowDriver w(100);
    WithDialogs scripted(w);
    ScriptedDialogs& dialogs = scripted.dialogs;
    const QString fileA = w.pictureFile(40, 30, QStringLiteral("a.bmp"));
    const QString fileB = w.pictureFile(70, 20, QStringLiteral("b.bmp"));
    // One object of each kind, with decimal sizes, plus a background below, all loaded as the
    // saved state.
    const ObjectId shp = w.addShape(1500, 1500, 1500.5, 900.3);
    const ObjectId lin = w.addLine(1500, 4500, 4500, 4800);
    const ObjectId txt = w.addText(6000, 1500);
    const ObjectId pic = w.addPicture(6000, 4500, 1333.3, 567.5);
    const ObjectId bar = w.addBarcode(1500, 6000, 2000.5, 1300.3);
    {
        Document d = w.doc();
        d.background = {fileA, Picture::load(fileA)};
        w.ed().replaceDocument(d);
    }
    Editor& ed = w.ed();
    // Makes the next picture chooser answer with file.
    auto choose = [&](const QString& file) {
        w.win->pictureChooserOverride = [file](const QString&) { return file; };
    };
    // Makes the next text dialog keep its start values except for the text and size given.
    auto answerText = [&](const QString& text, double size) {
        w.win->textDialogOverride = [=](Editor&, const TextChoice& start, bool) {
            TextChoice c = start;
            c.text = text;
            c.size = size;
            return std::optional<TextChoice>(c);
        };
    };
    // Each case names the step its undo item must show. Every case starts from the saved state
    // because the case before it was undone.
    const struct {
        const char* what;
        QString step;
        std::function<void()> run;
    } cases[] = {
        {"drag", step::kMove, [&] { w.dragFromTo(2250, 1950, 2550, 2250); }},
        {"grip", step::kResize,
         [&] {
             ed.select(shp);
             const GripMark g = ed.marks().grip(Grip::NWSE1);
             w.press(g.Left + 45, g.Top + 45);
             w.drag(g.Left + 345, g.Top + 345);
             w.release(g.Left + 345, g.Top + 345);
         }},
        {"arrow key", step::kMove,
         [&] {
             // The click falls inside the picture's box (6000, 4500, 1333.3 by 567.5) and selects
             // it, so the arrow key sent to the window moves the picture.
             w.click(6300, 4700);
             QTest::keyClick(w.win.get(), Qt::Key_Right);
         }},
        {"delete", step::kDelete,
         [&] {
             ed.select(lin);
             ed.deleteSelection();
         }},
        {"cut", step::kCut,
         [&] {
             ed.select(pic);
             ed.cutSelection();
         }},
        {"paste", step::kPaste,
         [&] {
             ed.select(shp);
             ed.copySelection();
             ed.paste();
         }},
        {"bring forward", step::kRestack,
         [&] {
             ed.select(lin);
             ed.bringForward();
         }},
        {"send backward", step::kRestack,
         [&] {
             ed.select(lin);
             ed.sendBackward();
         }},
        {"bring to front", step::kRestack,
         [&] {
             ed.select(lin);
             ed.bringToFront();
         }},
        {"send to back", step::kRestack,
         [&] {
             ed.select(lin);
             ed.sendToBack();
         }},
        {"colour of a line", step::kColour,
         [&] {
             // Two colours in one session still make a single step, as the check that the index is
             // 1 requires.
             ed.select(lin);
             ed.beginColourSession();
             ed.applyColour(ColourSide::Fore, 0x0000FF);
             ed.applyColour(ColourSide::Fore, 0x00FF00);
         }},
        {"fill of a shape", step::kColour,
         [&] {
             ed.select(shp);
             ed.beginColourSession();
             ed.applyColour(ColourSide::Back, 0x00FF00);
         }},
        {"text dialog", step::kText,
         [&] {
             answerText(QStringLiteral("OPEN"), 13);
             ed.select(txt);
             ed.editSelection();
         }},
        {"text emptied", step::kText,
         [&] {
             // An empty answer must still be a single text step that one undo reverses.
             answerText(QString(), 13);
             ed.select(txt);
             ed.editSelection();
         }},
        {"double click on a text", step::kText,
         [&] {
             answerText(QStringLiteral("SALE"), 48);
             const QPointF p = pointOn(w, txt);
             w.doubleClick(p.x(), p.y());
         }},
        {"line dialog", step::kLine,
         [&] {
             dialogs.line = LineLook{0x0000FF, 2, 3};
             ed.select(lin);
             ed.editSelection();
         }},
        {"shape dialog", step::kShape,
         [&] {
             dialogs.shape = ShapeLook{0x0000FF, 0x00FF00, 2, 0, 4, ShapeOval};
             ed.select(shp);
             ed.editSelection();
         }},
        {"size dialog", step::kResize,
         [&] {
             ShapeObject s = w.as<ShapeObject>(shp);
             s.width = 2000.5;
             dialogs.size = s;
             ed.select(shp);
             ed.sizeSelection();
         }},
        {"barcode grip", step::kResize,
         [&] {
             ed.select(bar);
             const GripMark g = ed.marks().grip(Grip::NESW0);
             // Pressed at the grip's centre and pulled 300 twips left and 300 down.
             w.press(g.Left + 45, g.Top + 45);
             w.drag(g.Left - 255, g.Top + 345);
             w.release(g.Left - 255, g.Top + 345);
         }},
        {"barcode dialog", step::kBarcode,
         [&] {
             dialogs.barcode = BarcodeChoice{BarcodeQr, QStringLiteral("가격 {가격}"), false, 255};
             ed.select(bar);
             ed.editSelection();
         }},
        {"double click on a barcode", step::kBarcode,
         [&] {
             dialogs.barcode = BarcodeChoice{BarcodeEan8, QStringLiteral("1234567"), true, 0};
             const QPointF p = pointOn(w, bar);
             w.doubleClick(p.x(), p.y());
         }},
        {"colour of a barcode", step::kColour,
         [&] {
             ed.select(bar);
             ed.beginColourSession();
             ed.applyColour(ColourSide::Fore, 0x0000FF);
         }},
        {"barcode size dialog", step::kResize,
         [&] {
             BarcodeObject b = w.as<BarcodeObject>(bar);
             b.height = 567.7;
             dialogs.size = b;
             ed.select(bar);
             ed.sizeSelection();
         }},
        {"original size", step::kOriginalSize,
         [&] {
             ed.select(pic);
             ed.restorePictureSize();
         }},
        {"change picture", step::kPicture,
         [&] {
             choose(fileB);
             ed.select(pic);
             ed.changePicture();
         }},
        {"change background", step::kBackground,
         [&] {
             choose(fileB);
             ed.changeBackground();
         }},
        {"clear background", step::kBackground, [&] { ed.clearBackground(); }},
        {"background tool", step::kBackground,
         [&] {
             choose(fileB);
             w.clickTool(ToolBackground);
         }},
        {"page setup", step::kPage,
         [&] {
             PageSetup p = ed.doc().page;
             std::swap(p.width, p.height);
             p.landscape = true;
             ed.setPageSetup(p);
         }},
        {"page setup dialog", step::kPage,
         [&] {
             // Keeps the page as it was opened but with a different left margin, so the dialog's
             // answer is a change.
             w.win->pageSetupOverride = [](Editor&, const PageSetup& p) {
                 PageSetup q = p;
                 q.marginLeft = 1134;
                 return std::optional<PageSetup>(q);
             };
             ed.pageSetupDialog();
         }},
        {"draw a line", step::kCreate,
         [&] {
             w.clickTool(ToolLine);
             w.dragFromTo(7500, 7500, 9000, 8250);
         }},
        {"draw an oval", step::kCreate,
         [&] {
             w.clickTool(ToolOval);
             w.dragFromTo(7500, 7500, 9000, 8250);
         }},
        {"draw a barcode", step::kCreate,
         [&] {
             dialogs.barcode = BarcodeChoice{BarcodeCode128, QStringLiteral("A-1"), true, 0};
             w.clickTool(ToolBarcode);
             w.dragFromTo(7500, 7500, 9000, 8250);
         }},
        {"text tool", step::kCreate,
         [&] {
             answerText(QStringLiteral("NEW"), 13);
             w.clickTool(ToolText);
             w.click(7500, 7500);
         }},
        {"picture tool", step::kCreate,
         [&] {
             // The picture tool asks for a file through the chooser, and the answer adds the
             // picture as a creation step.
             choose(fileB);
             w.clickTool(ToolPicture);
         }},
    };
    // The bytes of the saved state that every case must return to after its undo.
    const std::string saved = w.saved().toStdString();
    for (const auto& c : cases) {
        ed.deselect();
        c.run();
        EXPECT_TRUE(ed.isModified()) << c.what;
        EXPECT_NE(w.saved().toStdString(), saved) << c.what;
        // Index 1 means exactly one step above the saved state, however many calls the case made.
        EXPECT_EQ(ed.undoStack().index(), 1) << c.what;
        EXPECT_EQ(undoText(w), QStringLiteral("실행 취소: ") + c.step) << c.what;
        // After the undo, nothing is left to undo, and the redo item names the same step. The next
        // case's command then replaces that redo.
        ed.undoStack().undo();
        EXPECT_EQ(w.saved().toStdString(), saved) << c.what;
        EXPECT_FALSE(ed.isModified()) << c.what;
        EXPECT_FALSE(w.win->action(QStringLiteral("mnu실행취소"))->isEnabled()) << c.what;
        EXPECT_EQ(w.win->action(QStringLiteral("mnu재실행"))->text(),
                  QStringLiteral("다시 실행: ") + c.step)
            << c.what;
    }
}

// The file holds values at 100 % whatever the zoom: typed decimals come back
// as typed after the document was looked at, clicked and saved at any zoom.
TEST(Undo, SavingAtAnyZoomWritesTheValuesAt100) {
    for (int zoom : {10, 33, 75, 200}) {
        // Each zoom starts from a fresh window at 100, so the values are typed at 100 and only the
        // view changes.
        WindowDriver w(100);
        w.addShape(1333.3, 567.5, 3000.1, 2000.7);
        w.addPicture(7333.3, 567.5, 1333.3, 2000.7);
        w.addLine(1333.3, 6567.5, 4333.3, 7000.1);
        const ObjectId t = w.addText(7333.3, 6567.5);
        const QByteArray at100 = w.saved();
        ASSERT_TRUE(at100.contains("Left=1333.3\r\n"));
        w.ed().setZoomBoxText(QString::number(zoom));
        ASSERT_EQ(w.ed().zoom(), zoom);
        // Clicks each object's centre on the screen at the new zoom, going over a copy of the
        // list. Selecting must write nothing, and the text, added last, ends up selected.
        for (const Object& o : std::vector<Object>(w.doc().objects())) {
            const QPointF p = pointOn(w, o.id);
            w.click(p.x(), p.y());
        }
        EXPECT_EQ(w.ed().selection(), t) << zoom;
        EXPECT_FALSE(w.ed().isModified()) << zoom;
        const QString path = w.dir.filePath(QStringLiteral("z%1.ZEP").arg(zoom));
        // Save As is answered with a file named after the zoom in the driver's folder.
        w.win->fileDialogOverride = [&](bool, const QString&) { return path; };
        ASSERT_TRUE(w.win->files.SaveDocumentAs()) << zoom;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << zoom;
        EXPECT_EQ(f.readAll().toStdString(), at100.toStdString()) << zoom;
    }
}

// A 13-point text made through the text tool at a zoom, confirmed again in
// its dialog, copied and pasted, is written as 13 points every time.
TEST(Undo, FontSizeStaysExactThroughToolDialogAndPaste) {
    for (int zoom : {75, 33}) {
        WindowDriver w(zoom);
        QList<double> offered;
        // The first call is the new text's dialog, where SALE and 13 points are set. The second,
        // from editSelection, returns its start unchanged. offered records the size each call was
        // opened with.
        w.win->textDialogOverride = [&](Editor&, const TextChoice& start, bool isNew) {
            TextChoice c = start;
            if (isNew) {
                c.text = QStringLiteral("SALE");
                c.size = 13;
            }
            offered << start.size;
            return std::optional<TextChoice>(c);
        };
        w.clickTool(ToolText);
        w.click(1500, 1500);
        ASSERT_EQ(w.doc().count(), 1) << zoom;
        EXPECT_TRUE(w.saved().contains("FontSize=13\r\n")) << zoom;
        w.ed().editSelection();
        ASSERT_EQ(offered.size(), 2) << zoom;
        EXPECT_EQ(offered[1], 13) << zoom;
        EXPECT_EQ(w.ed().undoStack().count(), 1) << zoom << ": confirming changes nothing";
        w.ed().copySelection();
        w.ed().paste();
        ASSERT_EQ(w.doc().count(), 2) << zoom;
        // The pasted copy writes the same 13 points, so the file holds that line twice.
        EXPECT_EQ(w.saved().count("FontSize=13\r\n"), 2) << zoom;
    }
}

// A run of arrow moves of one object is one step; its stored position is the
// exact sum of the steps.
TEST(Undo, TenArrowMovesAreOneStep) {
    // Each arrow press moves 56.7 twips on the screen, so the stored step is 56.7 divided by the
    // zoom fraction. Ten presses give 1500 + 567 = 2067 at 100 %, 1500 + 10 * 75.6 = 2256 at 75 %
    // and 1500 + 10 * 113.4 = 2634 at 50 %.
    const struct {
        int zoom;
        const char* left;
    } cases[] = {{100, "Left=2067\r\n"}, {75, "Left=2256\r\n"}, {50, "Left=2634\r\n"}};
    for (const auto& c : cases) {
        WindowDriver w(c.zoom);
        const ObjectId id = w.addShape(1500, 1500, 900, 900);
        const std::string start = w.saved().toStdString();
        w.ed().select(id);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(w.win.get(), Qt::Key_Right);
        EXPECT_EQ(w.ed().undoStack().count(), 1) << c.zoom;
        EXPECT_TRUE(w.saved().contains(c.left)) << c.zoom << " " << w.saved().toStdString();
        EXPECT_EQ(undoText(w), QStringLiteral("실행 취소: ") + step::kMove) << c.zoom;
        w.ed().undoStack().undo();
        EXPECT_EQ(w.saved().toStdString(), start) << c.zoom;
        EXPECT_FALSE(w.ed().isModified()) << c.zoom;
    }
}

// Moves of two objects, or a move after another command, stay apart.
TEST(Undo, ArrowMovesOfAnotherObjectAreAnotherStep) {
    WindowDriver w(100);
    const ObjectId a = w.addShape(1500, 1500, 900, 900);
    const ObjectId b = w.addShape(4500, 1500, 900, 900);
    // a is moved twice (one step), then b once, then a again: three steps, because a move of
    // another object came between a's moves.
    w.ed().select(a);
    w.ed().keyPress(KeyRight, ShiftNone);
    w.ed().keyPress(KeyRight, ShiftNone);
    w.ed().select(b);
    w.ed().keyPress(KeyDown, ShiftNone);
    w.ed().select(a);
    w.ed().keyPress(KeyRight, ShiftNone);
    EXPECT_EQ(w.ed().undoStack().count(), 3);
    // Undoing the last step takes back only a's third press. a keeps 1500 + 2 * 56.7 = 1613.4 and
    // b keeps 1500 + 56.7 = 1556.7.
    w.ed().undoStack().undo();
    EXPECT_EQ(w.as<ShapeObject>(a).left, 1613.4);
    EXPECT_EQ(w.as<ShapeObject>(b).top, 1556.7);
}

// Ctrl+Z and Ctrl+Y on the window take a drag and a deletion back and again.
TEST(Undo, KeysUndoAndRedoADragAndADeletion) {
    WindowDriver w(100);
    const ObjectId s = w.addShape(1500, 1500, 900, 900);
    const std::string start = w.saved().toStdString();
    auto key = [&](Qt::Key k) { QTest::keyClick(w.win.get(), k, Qt::ControlModifier); };
    QAction* undo = w.win->action(QStringLiteral("mnu실행취소"));
    QAction* redo = w.win->action(QStringLiteral("mnu재실행"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    // Drags by (300, 450) from a point inside the shape, so it lands at left 1800, top 1950.
    w.dragFromTo(1800, 1800, 2100, 2250);
    EXPECT_EQ(w.as<ShapeObject>(s).left, 1800);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("실행 취소: ") + step::kMove);
    // The command button at index 5 shows the same text as the undo action.
    EXPECT_EQ(w.win->commandButton(5)->text(), undo->text());
    key(Qt::Key_Z);
    EXPECT_EQ(w.as<ShapeObject>(s).left, 1500);
    EXPECT_EQ(w.saved().toStdString(), start);
    EXPECT_FALSE(w.ed().isModified());
    EXPECT_EQ(redo->text(), QStringLiteral("다시 실행: ") + step::kMove);
    EXPECT_TRUE(w.win->commandButton(6)->isEnabled());
    key(Qt::Key_Y);
    EXPECT_EQ(w.as<ShapeObject>(s).left, 1800);
    EXPECT_EQ(w.as<ShapeObject>(s).top, 1950);

    // The point lies inside the moved shape's new box, from 1800 to 2700 across and 1950 to 2850
    // down, so the click selects it.
    w.click(2100, 2250);
    ASSERT_EQ(w.ed().selection(), s);
    QTest::keyClick(w.win.get(), Qt::Key_Delete);
    EXPECT_EQ(w.doc().count(), 0);
    EXPECT_EQ(undo->text(), QStringLiteral("실행 취소: ") + step::kDelete);
    key(Qt::Key_Z);
    ASSERT_EQ(w.doc().count(), 1);
    EXPECT_EQ(w.as<ShapeObject>(s).left, 1800);
    key(Qt::Key_Y);
    EXPECT_EQ(w.doc().count(), 0);
    // Two undos take back the deletion and then the drag, ending on the saved bytes with nothing
    // left to undo.
    key(Qt::Key_Z);
    key(Qt::Key_Z);
    EXPECT_EQ(w.saved().toStdString(), start);
    EXPECT_FALSE(w.ed().isModified());
    EXPECT_FALSE(undo->isEnabled());
}

// OK in a dialog that was left as it opened is no step and no change.
TEST(Undo, DialogsConfirmedUnchangedAddNoStep) {
    WindowDriver w(100);
    WithDialogs scripted(w);
    ScriptedDialogs& dialogs = scripted.dialogs;
    const ObjectId shp = w.addShape(1500, 1500, 1500.5, 900.3);
    const ObjectId lin = w.addLine(1500, 4500, 4500, 4800);
    const ObjectId txt = w.addText(6000, 1500);
    const ObjectId pic = w.addPicture(6000, 4500, 1333.3, 567.5);
    Editor& ed = w.ed();
    // Every dialog answers with the values it was opened with, so confirming changes nothing.
    w.win->textDialogOverride = [](Editor&, const TextChoice& start, bool) {
        return std::optional<TextChoice>(start);
    };
    w.win->pageSetupOverride = [](Editor&, const PageSetup& p) {
        return std::optional<PageSetup>(p);
    };
    // The line and shape answers are built from the objects' current values.
    dialogs.line = lineLookFrom(w.as<LineObject>(lin));
    dialogs.shape = shapeLookFrom(w.as<ShapeObject>(shp));
    const struct {
        const char* what;
        ObjectId id;
        std::function<void()> run;
    } cases[] = {
        {"text", txt, [&] { ed.editSelection(); }},
        {"line", lin, [&] { ed.editSelection(); }},
        {"shape", shp, [&] { ed.editSelection(); }},
        {"size of a shape", shp,
         [&] {
             // The size answer is the object's data as stored, read just before the dialog runs.
             dialogs.size = w.obj(shp).data;
             ed.sizeSelection();
         }},
        {"size of a picture", pic,
         [&] {
             dialogs.size = w.obj(pic).data;
             ed.sizeSelection();
         }},
        {"page setup", 0, [&] { ed.pageSetupDialog(); }},
    };
    const std::string saved = w.saved().toStdString();
    for (const auto& c : cases) {
        ed.select(c.id);
        c.run();
        EXPECT_EQ(w.saved().toStdString(), saved) << c.what;
        EXPECT_FALSE(ed.isModified()) << c.what;
        // A count of 0 means that an unchanged confirmation adds no step at all, not even an empty
        // one.
        EXPECT_EQ(ed.undoStack().count(), 0) << c.what;
    }
}
