#pragma once
// Objects at 100 % as the dialogs get them, an editor whose host runs the
// real dialogs (for the paths from the page to a step), and ways to drive a
// dialog.
#include "editing/Editor.h"
#include "support/TestSupport.h"
#include "ui/dialogs/LineDialog.h"
#include "ui/dialogs/ShapeDialog.h"
#include "ui/dialogs/SizeDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace zep::test {

// Runs the object dialogs modally, as the main window does.
struct DialogHost : EditorHost {
    std::optional<TextChoice> runTextDialog(Editor&, const TextChoice&, bool) override {
        return std::nullopt;
    }
    QString runPictureChooser(const QString&) override { return {}; }
    void showMessage(const QString&, const QString&) override {}
    QString openFileDialog(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileDialog(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<LineLook> runLineDialog(Editor& e, const LineLook& start) override {
        return zep::runLineDialog(nullptr, e, start);
    }
    std::optional<ShapeLook> runShapeDialog(Editor& e, const ShapeLook& start) override {
        return zep::runShapeDialog(nullptr, e, start);
    }
    std::optional<ObjectData> runSizeDialog(Editor& e, const ObjectData& object) override {
        ++sizeRuns;
        return zep::runSizeDialog(nullptr, e, object);
    }
    int sizeRuns = 0;
};

class ObjectDialogTest : public ::testing::Test {
protected:
    DialogHost host;
    Editor editor{&host};

    static LineObject line(double x1, double y1, double x2, double y2, int width = 1) {
        LineObject l;
        l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
        l.borderWidth = width;
        l.colour = 0x102030;
        l.borderStyle = 1;
        return l;
    }
    static ShapeObject shape(double left, double top, double width, double height,
                             int code = ShapeRectangle, int borderWidth = 1) {
        ShapeObject s;
        s.left = left, s.top = top, s.width = width, s.height = height;
        s.shape = code;
        s.borderWidth = borderWidth;
        s.borderColour = 0x000080;
        s.backColour = 0x00C0FF;
        s.backStyle = 1;
        return s;
    }
    static PictureObject picture(double left, double top, double width, double height) {
        PictureObject p;
        p.left = left, p.top = top, p.width = width, p.height = height;
        return p;
    }

    // The editor's document becomes these objects, shown at a zoom; their ids
    // in order.
    std::vector<ObjectId> load(std::initializer_list<ObjectData> objects, int zoom = 100) {
        Document doc;
        std::vector<ObjectId> ids;
        for (const ObjectData& o : objects)
            ids.push_back(doc.add(o));
        editor.replaceDocument(doc);
        editor.applyZoom(zoom);
        return ids;
    }
    template <typename T> const T& object(ObjectId id) {
        static const T none{};
        const Object* o = editor.doc().find(id);
        const T* t = o ? o->as<T>() : nullptr;
        if (!t) ADD_FAILURE() << "no such object " << id;
        return t ? *t : none;
    }

    template <typename T> static T* child(QWidget* dlg, const char* name) {
        T* w = dlg->findChild<T*>(QString::fromUtf8(name));
        if (!w) ADD_FAILURE() << "no control " << name;
        return w;
    }
    static void click(QWidget* dlg, const char* name) {
        auto* b = child<QWidget>(dlg, name);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // Replaces a box's text by typing, as a user does after the box selected it.
    static void retype(QWidget* dlg, const char* name, const QString& text) {
        auto* e = child<QLineEdit>(dlg, name);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        // Key events carrying their text: keyClicks knows Latin-1 only.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    static QColor captionColour(QWidget* w) { return w->palette().color(QPalette::WindowText); }

    // Runs a modal dialog function, acting on the dialog once it is up.
    static bool whileModal(const std::function<void()>& run, const char* expectedName,
                           const std::function<void(QWidget*)>& act) {
        bool saw = false;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            saw = w && w->objectName() == QString::fromUtf8(expectedName);
            if (w) act(w);
            if (w && w->isVisible()) w->close();
        });
        run();
        return saw;
    }
};

} // namespace zep::test
