/*
 * Checks PictureChooser, the modal dialog that lets a user browse places, folders and files and
 * hands back one picture path in mvPictureName without changing the editor. SetUp builds a fresh
 * tree under a temporary directory: a program folder with an image subfolder, and a pics folder
 * holding two bitmaps, a small metafile, an unreadable file and a subfolder. It also points
 * gAppPath at the program folder and swaps the editor's prompter for one that records each request
 * and answers OK. open() creates and shows a dialog for a start path. The helpers find its
 * controls by object name and drive them with synthetic mouse and key events. Results are read
 * back through folder(), chosenPath(), the preview widget's geometry and mvPictureName.
 */
#include "editing/Editor.h"
#include "model/PictureWriters.h"
#include "support/TestSupport.h"
#include "ui/dialogs/PictureChooser.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zep;

namespace {

// ASSERT_TRUE in a void helper only leaves this helper, not the test, but the failure is still
// recorded against the test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Fills a w x h RGB32 image with one colour and saves it as BMP, so both the previewed size and
// the pixel colour can be checked exactly.
void writeBmp(const QString& path, int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    ASSERT_TRUE(img.save(path, "BMP"));
}

// As a user double clicks: QTest's double click alone is no second press.
void doubleClick(QListWidget* list, QListWidgetItem* item) {
    // An item scrolled out of view has a visual rect outside the viewport, where the clicks below
    // would land on nothing.
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// Each test gets its own temporary tree, editor and dialog; nothing carries over between tests
// except what a test rebuilds itself.
class PictureChooserTest : public ::testing::Test {
protected:
    // Removed with its contents when the fixture is destroyed; every path the tests use lives
    // beneath it.
    QTemporaryDir tmp;
    QString app, images, pics;
    Editor editor;
    // Every request the dialog sends through editor.module.prompter, in order, so a test can count
    // error messages and inspect their fields.
    QList<PromptRequest> prompts;
    // Each open() replaces it, destroying the previous dialog.
    std::unique_ptr<PictureChooser> dlg;

    // prog/이미지: 표지.bmp. pics: 빨강.bmp (40 x 20), 작은.wmf (720 x 360
    // twips), 큰.bmp (300 x 300), 깨진.jpg (not a picture), 안쪽/b.bmp.
    void SetUp() override {
        app = tmp.filePath("prog");
        images = app + "/이미지";
        pics = tmp.filePath("pics");
        ASSERT_TRUE(QDir().mkpath(images));
        ASSERT_TRUE(QDir().mkpath(pics + "/안쪽"));
        writeBmp(images + "/표지.bmp", 10, 10, Qt::blue);
        writeBmp(pics + "/빨강.bmp", 40, 20, Qt::red);
        // The metafile's 720 x 360 twip frame is what its preview is sized from; at the 15 twips
        // per pixel the frame comment below uses, it shows as 48 x 24.
        writeFile(pics + "/작은.wmf", WmfWriter().finish(0, QRect(0, 0, 720, 360), 1440));
        writeBmp(pics + "/큰.bmp", 300, 300, Qt::green);
        writeFile(pics + "/깨진.jpg", "not a picture");
        writeBmp(pics + "/안쪽/b.bmp", 10, 10, Qt::blue);
        editor.module.gAppPath = app;
        // Answering AnswerOK at once means an error message never waits for a user during a test.
        editor.module.prompter = [this](const PromptRequest& r) {
            prompts << r;
            return int(AnswerOK);
        };
    }

    // The start path is set after construction and before show(), so the dialog must read
    // mvBfrPictureName when it is shown rather than when it is built.
    PictureChooser& open(const QString& start) {
        dlg = std::make_unique<PictureChooser>(editor);
        dlg->mvBfrPictureName = start;
        dlg->show();
        return *dlg;
    }

    // A missing control is recorded as a non-fatal failure and null is returned, so the test goes
    // on to report further mismatches.
    template <typename T> T* child(const char* name) {
        T* w = dlg->findChild<T*>(QString::fromUtf8(name));
        if (!w) ADD_FAILURE() << "no control " << name;
        return w;
    }
    QListWidget* files() { return child<QListWidget>("file그림열기"); }
    QListWidget* folders() { return child<QListWidget>("dir그림열기"); }
    QComboBox* places() { return child<QComboBox>("drv그림열기"); }
    QWidget* preview() { return child<QWidget>("img미리보기"); }
    // The label that frames the preview; the preview widget is placed inside it with a 2-pixel
    // inset on every side.
    QRect frame() { return child<QLabel>("lbl미리보기")->geometry(); }

    QStringList fileNames() {
        QStringList out;
        for (int i = 0; i < files()->count(); ++i)
            out << files()->item(i)->text();
        return out;
    }
    // Uses the selection rather than the current item, because the dialog can have a current row
    // with nothing chosen.
    QString highlighted() {
        const auto sel = files()->selectedItems();
        return sel.isEmpty() ? QString() : sel.first()->text();
    }
    QListWidgetItem* fileItem(const QString& name) {
        const auto found = files()->findItems(name, Qt::MatchExactly);
        if (found.isEmpty()) ADD_FAILURE() << "no file " << name.toStdString();
        return found.isEmpty() ? nullptr : found.first();
    }
    // Folder items carry their full path in Qt::UserRole, and matching on that rather than the
    // displayed text tells apart folders of the same name at different depths.
    QListWidgetItem* folderItem(const QString& path) {
        for (int i = 0; i < folders()->count(); ++i)
            if (folders()->item(i)->data(Qt::UserRole).toString() == path)
                return folders()->item(i);
        ADD_FAILURE() << "no folder " << path.toStdString();
        return nullptr;
    }
    void clickFile(const QString& name) {
        QListWidgetItem* it = fileItem(name);
        ASSERT_TRUE(it);
        QTest::mouseClick(files()->viewport(), Qt::LeftButton, {},
                          files()->visualItemRect(it).center());
    }
    void doubleClickFolder(const QString& path) {
        QListWidgetItem* it = folderItem(path);
        ASSERT_TRUE(it);
        doubleClick(folders(), it);
        // Lets any work queued by the double click run before the test reads folder() or the
        // lists.
        QApplication::processEvents();
    }
    void click(const char* name) {
        auto* b = child<QPushButton>(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    // Index of the place whose item data equals the path, or -1 when no place holds it.
    int placeOf(const QString& path) { return places()->findData(path); }
};

// A start of only spaces counts as no start: the dialog opens gAppPath's 이미지 folder, selects the
// app place, highlights nothing, and OK returns an empty name.
TEST_F(PictureChooserTest, BlankStartOpensTheImageFolderWithNothingToReturn) {
    open("  ");
    EXPECT_EQ(dlg->objectName(), QStringLiteral("frm그림열기"));
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("그림열기"));
    EXPECT_TRUE(dlg->isModal());
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // The dialog sits 160 pixels down and horizontally at a fraction of the free width; a
    // 1920-pixel screen and a 600-pixel dialog give qRound(1320 / 1.1) = 1200.
    EXPECT_EQ(dlg->pos(), QPoint(qRound((screenWidth - dlg->width()) / 1.1), 160));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "busy pointer left on";
    EXPECT_EQ(child<QLabel>("Label1_0")->text(), QStringLiteral("[미리보기]"));
    EXPECT_EQ(child<QPushButton>("cmdButton0")->text(), QStringLiteral("열기"));
    EXPECT_EQ(child<QPushButton>("cmdButton1")->text(), QStringLiteral("취소"));
    EXPECT_EQ(frame().size(), QSize(190, 174)); // 2850 x 2610 twips

    EXPECT_EQ(dlg->folder(), images);
    EXPECT_EQ(places()->currentIndex(), placeOf(app));
    EXPECT_EQ(fileNames(), QStringList{"표지.bmp"});
    EXPECT_EQ(highlighted(), "");
    EXPECT_FALSE(preview()->isVisible());

    // OK with nothing highlighted still closes the dialog, handing back an empty name and leaving
    // the document unmodified.
    click("cmdButton0");
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->mvPictureName, "");
    EXPECT_FALSE(editor.isModified());
}

TEST_F(PictureChooserTest, FileStartIsHighlightedPreviewedAndReturnedAsIs) {
    const QString start = pics + "/빨강.bmp";
    open(start);
    EXPECT_EQ(dlg->folder(), pics);
    EXPECT_EQ(highlighted(), "빨강.bmp");
    ASSERT_TRUE(preview()->isVisible());
    const QRect f = frame();
    // The inner frame starts 2 pixels inside the label, measures 186 x 170 and centres at 93, 85;
    // a 40 x 20 bitmap at its natural size therefore starts 20 left of and 10 above that centre.
    EXPECT_EQ(preview()->geometry(), QRect(f.x() + 2 + 93 - 20, f.y() + 2 + 85 - 10, 40, 20));
    // Grabbing the rendered dialog proves the red bitmap is actually drawn at the preview's place,
    // not merely that a widget was positioned there.
    const QImage shot = dlg->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(preview()->geometry().center())), QColor(Qt::red));

    click("cmdButton0");
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The start path comes back exactly as given, not rebuilt from folder and file name.
    EXPECT_EQ(dlg->mvPictureName, start);
}

TEST_F(PictureChooserTest, FolderStartOpensItWithNothingHighlighted) {
    // A start ending in a backslash names a folder; folder() still reports it with forward slashes
    // and no trailing separator.
    open(pics + "\\");
    EXPECT_EQ(dlg->folder(), pics);
    // Only the four files, in this order; the 안쪽 subfolder appears in the folder list instead.
    EXPECT_EQ(fileNames(), QStringList({"깨진.jpg", "빨강.bmp", "작은.wmf", "큰.bmp"}));
    EXPECT_EQ(highlighted(), "");
    EXPECT_EQ(dlg->chosenPath(), "");
    // Tabbing into the file list moves its current item but chooses nothing.
    QFocusEvent tabIn(QEvent::FocusIn, Qt::TabFocusReason);
    // Sending the focus event directly stands in for a Tab press without depending on window
    // activation.
    QApplication::sendEvent(files(), &tabIn);
    ASSERT_NE(files()->currentRow(), -1);
    EXPECT_EQ(dlg->chosenPath(), "");
}

TEST_F(PictureChooserTest, PreviewSitsCentredOrFillsTheInnerFrame) {
    open(pics + "/");
    const QRect f = frame();
    // 작은.wmf shows at 48 x 24 and is centred like 빨강.bmp; 큰.bmp at 300 x 300 exceeds the 186 x 170
    // inner frame and fills it; 깨진.jpg hides the preview entirely.
    const struct {
        const char* name;
        QRect want; // empty: nothing shown
    } cases[] = {
        {"작은.wmf", {f.x() + 2 + 93 - 24, f.y() + 2 + 85 - 12, 48, 24}},
        {"큰.bmp", f.adjusted(2, 2, -2, -2)},
        {"빨강.bmp", {f.x() + 2 + 93 - 20, f.y() + 2 + 85 - 10, 40, 20}},
        // Not the picture highlighted before it.
        {"깨진.jpg", {}},
    };
    // The order matters: 깨진.jpg is clicked right after 빨강.bmp, so a preview left over from the
    // earlier picture would show up as a visible widget.
    for (const auto& c : cases) {
        clickFile(QString::fromUtf8(c.name));
        EXPECT_EQ(dlg->chosenPath(), pics + "/" + c.name) << c.name;
        EXPECT_EQ(preview()->isVisible(), !c.want.isEmpty()) << c.name;
        if (!c.want.isEmpty()) {
            EXPECT_EQ(preview()->geometry(), c.want) << c.name;
        }
    }
    // An unreadable file is still the choice; the caller reports it.
    click("cmdButton0");
    EXPECT_EQ(dlg->mvPictureName, pics + "/깨진.jpg");
}

TEST_F(PictureChooserTest, FolderListMovesDownAndUpAndDropsTheChoice) {
    open(pics + "/빨강.bmp");
    const int placeBefore = places()->currentIndex();
    doubleClickFolder(pics + "/안쪽");
    EXPECT_EQ(dlg->folder(), pics + "/안쪽");
    EXPECT_EQ(fileNames(), QStringList{"b.bmp"});
    EXPECT_EQ(folders()->currentItem()->data(Qt::UserRole).toString(), pics + "/안쪽");
    EXPECT_EQ(dlg->chosenPath(), "") << "the file highlighted above is no longer shown";
    EXPECT_FALSE(preview()->isVisible());
    // Moving between folders of the same place leaves the place box alone.
    EXPECT_EQ(places()->currentIndex(), placeBefore);

    doubleClickFolder(pics);
    EXPECT_EQ(dlg->folder(), pics);
    EXPECT_EQ(fileNames().size(), 4);

    // Climbing to the temporary directory and down into the program folder reaches a folder that
    // is itself a listed place, so the place box switches to it.
    doubleClickFolder(tmp.path());
    doubleClickFolder(app);
    EXPECT_EQ(places()->currentIndex(), placeOf(app)) << "the place follows the folder";
    click("cmdButton0");
    // The file highlighted at the start was dropped on the first folder change, so OK returns an
    // empty name.
    EXPECT_EQ(dlg->mvPictureName, "");
}

TEST_F(PictureChooserTest, PlaceOrFolderThatCannotOpenPromptsAndStays) {
    // Each way deletes its target on disk after the dialog has listed it, then asks the dialog to
    // open it.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"place",
         [this] {
             ASSERT_TRUE(QDir(app).removeRecursively());
             places()->setCurrentIndex(placeOf(app));
         }},
        {"folder",
         [this] {
             ASSERT_TRUE(QDir(pics + "/안쪽").removeRecursively());
             doubleClickFolder(pics + "/안쪽");
         }},
    };
    for (const auto& [way, fail] : ways) {
        // SetUp runs again because the previous way deleted part of the tree; it recreates
        // everything in the same temporary directory, and open() replaces the dialog.
        SetUp();
        prompts.clear();
        open(pics + "/빨강.bmp");
        const int placeBefore = places()->currentIndex();
        // The program folder must be a listed place other than the current one, or selecting it
        // would not be a change the dialog reacts to.
        ASSERT_GE(placeOf(app), 0);
        ASSERT_NE(placeOf(app), placeBefore);
        fail();
        // Exactly one message per failed open, with its fields compared below.
        ASSERT_EQ(prompts.size(), 1) << way;
        EXPECT_EQ(prompts[0].title, QStringLiteral("오류")) << way;
        EXPECT_FALSE(prompts[0].text.isEmpty()) << way;
        EXPECT_EQ(prompts[0].icon, 48) << way;
        EXPECT_EQ(prompts[0].buttons, 0) << way;
        EXPECT_EQ(prompts[0].defaultButton, 0) << way;
        // After the failure, the place, the folder, its list entry, the file list and the
        // highlight are all as they were before the attempt.
        EXPECT_EQ(places()->currentIndex(), placeBefore) << way;
        EXPECT_EQ(dlg->folder(), pics) << way;
        EXPECT_EQ(folders()->currentItem()->data(Qt::UserRole).toString(), pics) << way;
        EXPECT_EQ(fileNames().size(), 4) << way;
        EXPECT_EQ(highlighted(), "빨강.bmp") << way;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << way;
    }
    // Checked on the dialog from the last way, where 안쪽 was the folder that failed to open.
    EXPECT_EQ(folders()->findItems("안쪽", Qt::MatchContains).size(), 0)
        << "a folder that has gone is listed no more";
}

TEST_F(PictureChooserTest, DoubleClickOrEnterOnAFileOpensIt) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"double click", [this] { doubleClick(files(), fileItem("큰.bmp")); }},
        {"Enter",
         [this] {
             clickFile("큰.bmp");
             // Return in the file list opens the highlighted file just as a double click does.
             QTest::keyClick(files(), Qt::Key_Return);
         }},
    };
    for (const auto& [way, choose] : ways) {
        open(pics + "/");
        choose();
        EXPECT_FALSE(dlg->isVisible()) << way;
        EXPECT_EQ(dlg->mvPictureName, pics + "/큰.bmp") << way;
        // The chooser only names the file; the editor makes any step.
        EXPECT_FALSE(editor.isModified()) << way;
    }
    // Enter in the folder list opens the folder, not the dialog's choice.
    open(pics + "/빨강.bmp");
    folders()->setCurrentItem(folderItem(pics + "/안쪽"));
    QTest::keyClick(folders(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->folder(), pics + "/안쪽");
}

TEST_F(PictureChooserTest, CancellingReturnsNothingEvenWithAFileHighlighted) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"취소", [this] { click("cmdButton1"); }},
        {"Escape", [this] { QTest::keyClick(files(), Qt::Key_Escape); }},
        {"close box", [this] { dlg->close(); }},
    };
    for (const auto& [way, cancel] : ways) {
        open(pics + "/빨강.bmp");
        // A file is highlighted first, so each way shows the highlight is discarded rather than
        // returned.
        ASSERT_EQ(dlg->chosenPath(), pics + "/빨강.bmp");
        cancel();
        EXPECT_FALSE(dlg->isVisible()) << way;
        EXPECT_EQ(dlg->result(), QDialog::Rejected) << way;
        EXPECT_EQ(dlg->mvPictureName, "") << way;
        EXPECT_FALSE(editor.isModified()) << way;
    }
}

TEST_F(PictureChooserTest, RunPictureChooserBlocksAndHandsBackTheChoice) {
    bool sawDialog = false;
    // runPictureChooser blocks in the dialog's event loop, so a zero-delay timer is the way to act
    // on the dialog while it is open.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<PictureChooser*>(QApplication::activeModalWidget());
        sawDialog = w && w->objectName() == QStringLiteral("frm그림열기");
        if (!w) return;
        auto* list = w->findChild<QListWidget*>(QStringLiteral("file그림열기"));
        const auto items = list->findItems("작은.wmf", Qt::MatchExactly);
        if (!items.isEmpty()) list->setCurrentItem(items.first());
        // Confirming with the current item set must return that file, as OK would.
        w->confirm();
    });
    EXPECT_EQ(runPictureChooser(nullptr, editor, pics + "/"), pics + "/작은.wmf");
    EXPECT_TRUE(sawDialog);
}

} // namespace
