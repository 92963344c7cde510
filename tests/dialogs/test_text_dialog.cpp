/*
 * Checks TextDialog, which edits a TextChoice (text, font, size, colour, style and direction) with
 * a live preview in its text box and returns the confirmed choice through chosen(). TextDialogTest
 * drives a standalone dialog with synthetic keys and clicks, after pinning fonts and giving the
 * editor a fixed three-name font list. TextDialogInEditorTest runs the dialog as the editor does,
 * through the main window's textDialogOverride. That override shows and prepares a dialog, hands
 * it to the current drive callable and rejects it if it is still open. This lets editSelection and
 * the text tool be checked without a blocking modal loop, then the document, selection, modified
 * flag and undo stack are inspected.
 */
#include "base/Fonts.h"
#include "editing/Editor.h"
#include "model/TextLayout.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"
#include "ui/colour/ColourSwatch.h"
#include "ui/dialogs/TextDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zep;

namespace {

// Red marks a ticked style box or the chosen direction; black marks the others.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// Key events carrying text; QTest::keyClicks only sends Latin-1.
void typeKeys(QWidget* w, const QString& s) {
    // One key event per character, each carrying its own text, so Hangul arrives as it would from
    // typing.
    for (QChar c : s)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
// The whole text in one event, as a paste or an input method commit arrives.
void typeAtOnce(QWidget* w, const QString& s) {
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, s, Qt::NoModifier);
}

// Reads the colour the dialog gives a control's WindowText role, which the tests treat as the
// caption colour.
QColor captionColour(QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// The values the editor hands over for a text.
TextChoice startWith(const QString& text, double size = 72) {
    TextChoice c;
    c.text = text;
    c.fontName = QStringLiteral("굴림체");
    c.size = size;
    return c;
}

class TextDialogTest : public ::testing::Test {
protected:
    Editor editor;
    std::unique_ptr<TextDialog> dlg;

    void SetUp() override {
        zep::test::pinFonts();
        // The third name has spaces around it to show that a picked name is trimmed.
        editor.module.gFontNames = {QStringLiteral("굴림체"), QStringLiteral("돋움"),
                                    QStringLiteral(" 평붓 ")};
    }

    // The start choice is given at construction; each open() replaces and destroys the previous
    // dialog.
    TextDialog& open(const TextChoice& start) {
        dlg = std::make_unique<TextDialog>(editor, start);
        dlg->show();
        return *dlg;
    }
    // OK, and what it returned.
    TextChoice confirmed() {
        click("cmdButton0");
        EXPECT_FALSE(dlg->isVisible());
        if (!dlg->chosen()) {
            ADD_FAILURE() << "OK returned nothing";
            return {};
        }
        return *dlg->chosen();
    }

    template <typename T> T* child(const char* name) {
        T* w = dlg->findChild<T*>(QString::fromUtf8(name));
        if (!w) ADD_FAILURE() << "no control " << name;
        return w;
    }
    QLineEdit* text() { return child<QLineEdit>("txt문자"); }
    QComboBox* fontBox() { return child<QComboBox>("cbo문자0"); }
    QComboBox* sizeBox() { return child<QComboBox>("cbo문자1"); }
    QFont preview() { return text()->font(); }

    void click(const char* name) {
        auto* b = child<QAbstractButton>(name);
        // Pressing 8 pixels from the left edge lands on a check box's or radio button's indicator
        // even when the control is much wider than its caption.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    // Clearing with select-all and Delete first means the new text replaces the old, then goes in
    // key by key.
    void setText(const QString& s) {
        text()->selectAll();
        QTest::keyClick(text(), Qt::Key_Delete);
        typeKeys(text(), s);
    }
    // Replaces the size box's whole text in one event, so no intermediate partial value is seen.
    void typeSizeAtOnce(const QString& s) {
        sizeBox()->lineEdit()->selectAll();
        typeAtOnce(sizeBox(), s);
    }
};

TEST_F(TextDialogTest, OpensAsModalTextDialogAtItsPlace) {
    open(startWith(QStringLiteral("글")));
    EXPECT_EQ(dlg->objectName(), QStringLiteral("frm문자입력"));
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("문자입력"));
    EXPECT_TRUE(dlg->isModal());
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // Same placement formula as the picture chooser: 160 pixels down, horizontally at the free
    // width divided by 1.1.
    EXPECT_EQ(dlg->pos(), QPoint(qRound((screenWidth - dlg->width()) / 1.1), 160));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "busy pointer left on";
    EXPECT_EQ(text()->text(), QStringLiteral("글"));

    // A second showing does not fill the controls again.
    setText(QStringLiteral("고침"));
    dlg->hide();
    dlg->show();
    EXPECT_EQ(text()->text(), QStringLiteral("고침"));
    // Showing again must not append a second copy of the size or font entries.
    EXPECT_EQ(sizeBox()->count(), kTextSizeCount);
    EXPECT_EQ(fontBox()->count(), 3);
}

TEST_F(TextDialogTest, EveryWayOfCancellingReturnsNothing) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"취소", [this] { click("cmdButton1"); }},
        {"close box", [this] { dlg->close(); }},
        {"Escape", [this] { QTest::keyClick(text(), Qt::Key_Escape); }},
    };
    for (const auto& [way, cancel] : ways) {
        open(startWith(QStringLiteral("원래")));
        setText(QStringLiteral("바뀜"));
        click("chk문자0");
        typeSizeAtOnce(QStringLiteral("20"));
        cancel();
        cancel(); // a second close is harmless
        EXPECT_FALSE(dlg->isVisible()) << way;
        EXPECT_EQ(dlg->result(), QDialog::Rejected) << way;
        EXPECT_FALSE(dlg->chosen().has_value()) << way;
    }
}

// 9.75 falls between list entries, and 9 at index 1 is taken; the preview and the returned size
// are both 9, not 9.75.
TEST_F(TextDialogTest, FractionalSizeSnapsToTheListEntryBelowIt) {
    open(startWith(QStringLiteral("글"), 9.75));
    EXPECT_EQ(sizeBox()->currentText(), QStringLiteral("9"));
    EXPECT_EQ(sizeBox()->currentIndex(), 1);
    EXPECT_EQ(preview().pointSizeF(), 9);
    EXPECT_EQ(confirmed().size, 9);
}

TEST_F(TextDialogTest, VerticalChoiceRoundTrip) {
    open(startWith(QString()));
    setText(QStringLiteral("가나 다"));
    // opt방향1 is the vertical direction, as the returned c.vertical shows.
    click("opt방향1");
    TextChoice c = confirmed();
    EXPECT_EQ(c.text, QStringLiteral("가나 다"));
    EXPECT_TRUE(c.vertical);

    open(c);
    EXPECT_EQ(text()->text(), QStringLiteral("가나 다"));
    EXPECT_TRUE(child<QRadioButton>("opt방향1")->isChecked());
    EXPECT_EQ(captionColour(child<QRadioButton>("opt방향1")), kRed);
    EXPECT_EQ(captionColour(child<QRadioButton>("opt방향0")), kBlack);
    // When the dialog reopens, focus starts in the text box.
    EXPECT_EQ(dlg->focusWidget(), text());

    // Clicking a direction takes focus back to the text box even after it was cleared.
    text()->clearFocus();
    click("opt방향0");
    EXPECT_EQ(dlg->focusWidget(), text());
    EXPECT_EQ(captionColour(child<QRadioButton>("opt방향0")), kRed);
    EXPECT_EQ(captionColour(child<QRadioButton>("opt방향1")), kBlack);
    c = confirmed();
    EXPECT_EQ(c.text, QStringLiteral("가나 다"));
    EXPECT_FALSE(c.vertical);
}

TEST_F(TextDialogTest, TypedSizeAppliesAtOnceOnlyBetween8And800) {
    open(startWith(QStringLiteral("글")));
    sizeBox()->lineEdit()->selectAll();
    // The range is 8 to 800, so "1" alone is ignored and the preview keeps 72; adding "2" makes
    // 12, which applies at once.
    typeKeys(sizeBox(), QStringLiteral("1"));
    EXPECT_EQ(preview().pointSizeF(), 72) << "1 is below the range";
    typeKeys(sizeBox(), QStringLiteral("2"));
    EXPECT_EQ(preview().pointSizeF(), 12);

    // Each replaces the whole text: 900 and 800.5 are above the range, 7 is below it, and abc is
    // not a number, so the preview keeps 12.
    for (const char* ignored : {"900", "7", "800.5", "abc"}) {
        typeSizeAtOnce(QString::fromUtf8(ignored));
        EXPECT_EQ(preview().pointSizeF(), 12) << ignored;
    }
    // A fraction inside the range applies and is returned as typed.
    typeSizeAtOnce(QStringLiteral("12.5"));
    EXPECT_EQ(preview().pointSizeF(), 12.5);
    EXPECT_EQ(confirmed().size, 12.5);
}

TEST_F(TextDialogTest, FontAndSizeApplyWhenPickedNotWhileTyped) {
    open(startWith(QStringLiteral("글")));
    EXPECT_EQ(fontBox()->currentText(), QStringLiteral("굴림체"));
    fontBox()->lineEdit()->selectAll();
    // Typing a font name does not change the preview; only picking from the list does.
    typeKeys(fontBox(), QStringLiteral("돋움"));
    EXPECT_EQ(preview().family(), QStringLiteral("굴림체"));

    // Down moves from 굴림체 to 돋움 and then to " 평붓 ", which is applied trimmed.
    QTest::keyClick(fontBox(), Qt::Key_Down);
    EXPECT_EQ(preview().family(), QStringLiteral("돋움"));
    QTest::keyClick(fontBox(), Qt::Key_Down);
    EXPECT_EQ(preview().family(), QStringLiteral("평붓")) << "picked names are trimmed";

    // Down from 72 picks the next size entry, 80.
    QTest::keyClick(sizeBox(), Qt::Key_Down);
    EXPECT_EQ(sizeBox()->currentText(), QStringLiteral("80"));
    EXPECT_EQ(preview().pointSizeF(), 80);

    const TextChoice c = confirmed();
    EXPECT_EQ(c.fontName, QStringLiteral("평붓"));
    EXPECT_EQ(c.size, 80);
}

TEST_F(TextDialogTest, FontListIsFilledWhenEmptyAndKeepsAnUnlistedName) {
    editor.module.gFontNames.clear();
    TextChoice start = startWith(QStringLiteral("글"));
    start.fontName = QStringLiteral("없는글꼴");
    open(start);
    // An empty font list is filled with the installed names and stored back in gFontNames.
    const QStringList installed = installedFontNames();
    EXPECT_EQ(editor.module.gFontNames, installed);
    ASSERT_EQ(fontBox()->count(), installed.size());
    for (int i = 0; i < fontBox()->count(); ++i)
        EXPECT_EQ(fontBox()->itemText(i), installed[i]);
    // An unlisted start name is kept as the box's text and returned unchanged.
    EXPECT_EQ(fontBox()->currentText(), QStringLiteral("없는글꼴"));
    EXPECT_EQ(confirmed().fontName, QStringLiteral("없는글꼴"));
}

TEST_F(TextDialogTest, WhiteAndBlackTextShowOnTheirOppositeOthersOnWhite) {
    // Only pure white gets a black background; black and every other colour, near-white 0xFEFEFE
    // included, show on white.
    const std::pair<ColourValue, QColor> cases[] = {{0xFFFFFF, Qt::black},
                                                    {0, Qt::white},
                                                    {RGBValue(255, 0, 0), Qt::white},
                                                    {0xFEFEFE, Qt::white}};
    for (auto [colour, background] : cases) {
        TextChoice start = startWith(QStringLiteral("글"));
        start.colour = colour;
        open(start);
        EXPECT_EQ(child<ColourSwatch>("picForeColor")->colour(), colour);
        EXPECT_EQ(text()->palette().color(QPalette::Text), toQColor(colour)) << std::hex << colour;
        EXPECT_EQ(text()->palette().color(QPalette::Base), background) << std::hex << colour;
    }
}

TEST_F(TextDialogTest, SwatchColourGoesToPreviewAndChoice) {
    TextChoice start = startWith(QStringLiteral("글"));
    start.colour = RGBValue(0, 0, 255);
    open(start);
    QColor answer = Qt::white;
    int asked = 0;
    // Replaces the real colour dialog; it receives the current colour, and its answer drives the
    // swatch and preview.
    dlg->chooseColour = [&](QWidget*, const QColor& initial) {
        ++asked;
        EXPECT_EQ(initial, QColor(0, 0, 255));
        return answer;
    };
    auto* swatch = child<ColourSwatch>("picForeColor");
    QTest::mouseClick(swatch, Qt::LeftButton);
    ASSERT_EQ(asked, 1);
    EXPECT_EQ(swatch->colour(), 0xFFFFFF);
    EXPECT_EQ(text()->palette().color(QPalette::Text), Qt::white);
    EXPECT_EQ(text()->palette().color(QPalette::Base), Qt::black);

    answer = QColor(); // the chooser cancelled
    dlg->chooseColour = [&](QWidget*, const QColor&) { return answer; };
    QTest::mouseClick(swatch, Qt::LeftButton);
    EXPECT_EQ(swatch->colour(), 0xFFFFFF);
    // The cancelled second pick left white, which is what OK returns.
    EXPECT_EQ(confirmed().colour, 0xFFFFFFu);
}

TEST_F(TextDialogTest, StyleBoxesRedWhenTickedAndChosen) {
    TextChoice start = startWith(QStringLiteral("글"));
    start.bold = true;
    open(start);
    auto* bold = child<QCheckBox>("chk문자0");
    auto* underline = child<QCheckBox>("chk문자1");
    auto* italic = child<QCheckBox>("chk문자2");
    // Each caption carries an & mnemonic.
    EXPECT_EQ(bold->text(), QStringLiteral("굵게(&B)"));
    EXPECT_EQ(underline->text(), QStringLiteral("밑줄(&U)"));
    EXPECT_EQ(italic->text(), QStringLiteral("기울임(&I)"));
    EXPECT_TRUE(bold->isChecked());
    EXPECT_EQ(captionColour(bold), kRed);
    EXPECT_EQ(captionColour(underline), kBlack);
    EXPECT_EQ(captionColour(italic), kBlack);
    EXPECT_TRUE(preview().bold());

    click("chk문자0");
    click("chk문자1");
    click("chk문자2");
    EXPECT_EQ(captionColour(bold), kBlack);
    EXPECT_EQ(captionColour(underline), kRed);
    EXPECT_EQ(captionColour(italic), kRed);
    EXPECT_FALSE(preview().bold());
    EXPECT_TRUE(preview().underline());
    EXPECT_TRUE(preview().italic());

    const TextChoice c = confirmed();
    EXPECT_FALSE(c.bold);
    EXPECT_TRUE(c.underline);
    EXPECT_TRUE(c.italic);
}

TEST_F(TextDialogTest, EnterConfirmsOnlyInTheTextBoxWithTheTextTrimmed) {
    open(startWith(QStringLiteral("글")));
    setText(QStringLiteral("  새 글 "));
    // Return in the size or font box does not close the dialog.
    QTest::keyClick(sizeBox(), Qt::Key_Return);
    QTest::keyClick(fontBox(), Qt::Key_Return);
    ASSERT_TRUE(dlg->isVisible());
    QTest::keyClick(text(), Qt::Key_Return);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    ASSERT_TRUE(dlg->chosen().has_value());
    // Return in the text box accepts, with the leading and trailing spaces trimmed from the text.
    EXPECT_EQ(dlg->chosen()->text, QStringLiteral("새 글"));
}

TEST_F(TextDialogTest, RunTextDialogBlocksUntilClosedAndReturnsTheChoice) {
    for (const char* button : {"cmdButton1", "cmdButton0"}) {
        bool sawDialog = false;
        // Fires inside runTextDialog's modal loop; it presses the named button, or closes the
        // dialog if the button is missing.
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            sawDialog = w && w->objectName() == QStringLiteral("frm문자입력");
            auto* b = w ? w->findChild<QPushButton*>(QString::fromUtf8(button)) : nullptr;
            if (b)
                b->click();
            else if (w)
                w->close();
        });
        const auto c = runTextDialog(nullptr, editor, startWith(QStringLiteral("글"), 13), true);
        EXPECT_TRUE(sawDialog) << button;
        // Only OK yields a value, carrying the start text and the size 13.
        EXPECT_EQ(c.has_value(), QString::fromUtf8(button) == "cmdButton0") << button;
        if (c) {
            EXPECT_EQ(c->text, QStringLiteral("글"));
            EXPECT_EQ(c->size, 13);
        }
    }
}

// The dialog as the editor runs it from the main window.
class TextDialogInEditorTest : public ::testing::Test {
protected:
    zep::test::WindowFixture f;
    // By default the dialog is rejected, so a test that sets no drive gets no choice.
    std::function<void(TextDialog&)> drive = [](TextDialog& d) { d.reject(); };
    int runs = 0;

    void SetUp() override {
        f.ed().module.gFontNames = {QStringLiteral("굴림체"), QStringLiteral("돋움")};
        // Stands in for the blocking run: the dialog gets the main window as parent, is driven
        // synchronously, and whatever it chose is returned to the editor.
        f.w->textDialogOverride = [this](Editor& e, const TextChoice& start, bool) {
            ++runs;
            TextDialog d(e, start, f.w.get());
            d.show();
            d.prepare();
            drive(d);
            // Anything drive leaves open is rejected, so chosen() is empty unless drive confirmed.
            if (d.isVisible()) d.reject();
            return d.chosen();
        };
    }

    Editor& ed() { return f.ed(); }
    const TextObject* textAt(int i) { return ed().doc().at(i).as<TextObject>(); }

    // A page with these texts (72 points), the first one selected.
    void load(const QStringList& captions) {
        Document doc;
        // The new document keeps the current page settings, so only the objects change.
        doc.page = ed().doc().page;
        for (const QString& c : captions) {
            TextObject t;
            t.caption = c;
            t.fontSize = 72;
            t.left = 1500;
            t.top = 2500;
            doc.add(t);
        }
        // Replacing the document and then selecting the first text gives editSelection a target.
        ed().replaceDocument(doc);
        ed().select(ed().doc().at(0).id);
    }
    // A left press and release with the text tool asks for a new text at that point.
    void clickWithTextTool() {
        ed().toolButtonClicked(ToolText);
        ed().pointerPress(QPointF(3000, 1500), ButtonLeft, ShiftNone);
        ed().pointerRelease(QPointF(3000, 1500), ButtonLeft);
    }

    // An empty string is sent as Delete, because a key event with no text would leave the
    // selection in place.
    static void type(QLineEdit* box, const QString& s) {
        box->selectAll();
        if (s.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            typeAtOnce(box, s);
    }
    // QPushButton::click triggers the button without a mouse event.
    static void ok(TextDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("cmdButton0"))->click();
    }
};

TEST_F(TextDialogInEditorTest, ConfirmedSizeIsKeptExactlyAtEveryZoom) {
    // A 13-point text confirmed at 75 % once came back as 12.
    const std::tuple<int, const char*, double> cases[] = {
        {75, "13", 13}, {25, "8", 8}, {10, "9", 9}, {75, "12.5", 12.5}, {110, "10", 10}};
    // Each case reloads the one 72-point text, zooms, types a size into the size box and confirms.
    for (auto [zoom, typed, want] : cases) {
        load({QStringLiteral("글")});
        ed().applyZoom(zoom);
        drive = [typed = typed](TextDialog& d) {
            type(d.findChild<QComboBox*>(QStringLiteral("cbo문자1"))->lineEdit(),
                 QString::fromUtf8(typed));
            ok(d);
        };
        ed().editSelection();
        ASSERT_EQ(ed().doc().count(), 1);
        // The size is stored exactly as typed whatever the zoom, and the position is untouched.
        EXPECT_EQ(textAt(0)->fontSize, want) << zoom << " " << typed;
        EXPECT_EQ(textAt(0)->left, 1500) << zoom;
        EXPECT_TRUE(ed().isModified()) << zoom;
        // The edit is one undo step, and undoing it restores 72 and clears the modified flag.
        EXPECT_EQ(ed().undoStack().count(), 1) << zoom;
        ed().undoStack().undo();
        EXPECT_EQ(textAt(0)->fontSize, 72) << zoom;
        EXPECT_FALSE(ed().isModified()) << zoom;
    }
}

TEST_F(TextDialogInEditorTest, NewTextLeftBlankOrCancelledAddsNothing) {
    const std::pair<const char*, std::function<void(TextDialog&)>> ways[] = {
        {"blank OK",
         [](TextDialog& d) {
             // Spaces only are trimmed to nothing, which counts as blank.
             type(d.findChild<QLineEdit*>(QStringLiteral("txt문자")), QStringLiteral("   "));
             ok(d);
         }},
        {"취소", [](TextDialog& d) { d.findChild<QPushButton*>("cmdButton1")->click(); }},
        {"close box", [](TextDialog& d) { d.close(); }},
        {"Escape",
         [](TextDialog& d) {
             QTest::keyClick(d.findChild<QLineEdit*>(QStringLiteral("txt문자")), Qt::Key_Escape);
         }},
    };
    for (const auto& [way, act] : ways) {
        load({QStringLiteral("앞")});
        runs = 0;
        // Every way first types text, so the checks show that the typed text was discarded.
        drive = [&](TextDialog& d) {
            type(d.findChild<QLineEdit*>(QStringLiteral("txt문자")), QStringLiteral("버릴 글"));
            act(d);
        };
        // The dialog runs exactly once for the click.
        clickWithTextTool();
        EXPECT_EQ(runs, 1) << way;
        ASSERT_EQ(ed().doc().count(), 1) << way;
        EXPECT_EQ(textAt(0)->caption, QStringLiteral("앞")) << way;
        EXPECT_FALSE(ed().isModified()) << way;
        // Nothing was added or recorded: no undo step and no modified flag.
        EXPECT_EQ(ed().undoStack().count(), 0) << way;
    }
}

TEST_F(TextDialogInEditorTest, NewTextConfirmedIsOneStepAtTheClick) {
    load({QStringLiteral("앞")});
    drive = [](TextDialog& d) {
        type(d.findChild<QLineEdit*>(QStringLiteral("txt문자")), QStringLiteral(" 새 글 "));
        ok(d);
    };
    clickWithTextTool();
    // The new text is added after the existing one with its caption trimmed, 72 points, and
    // selected.
    ASSERT_EQ(ed().doc().count(), 2);
    const TextObject* t = textAt(1);
    EXPECT_EQ(t->caption, QStringLiteral("새 글"));
    EXPECT_EQ(t->fontSize, 72);
    EXPECT_EQ(ed().selection(), ed().doc().at(1).id);
    EXPECT_TRUE(ed().isModified());
    // One undo removes it and clears the modified flag.
    ed().undoStack().undo();
    EXPECT_EQ(ed().doc().count(), 1);
    EXPECT_FALSE(ed().isModified());
}

TEST_F(TextDialogInEditorTest, CancellingExistingTextChangesNothing) {
    load({QStringLiteral("원래")});
    drive = [](TextDialog& d) {
        type(d.findChild<QLineEdit*>(QStringLiteral("txt문자")), QStringLiteral("바뀜"));
        // The text and the bold box are both changed before cancelling, so neither may reach the
        // document.
        d.findChild<QCheckBox*>(QStringLiteral("chk문자0"))->click();
        d.findChild<QPushButton*>(QStringLiteral("cmdButton1"))->click();
    };
    ed().editSelection();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(textAt(0)->caption, QStringLiteral("원래"));
    EXPECT_FALSE(textAt(0)->bold);
    EXPECT_FALSE(ed().isModified());
}

TEST_F(TextDialogInEditorTest, ExistingTextConfirmedEmptyIsDeletedAsOneStep) {
    load({QStringLiteral("첫째"), QStringLiteral("둘째")});
    const ObjectId first = ed().doc().at(0).id;
    drive = [](TextDialog& d) {
        type(d.findChild<QLineEdit*>(QStringLiteral("txt문자")), QString());
        ok(d);
    };
    ed().editSelection();
    ASSERT_EQ(ed().doc().count(), 1);
    EXPECT_EQ(textAt(0)->caption, QStringLiteral("둘째"));
    // The deleted text was selected, so nothing is selected afterwards.
    EXPECT_EQ(ed().selection(), 0u);
    EXPECT_TRUE(ed().isModified());
    EXPECT_EQ(ed().undoStack().count(), 1);
    ed().undoStack().undo();
    ASSERT_EQ(ed().doc().count(), 2);
    // Undo puts the text back at its old index with the same id.
    EXPECT_EQ(ed().doc().at(0).id, first);
    EXPECT_EQ(textAt(0)->caption, QStringLiteral("첫째"));
}

} // namespace
