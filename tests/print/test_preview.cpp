/*
 * Widget tests for the print preview window that ShowPreview opens. The fixture gives the editor
 * an empty A4 document at 75 % zoom, records each prompt and answers OK, and replaces the shared
 * print hooks with one fake printer. After each test it restores the hooks and deletes every
 * preview window. Helpers open the window, read the drawn page size and the room the surface
 * leaves inside its gaps, and sample the shown colour at a page point given in twips. The tests
 * cover the zoom modes and boxes, the snapshot the window draws, replacement of an earlier
 * preview, the print and close buttons, and drawing speed with many objects.
 */
#include "editing/Editor.h"
#include "model/Page.h"
#include "support/TestSupport.h"
#include "ui/print/Preview.h"
#include "ui/print/PreviewWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// Builds a filled shape with back and border colour 0. The tests read it as black on the white
// page, so its area shows where the page is drawn.
ShapeObject block(double l, double t, double w, double h) {
    ShapeObject s;
    s.backStyle = 1, s.backColour = 0, s.borderColour = 0;
    s.left = l, s.top = t, s.width = w, s.height = h;
    return s;
}

// Runs objects queued with deleteLater, which otherwise wait for the event loop; QPointer fields
// only read null after this.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Collects the top-level widgets that carry the preview window's object name, so tests can count
// them and TearDown can delete any left open.
QList<QWidget*> previews() {
    QList<QWidget*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frm미리보기") r << w;
    return r;
}

class Preview : public ::testing::Test {
protected:
    Editor editor;
    // Every prompt the code asks for, in order; the prompter below answers each one OK without
    // showing anything.
    QList<PromptRequest> prompts;
    // printHooks() returns state shared with later tests, so its value at construction is kept
    // here and put back in TearDown.
    PrintHooks saved = printHooks();
    // Turns null once the window is deleted, which the replace and close tests check.
    QPointer<PreviewWindow> win;

    void SetUp() override {
        Document d;
        // A4 portrait, 210 × 297 mm, which the tests treat as 11907 × 16839.9 twips.
        ApplyPageSize(d.page, 210, 297);
        editor.replaceDocument(std::move(d));
        editor.applyZoom(75); // the preview shows the page at 100 % whatever the editor's zoom
        editor.module.prompter = [this](const PromptRequest& r) {
            prompts << r;
            return int(AnswerOK);
        };
        printHooks().printerNames = [] { return QStringList{"Test"}; };
    }
    void TearDown() override {
        printHooks() = saved;
        // Deletes every preview, including one left by a test that failed midway, then flushes
        // deferred deletes so nothing reaches the next test.
        for (QWidget* w : previews())
            delete w;
        flushDeletes();
    }

    // Changes the editor's document, as a command would.
    void edit(const std::function<void(Document&)>& change) {
        // Copy, change, replace: the editor only sees the change through replaceDocument.
        Document d = editor.doc();
        change(d);
        editor.replaceDocument(std::move(d));
    }
    void addBlock(double l, double t, double w, double h) {
        edit([&](Document& d) { d.add(block(l, t, w, h)); });
    }

    PreviewWindow* open() {
        // Waits until the window is on screen so grabs and sizes are real.
        win = ShowPreview(nullptr, editor);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(win));
        return win;
    }
    PreviewSurface* surface() { return win->surface(); }
    QSizeF drawn() { return surface()->drawnSize(); }
    // The viewport less one kGap on each side: the area a fitted page may use.
    QSize room() { return surface()->viewport()->size() - QSize(2, 2) * PreviewSurface::kGap; }
    QString box() { return win->percentBox()->currentText(); }
    // The colour of a page point (twips) on the surface as shown.
    QColor shownAt(double x, double y) {
        // Scales the twip point by its share of the page within the drawn rectangle. On an
        // 11907-twip-wide page, x = 2880 lands 2880/11907, about 24 %, of the way across.
        const QRectF r = surface()->pageRect();
        const QImage img = surface()->viewport()->grab().toImage();
        const PageSetup& page = editor.doc().page;
        return img.pixelColor(qRound(r.x() + x / page.width * r.width()),
                              qRound(r.y() + y / page.height * r.height()));
    }
};

} // namespace

TEST_F(Preview, OpensMaximisedOnTheWholePageAndShowsASnapshot) {
    addBlock(1440, 1440, 2880, 2880);
    open();
    EXPECT_TRUE(win->isVisible());
    EXPECT_TRUE(win->isMaximized());
    EXPECT_EQ(win->windowTitle(), "미리보기");
    EXPECT_FALSE(QGuiApplication::overrideCursor());

    EXPECT_EQ(win->zoomModeBox()->currentText(), "3.WholePage");
    EXPECT_FALSE(win->percentBox()->isEnabled());
    EXPECT_EQ(box(), previewZoomText(surface()->zoom()));
    EXPECT_EQ(win->mvLastZoom, surface()->zoom());
    // The whole page fits and fills one side.
    EXPECT_LE(drawn().width(), room().width());
    EXPECT_LE(drawn().height(), room().height());
    // Fitting floors the zoom, so the page may fall a little short of the room; the tolerance is
    // 0.2 % plus a pixel.
    EXPECT_NEAR(drawn().height(), room().height(), room().height() * 0.002 + 1);

    // The block spans 1440 to 4320 twips each way, so 2880 is its centre and 720 lies left of it
    // on the same row.
    EXPECT_EQ(shownAt(2880, 2880), QColor(Qt::black));
    EXPECT_EQ(shownAt(720, 2880), QColor(Qt::white));
    EXPECT_EQ(shownAt(8000, 12000), QColor(Qt::white));
    // Later edits stay out of the open preview.
    edit([](Document& d) {
        ShapeObject s = std::get<ShapeObject>(d.at(0).data);
        s.backColour = 0x0000FF;
        d.replace(d.at(0).id, s);
    });
    surface()->viewport()->repaint();
    EXPECT_EQ(shownAt(2880, 2880), QColor(Qt::black));
}

TEST_F(Preview, EachZoomModeDrawsThePageAtItsOwnSize) {
    open();
    QComboBox* mode = win->zoomModeBox();
    // The A4 page at 100 %, at 15 twips per pixel (1440 twips per inch over 96 dpi): 793.8 ×
    // 1122.66 pixels.
    const QSizeF at100(11907 / 15.0, 16839.9 / 15.0);

    mode->setCurrentIndex(2); // 4.PageWidth: beside the vertical bar
    // At full width the page is taller than the room, so a vertical bar shows and the page fills
    // the width left beside it.
    EXPECT_NEAR(drawn().width(), room().width() - surface()->verticalScrollBar()->width(), 2);
    EXPECT_GT(drawn().height(), room().height());
    EXPECT_EQ(box(), previewZoomText(surface()->zoom()));

    mode->setCurrentIndex(3); // 5.Stretch: both ways, whatever the proportions
    EXPECT_NEAR(drawn().width(), room().width(), 2);
    EXPECT_NEAR(drawn().height(), room().height(), 2);

    mode->setCurrentIndex(1); // 3.WholePage
    const QSizeF whole = drawn();
    EXPECT_NEAR(whole.width() / whole.height(), at100.width() / at100.height(), 0.01);

    mode->setCurrentIndex(0); // 0.Percentage keeps the fit's scale until told
    EXPECT_TRUE(win->percentBox()->isEnabled());
    EXPECT_NEAR(drawn().width(), whole.width(), 0.01);
    win->percentBox()->setEditText("100");
    EXPECT_NEAR(drawn().width(), at100.width(), 0.01);
    EXPECT_NEAR(drawn().height(), at100.height(), 0.01);

    // A fit follows the window's size.
    mode->setCurrentIndex(1);
    const double before = surface()->zoom();
    // Leaves the maximised state so the resize can shrink the window; the wait lets the resize
    // events arrive and the fit be recomputed.
    win->showNormal();
    win->resize(400, 300);
    QTest::qWait(50);
    EXPECT_LT(surface()->zoom(), before);
    EXPECT_EQ(box(), previewZoomText(surface()->zoom()));
}

TEST_F(Preview, PercentBoxAndZoomButtons) {
    open();
    QComboBox* pct = win->percentBox();
    QLineEdit* edit = pct->lineEdit();
    const double whole = surface()->zoom();

    // Zoom in from the whole page: percentage mode, the fraction dropped, + 10.
    QTest::mouseClick(win->zoomButton(0), Qt::LeftButton);
    EXPECT_EQ(win->zoomModeBox()->currentIndex(), 0);
    EXPECT_TRUE(pct->isEnabled());
    // Zooming in truncates the current zoom and adds ten: a whole-page zoom of 35.6 would become
    // 45.
    EXPECT_EQ(surface()->zoom(), std::trunc(whole) + 10);
    EXPECT_EQ(box(), previewZoomText(std::trunc(whole) + 10));

    // Typing: 5 waits (the page stays, the box takes the zoom back when left),
    // 300 applies.
    const double z = surface()->zoom();
    edit->selectAll();
    // 5 is too small to apply, so the page stays at z; Return leaves the box and it shows z again.
    QTest::keyClicks(edit, "5");
    EXPECT_EQ(surface()->zoom(), z);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(box(), previewZoomText(z));
    edit->selectAll();
    QTest::keyClicks(edit, "300");
    EXPECT_EQ(surface()->zoom(), 300);
    EXPECT_EQ(win->mvLastZoom, 300);

    // Zoom out: 25 gives 15; 20 gives 10, and the page follows the box.
    pct->setEditText("25");
    QTest::mouseClick(win->zoomButton(1), Qt::LeftButton);
    EXPECT_EQ(box(), "15");
    EXPECT_EQ(surface()->zoom(), 15);
    pct->setEditText("20");
    QTest::mouseClick(win->zoomButton(1), Qt::LeftButton);
    EXPECT_EQ(box(), "10");
    EXPECT_EQ(surface()->zoom(), 10);

    // Past the surface's largest zoom the box shows the zoom it got.
    pct->setEditText("995");
    QTest::mouseClick(win->zoomButton(0), Qt::LeftButton);
    // 995 plus 10 passes the limit, so the surface clamps it and the box is set from the zoom it
    // actually took.
    EXPECT_EQ(surface()->zoom(), kMaxPreviewZoom);
    EXPECT_EQ(box(), previewZoomText(kMaxPreviewZoom));

    // Choosing from the list, by the keyboard.
    pct->setCurrentIndex(pct->findText("100"));
    ASSERT_EQ(surface()->zoom(), 100);
    // The down arrow moves to the next list item, which after 100 is 150, and applies it.
    QTest::keyClick(pct, Qt::Key_Down);
    EXPECT_EQ(box(), "150");
    EXPECT_EQ(surface()->zoom(), 150);
}

TEST_F(Preview, AnEmptyDocumentPreviewsAtOnceAsTheBarePage) {
    open();
    // With nothing to draw, progress goes straight to 100, drawn once and with its bar never
    // shown.
    EXPECT_EQ(editor.module.progress.percent(), 100);
    EXPECT_FALSE(editor.module.progress.barShown());
    EXPECT_EQ(editor.module.progress.barsDrawn(), 1);
    EXPECT_EQ(shownAt(5000, 5000), QColor(Qt::white));
}

TEST_F(Preview, ASecondPreviewReplacesTheFirst) {
    QPointer<PreviewWindow> first = open();
    addBlock(1440, 1440, 2880, 2880);
    open();
    // The first window is deleted through deleteLater, so the flush is needed before its pointer
    // reads null.
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(previews().size(), 1);
    EXPECT_EQ(shownAt(2880, 2880), QColor(Qt::black));
}

TEST_F(Preview, ButtonsPrintTheDrawnPageOrCloseTheWindow) {
    QTemporaryDir tmp;
    addBlock(1440, 1440, 2880, 2880);
    open();
    edit([](Document& d) { d.page.landscape = true; }); // after the drawing: not what prints

    int setups = 0;
    bool confirm = false;
    // Counts setup runs, checks the preview is the parent, and points the printer at a PDF in the
    // temporary folder; the return value decides whether printing goes on.
    printHooks().printerSetup = [&](QWidget* parent, Editor&, QPrinter& p) {
        ++setups;
        EXPECT_EQ(parent, win.data());
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(tmp.filePath("drawn.pdf"));
        p.setPageSize(QPageSize(QPageSize::A4));
        return confirm;
    };
    int systemDialogs = 0;
    // The system printer dialog is faked and always cancelled.
    printHooks().systemPrinterDialog = [&](QWidget*, QPrinter&) {
        ++systemDialogs;
        return false;
    };

    QTest::mouseClick(win->button(0), Qt::LeftButton); // 프린터설정, cancelled
    EXPECT_EQ(systemDialogs, 1);
    // After the cancelled dialog, focus goes back to the zoom mode box.
    EXPECT_TRUE(win->zoomModeBox()->hasFocus());

    QTest::mouseClick(win->button(1), Qt::LeftButton); // 인쇄, setup cancelled
    EXPECT_EQ(setups, 1);
    EXPECT_FALSE(QFile::exists(tmp.filePath("drawn.pdf")));
    EXPECT_TRUE(win->isVisible());

    confirm = true;
    QTest::mouseClick(win->button(1), Qt::LeftButton);
    EXPECT_EQ(setups, 2);
    ASSERT_TRUE(QFile::exists(tmp.filePath("drawn.pdf")));
    QPrinter& printer = programPrinter();
    // The portrait orientation of the drawn page reaches the shared printer, not the landscape set
    // after opening.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(win->isVisible());
    // The shared printer keeps its file name, so it is cleared before the temporary folder goes
    // away.
    printer.setOutputFileName(QString());

    QTest::mouseClick(win->button(2), Qt::LeftButton); // 종료
    // The close button deletes the window later; the flush makes the pointer read null.
    flushDeletes();
    EXPECT_TRUE(win.isNull());
}

TEST_F(Preview, TenThousandObjectsPreviewQuickly) {
    test::pinFonts();
    edit([](Document& d) {
        // Spreads 10000 blocks of 300 × 200 twips over the page; block 0 sits at the top-left
        // corner.
        for (int i = 0; i < 10000; ++i)
            d.add(block((i * 37) % 10000, (i * 53) % 15000, 300, 200));
    });
    QElapsedTimer t;
    t.start();
    open();
    surface()->viewport()->repaint(); // whole page: every object on screen
    win->zoomModeBox()->setCurrentIndex(0);
    win->percentBox()->setEditText("200");
    surface()->viewport()->repaint(); // a corner: the rest is skipped
    // Opening, one whole-page paint and one paint at 200 % must together take under five seconds.
    EXPECT_LT(t.elapsed(), 5000) << "ms";
    // Block 0 spans 0..300 by 0..200 twips, so (150, 100) is its centre.
    EXPECT_EQ(shownAt(150, 100), QColor(Qt::black)); // the first block, top left
    EXPECT_EQ(editor.module.progress.percent(), 100);
}
