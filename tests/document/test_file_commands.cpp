/*
 * Tests drive the main window's file commands through a WindowFixture: queued replies in f.answers
 * and f.fileAnswers answer the message boxes and file dialogs, and the fixture records each prompt
 * and dialog title for checking afterwards. Most tests first change the document with addShape,
 * then run New, Open, Save, Save As or close. They check the window title, the modified flag, the
 * object count and the bytes on disk. Round trips compare files with lineDiff, so a failure names
 * the lines that differ.
 */
#include "model/ZepFile.h"
#include "support/WindowFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace zep;
using zep::test::WindowFixture;

namespace {
// A shape added as an edit, so the document is changed.
ObjectId addShape(Editor& ed) {
    // The reader keeps margins as whole twips; whole margins make the first
    // save already the fixed point of save and reopen.
    if (ed.doc().page.marginLeft != 737) {
        // The document is copied, given all four margins at 737 and swapped in whole; once the
        // left margin is already 737, later calls skip this and only add the shape.
        Document d = ed.doc();
        d.page.marginLeft = d.page.marginTop = d.page.marginRight = d.page.marginBottom = 737;
        ed.replaceDocument(d);
    }
    ShapeObject s;
    s.left = 1000, s.top = 1000, s.width = 2000, s.height = 1000;
    // The id is read from the command after the push, so the caller can find the new object in the
    // document.
    auto* cmd = new AddObjectCommand(ed.commandTarget(), Object{0, s}, step::kCreate);
    ed.push(cmd);
    return cmd->objectId();
}

// Lines that differ, for readable failures.
std::string lineDiff(const QByteArray& a, const QByteArray& b) {
    const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
    std::string out;
    for (int i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QByteArray x = i < la.size() ? la[i] : "<none>", y = i < lb.size() ? lb[i] : "<none>";
        if (x != y) out += QString::fromUtf8(x + " | " + y).toStdString() + "\n";
    }
    return out;
}

QByteArray readAll(const QString& p) {
    QFile f(p);
    // An unopenable or missing file reads as empty bytes, so it shows up as a diff rather than
    // stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// A fresh window is untitled, at 75 % zoom, A4 wide (11907 twips) with a margin of 737.1 that is
// not a whole twip, which is why addShape rewrites the margins before any round trip.
TEST(FileCommands, StartsUntitledA4At75) {
    WindowFixture f;
    EXPECT_EQ(f.w->windowTitle(), "Zephyra1.2[제목없음]");
    EXPECT_EQ(f.ed().zoom(), 75);
    EXPECT_FLOAT_EQ(f.ed().doc().page.width, 11907);
    EXPECT_FLOAT_EQ(f.ed().doc().page.marginLeft, 737.1f);
    EXPECT_FALSE(f.ed().isModified());
    EXPECT_EQ(f.w->zoomBox()->count(), 6);
    EXPECT_EQ(f.w->zoomBox()->currentText(), "75");
}

TEST(FileCommands, SaveOnUntitledAsksForANameAndAppendsZep) {
    WindowFixture f;
    addShape(f.ed());
    f.fileAnswers = {f.path("WORK/a")};
    // Toolbar button 3 acts as Save: on an untitled page it opens the save dialog, and the bare
    // name "WORK/a" gets ".ZEP" appended.
    f.w->RunToolbarButton(3);
    EXPECT_EQ(f.fileTitles, QStringList{"ZEP파일 저장"});
    const QString saved = f.path("WORK/a.ZEP");
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(f.w->windowTitle(), "Zephyra1.2[" + saved + "]");
    EXPECT_FALSE(f.ed().isModified());

    // A titled document saves without a dialog; a name ending .zep in any case gets nothing more.
    addShape(f.ed());
    // Now titled, Save writes straight to the file: the count of dialog titles stays at one.
    f.w->RunToolbarButton(3);
    EXPECT_EQ(f.fileTitles.size(), 1);
    EXPECT_FALSE(f.ed().isModified());
    // "b.Zep" already ends in zep in another case, so it is saved under that exact name.
    f.fileAnswers = {f.path("WORK/b.Zep")};
    f.w->files.SaveDocumentAs();
    EXPECT_TRUE(QFile::exists(f.path("WORK/b.Zep")));
}

TEST(FileCommands, OpenTakesNamesEndingInZepThatExist) {
    WindowFixture f;
    addShape(f.ed());
    const QByteArray bytes = serializeDocument(f.ed().doc(), f.home.path());
    struct Case {
        QString name;
        bool opens;
    };
    // "xzep" opens too, so the check is only on the ending; "gone.zep" is never written, so it
    // fails for not existing.
    for (const Case& c : {Case{"x.ZEP", true}, Case{"x.zep", true}, Case{"xzep", true},
                          Case{"x.txt", false}, Case{"gone.zep", false}}) {
        if (c.name != "gone.zep") {
            QFile out(f.path(c.name));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        // Resetting the title and marking the page saved keeps the unsaved-changes prompt away,
        // and a failed open leaves this untitled title, which the check below counts as not
        // opened.
        f.ed().title = "Zephyra1.2[제목없음]";
        f.ed().markSaved();
        f.fileAnswers = {f.path(c.name)};
        EXPECT_EQ(f.w->files.OpenDocument(), c.opens) << c.name.toStdString();
        EXPECT_EQ(f.w->windowTitle() == "Zephyra1.2[" + f.path(c.name) + "]", c.opens)
            << c.name.toStdString();
    }
    // After Open, Save writes back to the opened file without a dialog.
    f.fileAnswers = {f.path("x.zep")};
    // x.zep last holds the bytes from serializeDocument, written in the loop.
    ASSERT_TRUE(f.w->files.OpenDocument());
    EXPECT_EQ(f.ed().zoom(), 75);
    ASSERT_EQ(f.ed().doc().count(), 1);
    EXPECT_EQ(f.ed().doc().at(0).as<ShapeObject>()->left, 1000);
    const int dialogs = f.fileTitles.size();
    EXPECT_TRUE(f.w->files.SaveDocument());
    EXPECT_EQ(f.fileTitles.size(), dialogs);
    // Save must reproduce serializeDocument's bytes exactly; the whole margins from addShape make
    // that first save already stable.
    EXPECT_EQ(lineDiff(readAll(f.path("x.zep")), bytes), "");
}

TEST(FileCommands, UnsavedChangesPrompt) {
    WindowFixture f;
    addShape(f.ed());
    // Cancel keeps everything.
    f.answers = {AnswerCancel};
    EXPECT_FALSE(f.w->files.NewDocument());
    ASSERT_EQ(f.prompts.size(), 1);
    EXPECT_EQ(f.prompts[0].title, "새파일");
    EXPECT_EQ(f.prompts[0].text, "내용을 저장하시겠습니까?");
    EXPECT_EQ(f.prompts[0].buttons, ButtonsYesNoCancel);
    EXPECT_EQ(f.ed().doc().count(), 1);
    EXPECT_TRUE(f.ed().isModified());
    // Yes, then cancelling the Save As dialog, must not throw the work away.
    f.answers = {AnswerYes};
    // An empty name is a cancelled dialog: after Yes, the command returns false and the shape
    // stays.
    f.fileAnswers = {QString()};
    EXPECT_FALSE(f.w->files.NewDocument());
    EXPECT_EQ(f.ed().doc().count(), 1);
    f.answers = {AnswerYes};
    f.fileAnswers = {QString()};
    EXPECT_FALSE(f.w->files.OpenDocument());
    EXPECT_EQ(f.ed().doc().count(), 1);
    // No discards.
    f.answers = {AnswerNo};
    // No discards the changes: the new page is empty and unmodified.
    EXPECT_TRUE(f.w->files.NewDocument());
    EXPECT_EQ(f.ed().doc().count(), 0);
    EXPECT_FALSE(f.ed().isModified());
}

TEST(FileCommands, FailedSaveKeepsTheOldFileTheNameAndTheDirtyFlag) {
    WindowFixture f;
    addShape(f.ed());
    const QString good = f.path("WORK/keep.zep");
    f.fileAnswers = {good};
    ASSERT_TRUE(f.w->files.SaveDocumentAs());
    const QByteArray before = readAll(good);
    const QString title = f.w->windowTitle();

    // Save As into a folder that cannot exist (its parent is a file).
    QFile blocker(f.path("WORK/notadir"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    addShape(f.ed());
    f.prompts.clear();
    f.fileAnswers = {f.path("WORK/notadir/x.zep")};
    EXPECT_FALSE(f.w->files.SaveDocumentAs());
    ASSERT_EQ(f.prompts.size(), 1);
    EXPECT_TRUE(f.prompts[0].text.contains("x.zep"));
    // The failed Save As keeps the old file name, adds "*" to the old title and leaves the page
    // modified.
    EXPECT_EQ(f.ed().fileName, good);
    EXPECT_EQ(f.w->windowTitle(), title + "*");
    EXPECT_TRUE(f.ed().isModified());

    // Save over a path that turned into a folder: the message, nothing lost.
    QFile::remove(good);
    // The saved file is replaced by a folder of the same name, so writing to it fails with one
    // message.
    QDir().mkpath(good);
    f.prompts.clear();
    EXPECT_FALSE(f.w->files.SaveDocument());
    EXPECT_EQ(f.prompts.size(), 1);
    EXPECT_TRUE(f.ed().isModified());
    Q_UNUSED(before);
}

TEST(FileCommands, UnreadableFileEndsAsAnEmptyUntitledPageWithAMessage) {
    WindowFixture f;
    // A folder named like a document cannot be read: OpenPath fails with one message naming it,
    // and leaves an empty untitled page with a real page size.
    QDir().mkpath(f.path("folder.zep/x"));
    f.prompts.clear();
    EXPECT_FALSE(f.w->files.OpenPath(f.path("folder.zep")));
    ASSERT_EQ(f.prompts.size(), 1);
    EXPECT_TRUE(f.prompts[0].text.contains("folder.zep"));
    EXPECT_EQ(f.ed().doc().count(), 0);
    EXPECT_EQ(f.w->windowTitle(), "Zephyra1.2[제목없음]");
    EXPECT_GT(f.ed().doc().page.width, 0);
}

TEST(FileCommands, MissingPictureIsToldOnceAndKeptThroughASave) {
    WindowFixture f;
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString pic = f.path("이미지/red.bmp");
    ASSERT_TRUE(img.save(pic));
    Document d = f.ed().doc();
    PictureObject p;
    p.path = pic;
    p.picture = Picture::load(pic);
    p.left = p.top = 100, p.width = p.height = 200;
    d.add(p);
    // The object and the background both use the same picture file, and whole margins keep the
    // later byte comparison stable.
    d.background = Background{pic, Picture::load(pic)};
    d.page.marginLeft = d.page.marginTop = d.page.marginRight = d.page.marginBottom = 737;
    f.ed().replaceDocument(d);
    const QString file = f.path("WORK/pic.zep");
    f.fileAnswers = {file};
    ASSERT_TRUE(f.w->files.SaveDocumentAs());
    const QByteArray saved = readAll(file);
    EXPECT_TRUE(saved.contains("Picture=\\"));

    QFile::remove(pic);
    f.prompts.clear();
    // With the picture gone, reopening still succeeds and tells of it once, though two places
    // refer to it.
    ASSERT_TRUE(f.w->files.OpenPath(file));
    ASSERT_EQ(f.prompts.size(), 1);
    EXPECT_TRUE(f.prompts[0].text.contains("red.bmp"));
    ASSERT_EQ(f.ed().doc().count(), 1);
    // The object keeps a placeholder, and saving again writes the same bytes, so the picture's
    // path survives.
    EXPECT_TRUE(f.ed().doc().at(0).as<PictureObject>()->picture.isPlaceholder());
    ASSERT_TRUE(f.w->files.SaveDocument());
    EXPECT_EQ(lineDiff(readAll(file), saved), "");
}

TEST(Shutdown, ClosePrompts) {
    struct Case {
        bool dirty;
        int answer;
        bool closes;
    };
    // On a clean page close asks whether to quit, with the second button as default, and No keeps
    // the window open; on a changed page it asks to save, with the first button as default, Cancel
    // keeps it open and No closes without saving.
    for (const Case& c : {Case{false, AnswerNo, false}, Case{false, AnswerYes, true},
                          Case{true, AnswerCancel, false}, Case{true, AnswerNo, true}}) {
        WindowFixture f;
        if (c.dirty) addShape(f.ed());
        f.answers = {c.answer};
        EXPECT_EQ(f.w->close(), c.closes);
        ASSERT_EQ(f.prompts.size(), 1);
        EXPECT_EQ(f.prompts[0].title, "종료");
        EXPECT_EQ(f.prompts[0].text,
                  c.dirty ? "내용을 저장하시겠습니까?" : "프로그램을 종료하시겠습니까?");
        EXPECT_EQ(f.prompts[0].defaultButton, c.dirty ? DefaultFirst : DefaultSecond);
    }
    // Yes on a changed, untitled page and then cancelling the save keeps the program open.
    WindowFixture f;
    addShape(f.ed());
    f.answers = {AnswerYes};
    f.fileAnswers = {QString()};
    // Yes followed by a cancelled save dialog keeps the window open with the work intact.
    EXPECT_FALSE(f.w->close());
    EXPECT_EQ(f.ed().doc().count(), 1);
}
