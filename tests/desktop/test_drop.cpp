/*
 * Tests dropping desktop files on the main window. Pictures become picture objects at the drop
 * point in one undo step, and files that fail are reported through prompts. A document file opens
 * after the unsaved-changes prompt, and a drag with no acceptable file is refused on enter. Each
 * drop is sent as a drag-enter and then a drop event, at a point mapped from the page surface into
 * window coordinates.
 */
#include "support/WindowFixture.h"
#include "model/ZepFile.h"
#include "ui/view/PageView.h"

#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace zep;
using zep::test::WindowFixture;

namespace {

// Writes a solid blue image of the given pixel size into the fixture's folder; QImage picks the
// format from the file suffix.
QString picture(const WindowFixture& f, const QString& name, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString path = f.path(name);
    img.save(path);
    return path;
}

// Drops files on the window at a point of the page surface (pixels), as the
// desktop delivers it, and lets the window finish.
void drop(WindowFixture& f, const QStringList& paths, QPoint onSurface) {
    // The mime data is kept until after processEvents, so work the window queued during the drop
    // can still read it.
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    mime->setUrls(urls);
    // The point is mapped from the surface into window coordinates because the events are sent to
    // the window.
    const QPointF at = f.w->pageView()->surface()->mapTo(f.w.get(), onSurface);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.w.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent ev(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.w.get(), &ev);
    QCoreApplication::processEvents();
    delete mime;
}

} // namespace

TEST(Drop, PicturesBecomeObjectsAtThePointInOneStep) {
    WindowFixture f;
    f.ed().applyZoom(100);
    const QString a = picture(f, "a.png", 40, 30), b = picture(f, "b.bmp", 20, 10);
    QFile bad(f.path("broken.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    QFile text(f.path("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();

    // Four files dropped at surface pixel (100, 80): two pictures, one unreadable file and one
    // text file.
    drop(f, {a, f.path("broken.jpg"), b, f.path("notes.txt")}, QPoint(100, 80));
    const Document& d = f.ed().doc();
    ASSERT_EQ(d.count(ObjectKind::Picture), 2);
    const auto& first = *d.at(0).as<PictureObject>();
    const auto& second = *d.at(1).as<PictureObject>();
    EXPECT_EQ(first.path, a);
    // At zoom 100 a pixel is 15 twips, so (100, 80) gives 1500 and 1200.
    EXPECT_DOUBLE_EQ(first.left, 1500);
    EXPECT_DOUBLE_EQ(first.top, 1200);
    EXPECT_DOUBLE_EQ(first.width, 600); // 15 twips a pixel, as the picture tool sizes it
    EXPECT_DOUBLE_EQ(first.height, 450);
    // The next one 20 screen pixels further on.
    EXPECT_DOUBLE_EQ(second.left, 1800);
    // 20 pixels is 300 twips: 1200 + 300 = 1500.
    EXPECT_DOUBLE_EQ(second.top, 1500);
    EXPECT_DOUBLE_EQ(second.width, 300);
    // The last picture added is left selected.
    EXPECT_EQ(f.ed().selection(), d.at(1).id);
    // The broken picture and the text file were named to the user.
    ASSERT_EQ(f.prompts.size(), 2);
    EXPECT_TRUE(f.prompts[0].text.contains("broken.jpg"));
    EXPECT_TRUE(f.prompts[1].text.contains("notes.txt"));

    // One step for the whole drop; undo removes both pictures and clears the modified flag, and
    // redo brings both back.
    EXPECT_EQ(f.ed().undoStack().count(), 1);
    EXPECT_EQ(f.ed().undoStack().undoText(), "그림 끌어 놓기");
    f.ed().undoStack().undo();
    EXPECT_EQ(f.ed().doc().count(), 0);
    EXPECT_FALSE(f.ed().isModified());
    f.ed().undoStack().redo();
    EXPECT_EQ(f.ed().doc().count(), 2);
}

TEST(Drop, AtHalfZoomAndOffThePage) {
    WindowFixture f;
    // At 50 % a pixel is 30 twips, so (100, 80) lands at 3000 and 2400.
    f.ed().applyZoom(50);
    const QString a = picture(f, "a.jpg", 40, 30);
    drop(f, {a}, QPoint(100, 80));
    ASSERT_EQ(f.ed().doc().count(), 1);
    EXPECT_DOUBLE_EQ(f.ed().doc().at(0).as<PictureObject>()->left, 3000);
    EXPECT_DOUBLE_EQ(f.ed().doc().at(0).as<PictureObject>()->top, 2400);
    // Beside the page (over the ruler): where the picture tool puts one.
    drop(f, {a}, QPoint(-5, -5));
    ASSERT_EQ(f.ed().doc().count(), 2);
    const PageSetup& pg = f.ed().doc().page;
    // Off the page, left is the left margin plus 100 / 0.5, passed through decimalOf and
    // editValue.
    EXPECT_DOUBLE_EQ(f.ed().doc().at(1).as<PictureObject>()->left,
                     editValue(decimalOf(pg.marginLeft) + 100 / 0.5));
}

TEST(Drop, ADocumentOpensAfterTheUnsavedChangesPrompt) {
    WindowFixture f;
    Document other = FileCommands::emptyA4();
    ShapeObject s;
    s.left = s.top = 1000, s.width = s.height = 500;
    other.add(s);
    QString error;
    // A real document file is written first, so the drop has something to open.
    ASSERT_TRUE(WriteDocument(other, f.w->editor.module.gAppPath, f.path("sign.zep"), &error));
    // A renamed copy is known by its first line.
    ASSERT_TRUE(QFile::copy(f.path("sign.zep"), f.path("sign-copy")));
    const QString picturePath = picture(f, "p.png", 10, 10);

    struct Case {
        QString file;
        int answer;
        bool opens;
    };
    // Cancel keeps the current document, while No opens the file without saving, for both the .zep
    // file and its renamed copy.
    const Case cases[] = {{f.path("sign.zep"), AnswerCancel, false},
                          {f.path("sign.zep"), AnswerNo, true},
                          {f.path("sign-copy"), AnswerNo, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        f.ed().replaceDocument(FileCommands::emptyA4());
        // Adds a picture directly, so the document is modified and the prompt appears.
        f.ed().dropPictures({picturePath}, QPointF(1500, 1500)); // a change to lose
        ASSERT_TRUE(f.ed().isModified());
        f.prompts.clear();
        f.answers = {c.answer};
        // A picture and a document dropped together: only the document is acted on, so the picture
        // count stays at 1 on cancel and falls to 0 when the file opens.
        drop(f, {picturePath, c.file}, QPoint(50, 50)); // the document wins over pictures
        ASSERT_EQ(f.prompts.size(), 1);
        EXPECT_EQ(f.prompts[0].text, "내용을 저장하시겠습니까?");
        EXPECT_EQ(f.ed().doc().count(ObjectKind::Shape), c.opens ? 1 : 0);
        EXPECT_EQ(f.ed().doc().count(ObjectKind::Picture), c.opens ? 0 : 1);
        if (c.opens) {
            EXPECT_EQ(f.ed().fileName, c.file);
        }
    }
}

// A text file and a non-local URL give the window nothing it accepts, so the drag-enter is
// refused.
TEST(Drop, OtherFilesAreRefusedAtTheDoor) {
    WindowFixture f;
    QFile text(f.path("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(f.path("notes.txt")), QUrl("https://example.invalid/a.png")});
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.w.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}
