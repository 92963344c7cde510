/*
 * Calls Editor methods directly, with no window, to check the commands on objects: stacking, copy,
 * cut and paste, deletion, and the picture and background menu. Each test builds a Fixture, loads
 * objects as the saved document, selects them by id, runs a command, and then reads the order, the
 * stored values, the undo stack and the modified flag. The Host records the path each picture
 * chooser was started from and answers with whatever the test put in chosen. Its text dialog
 * always returns no answer, and its file dialogs return an empty path.
 */
#include "editing/Editor.h"
#include "editing/HitTest.h"
#include "model/Page.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;

namespace {

struct Host : EditorHost {
    QString chosen;
    QStringList starts;
    std::optional<TextChoice> runTextDialog(Editor&, const TextChoice&, bool) override {
        return std::nullopt;
    }
    // Each call appends the path it was started from. An empty chosen acts as no choice: the
    // picture, its path and the step count all stay.
    QString runPictureChooser(const QString& start) override {
        starts << start;
        return chosen;
    }
    void showMessage(const QString&, const QString&) override {}
    QString openFileDialog(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileDialog(const QString&, const QString&, const QString&) override { return {}; }
};

// An editor on an A4 page with 737.1 margins, without windows.
struct Fixture {
    Host host;
    Editor ed{&host};
    explicit Fixture(int zoom = 100) {
        test::pinFonts();
        ed.applyZoom(zoom);
    }
    // The objects become the saved state of a fresh document.
    std::vector<ObjectId> load(const std::vector<ObjectData>& objects) {
        // The page is A4 (210 by 297), and each margin is the float 737.1, which is why positions
        // derived from the margins are compared with a tolerance. The ids come back in the order
        // the objects were given.
        Document d;
        ApplyPageSize(d.page, 210, 297);
        d.page.marginLeft = d.page.marginTop = d.page.marginRight = d.page.marginBottom = 737.1f;
        std::vector<ObjectId> ids;
        for (const ObjectData& o : objects)
            ids.push_back(d.add(o));
        ed.replaceDocument(d);
        return ids;
    }
    std::vector<ObjectId> order() const {
        std::vector<ObjectId> out;
        for (const Object& o : ed.doc().objects())
            out.push_back(o.id);
        return out;
    }
};

// The border width defaults to 1. The clipboard test passes 2 to show that the border survives a
// copy.
ShapeObject shape(double l, double t, double w, double h, int borderWidth = 1) {
    ShapeObject s;
    s.left = l, s.top = t, s.width = w, s.height = h;
    s.borderWidth = borderWidth;
    return s;
}

} // namespace

TEST(Stacking, TheFourMovesKeepEveryObjectOnceAndUndo) {
    // The case selects one of three identical, overlapping shapes and runs a stacking method
    // through a member pointer. want gives, by index into ids, the order that must follow. In the
    // last four cases the object is already at the end it moves toward (for example, sendBackward
    // on the first), so the order must stay the same and the document must stay unmodified.
    struct Case {
        int selected;
        void (Editor::*run)();
        std::vector<int> want; // positions of the first three ids
    };
    const Case cases[] = {
        {2, &Editor::sendBackward, {0, 2, 1}}, {0, &Editor::bringForward, {1, 0, 2}},
        {0, &Editor::bringToFront, {1, 2, 0}}, {2, &Editor::sendToBack, {2, 0, 1}},
        {0, &Editor::sendBackward, {0, 1, 2}}, {2, &Editor::bringForward, {0, 1, 2}},
        {0, &Editor::sendToBack, {0, 1, 2}},   {2, &Editor::bringToFront, {0, 1, 2}}};
    for (const Case& c : cases) {
        Fixture f;
        const auto ids = f.load({shape(1000, 1000, 1000, 1000), shape(1000, 1000, 1000, 1000),
                                 shape(1000, 1000, 1000, 1000)});
        const auto start = f.order();
        f.ed.select(ids[static_cast<size_t>(c.selected)]);
        (f.ed.*c.run)();
        std::vector<ObjectId> want;
        for (int i : c.want)
            want.push_back(ids[static_cast<size_t>(i)]);
        EXPECT_EQ(f.order(), want) << c.selected;
        EXPECT_EQ(f.ed.isModified(), want != start) << c.selected;
        // The one the list puts last is the one hit where all three overlap.
        EXPECT_EQ(frontmostAt(f.ed.doc(), 1500, 1500, 1.0), want.back());
        // Undo is called even when no step was made, and the starting order and the unmodified
        // state must hold either way.
        f.ed.undoStack().undo();
        EXPECT_EQ(f.order(), start) << c.selected;
        EXPECT_FALSE(f.ed.isModified()) << c.selected;
    }
}

// The buffer holds the object at 100 %: it pastes at its own size, 100
// screen twips inside the margin corner at the zoom of the paste.
TEST(Clipboard, ShapePastesAtItsSizeInsideTheMarginAtAnyZoom) {
    // at is the expected left and top: the 737.1 margin plus 100 screen twips at the paste zoom.
    // So 100 / 1.0 gives 837.1, 100 / 0.5 gives 937.1 and 100 / 2.0 gives 787.1. The copy zoom has
    // no part in it.
    const struct {
        int copyZoom, pasteZoom;
        double at;
    } cases[] = {{50, 100, 837.1}, {100, 50, 937.1}, {75, 200, 787.1}};
    for (const auto& c : cases) {
        Fixture f(c.copyZoom);
        const auto ids = f.load({shape(3000, 4000, 2000, 1000, 2)});
        f.ed.select(ids[0]);
        f.ed.copySelection();
        EXPECT_TRUE(f.ed.pasteEnabled());
        EXPECT_FALSE(f.ed.isModified());
        f.ed.applyZoom(c.pasteZoom);
        f.ed.paste();
        ASSERT_EQ(f.ed.doc().count(), 2);
        // The paste is appended to the list, so it sits at index 1 and becomes the selection.
        const Object& pasted = f.ed.doc().at(1);
        EXPECT_EQ(f.ed.selection(), pasted.id);
        const ShapeObject& s = *pasted.as<ShapeObject>();
        EXPECT_NEAR(s.left, c.at, 1e-3) << c.pasteZoom; // margins are floats
        EXPECT_NEAR(s.top, c.at, 1e-3) << c.pasteZoom;
        EXPECT_EQ(s.width, 2000);
        EXPECT_EQ(s.height, 1000);
        EXPECT_EQ(s.borderWidth, 2);
        EXPECT_EQ(f.ed.undoStack().undoText(), step::kPaste);
    }
}

TEST(Clipboard, LinePastesFromTheMarginCornerKeepingItsRun) {
    Fixture f;
    LineObject l;
    // The line runs 3000 across and 500 down. When pasted, its first end goes to 837.1 and the
    // second end keeps the run, giving 3837.1 and 1337.1.
    l.x1 = 2000, l.y1 = 3000, l.x2 = 5000, l.y2 = 3500;
    const auto ids = f.load({l});
    f.ed.select(ids[0]);
    f.ed.cutSelection();
    EXPECT_EQ(f.ed.doc().count(), 0);
    EXPECT_EQ(f.ed.selection(), 0u);
    EXPECT_EQ(f.ed.undoStack().undoText(), step::kCut);
    f.ed.paste();
    ASSERT_EQ(f.ed.doc().count(), 1);
    const LineObject& p = *f.ed.doc().at(0).as<LineObject>();
    EXPECT_NEAR(p.x1, 837.1, 1e-3);
    EXPECT_NEAR(p.y1, 837.1, 1e-3);
    EXPECT_NEAR(p.x2, 3837.1, 1e-3);
    EXPECT_NEAR(p.y2, 1337.1, 1e-3);
    // A new document empties the buffer.
    f.load({});
    EXPECT_FALSE(f.ed.pasteEnabled());
    f.ed.paste();
    EXPECT_EQ(f.ed.doc().count(), 0);
    EXPECT_FALSE(f.ed.isModified());
}

TEST(Deletion, TheOthersStayInOrderAndNothingSelectedChangesNothing) {
    Fixture f;
    std::vector<ObjectData> texts;
    int n = 0;
    // n runs from 1 to 3, so the font sizes are 11 to 13 and the lefts are 100 to 300. The third
    // text's 13 and 300 show that the survivor was neither shifted nor renumbered.
    for (const char* caption : {"하나", "둘", "셋"}) {
        ++n;
        TextObject t;
        t.caption = QString::fromUtf8(caption);
        t.fontSize = 10 + n;
        t.left = 100.0 * n;
        t.top = 100;
        texts.push_back(t);
    }
    const auto ids = f.load(texts);
    // Nothing is selected yet, so this call must change nothing and leave the document unmodified.
    f.ed.deleteSelection();
    EXPECT_FALSE(f.ed.isModified());
    EXPECT_EQ(f.ed.doc().count(), 3);
    f.ed.select(ids[1]);
    f.ed.deleteSelection();
    EXPECT_EQ(f.order(), (std::vector<ObjectId>{ids[0], ids[2]}));
    const TextObject& last = *f.ed.doc().find(ids[2])->as<TextObject>();
    EXPECT_EQ(last.caption, "셋");
    EXPECT_EQ(last.fontSize, 13);
    EXPECT_EQ(last.left, 300);
    EXPECT_EQ(f.ed.selection(), 0u);
    EXPECT_EQ(f.ed.undoStack().undoText(), step::kDelete);
    f.ed.undoStack().undo();
    EXPECT_EQ(f.order(), ids); // back in its place
}

TEST(PictureMenu, RestoreSizeChangePictureAndBackground) {
    QTemporaryDir tmp;
    QImage img(100, 100, QImage::Format_RGB32); // 1500 x 1500 twips
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(tmp.filePath("a.bmp")));
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(tmp.filePath("b.bmp")));
    Fixture f(50);
    PictureObject pic;
    pic.path = tmp.filePath("a.bmp");
    pic.picture = Picture::load(pic.path);
    pic.left = pic.top = 1000, pic.width = 3000, pic.height = 1000;
    const ObjectId id = f.load({pic})[0];
    f.ed.select(id);
    auto current = [&] { return *f.ed.doc().find(id)->as<PictureObject>(); };

    // Restores the 1500 by 1500 size of the image and keeps left. At 50 %, the right outline edge
    // then sits at (1000 + 1500) * 0.5 = 1250.
    f.ed.restorePictureSize();
    EXPECT_EQ(current().width, 1500);
    EXPECT_EQ(current().height, 1500);
    EXPECT_EQ(current().left, 1000);
    EXPECT_DOUBLE_EQ(f.ed.marks().outline[1].X1, 1250);
    EXPECT_EQ(f.ed.undoStack().undoText(), step::kOriginalSize);
    const int steps = f.ed.undoStack().count();
    f.ed.restorePictureSize(); // already at its size: no step
    EXPECT_EQ(f.ed.undoStack().count(), steps);

    f.host.chosen.clear();
    f.ed.changePicture();
    EXPECT_EQ(f.host.starts.last(), tmp.filePath("a.bmp"));
    EXPECT_EQ(current().path, tmp.filePath("a.bmp"));
    EXPECT_EQ(f.ed.undoStack().count(), steps);
    // Both images are 100 by 100, so the width stays 1500. The folder becomes the new file's
    // directory with a trailing slash, and the pixel check shows that the new image was loaded,
    // not just its path.
    f.host.chosen = tmp.filePath("b.bmp");
    f.ed.changePicture();
    EXPECT_EQ(current().path, tmp.filePath("b.bmp"));
    EXPECT_EQ(current().width, 1500);
    EXPECT_EQ(f.ed.pictureFolder, tmp.path() + "/");
    EXPECT_EQ(current().picture.image().pixelColor(0, 0), QColor(Qt::blue));

    // The background: chosen, then cleared (the objects stay).
    f.host.chosen = tmp.filePath("a.bmp");
    f.ed.changeBackground();
    EXPECT_EQ(f.ed.doc().background.path, tmp.filePath("a.bmp"));
    f.ed.clearBackground();
    EXPECT_TRUE(f.ed.doc().background.path.isEmpty());
    EXPECT_TRUE(f.ed.doc().background.picture.isNull());
    EXPECT_EQ(f.ed.doc().count(), 1);
    // One undo brings back the background that was just cleared, together with its loaded picture.
    f.ed.undoStack().undo();
    EXPECT_EQ(f.ed.doc().background.path, tmp.filePath("a.bmp"));
    EXPECT_FALSE(f.ed.doc().background.picture.isNull());
}
