#pragma once
// Drives the real main window with mouse and key events on the page widget.
// Positions are on-page twips; they are sent as pixels (twips / 15), so
// fixtures use multiples of 15 where exact values matter.
#include "editing/Editor.h"
#include "editing/ZepModule.h"
#include "model/ZepFile.h"
#include "render/Zoom.h"
#include "support/TestSupport.h"
#include "ui/main/MainWindow.h"
#include "ui/view/PageView.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include <stdexcept>

namespace zep::test {

class WindowDriver {
public:
    explicit WindowDriver(int zoom = 100) {
        pinFonts();
        win = std::make_unique<MainWindow>(buildHome());
        win->promptOverride = [this](const PromptRequest& r) {
            prompts << r.text;
            return AnswerYes;
        };
        win->showMenus = false;
        // New's page setup: as if cancelled.
        win->pageSetupOverride = [](Editor&, const PageSetup&) { return std::nullopt; };
        win->resize(780, 760);
        win->show();
        win->firstActivation();
        if (zoom != 75) ed().setZoomBoxText(QString::number(zoom));
        win->activateWindow();
        (void)QTest::qWaitForWindowActive(win.get());
    }

    Editor& ed() { return win->editor; }
    const Document& doc() { return win->editor.doc(); }
    // The object with an id, which must exist.
    const Object& obj(ObjectId id) {
        const Object* o = doc().find(id);
        if (!o) throw std::runtime_error("no such object");
        return *o;
    }
    template <typename T> const T& as(ObjectId id) { return *obj(id).as<T>(); }
    // The bytes the document would be saved as.
    QByteArray saved() { return serializeDocument(doc(), ed().module.gAppPath); }
    PageSurface* page() { return win->pageView()->surface(); }

    static QPoint px(double x, double y) {
        return QPoint(static_cast<int>(std::lround(x / 15)), static_cast<int>(std::lround(y / 15)));
    }

    void press(double x, double y, Qt::MouseButton b = Qt::LeftButton,
               Qt::KeyboardModifiers m = {}) {
        held_ = b;
        send(QEvent::MouseButtonPress, x, y, b, b, m);
    }
    // A move with the pressed button held (QTest::mouseMove carries no buttons).
    void drag(double x, double y, Qt::KeyboardModifiers m = {}) {
        send(QEvent::MouseMove, x, y, Qt::NoButton, held_, m);
    }
    void release(double x, double y, Qt::KeyboardModifiers m = {}) {
        const Qt::MouseButton b = held_;
        held_ = Qt::NoButton;
        send(QEvent::MouseButtonRelease, x, y, b, Qt::NoButton, m);
    }
    void click(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
        press(x, y, b);
        release(x, y);
    }
    void dragFromTo(double x0, double y0, double x1, double y1, Qt::KeyboardModifiers m = {}) {
        press(x0, y0, Qt::LeftButton, m);
        drag((x0 + x1) / 2, (y0 + y1) / 2, m);
        drag(x1, y1, m);
        release(x1, y1, m);
    }
    // As a widget gets a double click: press, release, the double click in
    // place of the second press, release (QTest::mouseDClick sends only the third).
    void doubleClick(double x, double y) {
        click(x, y);
        held_ = Qt::LeftButton;
        send(QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton, {});
        release(x, y);
    }

    // Clicks the palette's button for a tool.
    void clickTool(int tool) {
        QWidget* b = win->toolPalette()->widgetForAction(win->toolButton(tool));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    int checkedTool() const {
        int down = 0;
        for (int t = 1; t <= ToolBarcode; ++t)
            if (QAction* a = win->toolButton(t); a && a->isChecked()) down = down ? -1 : t;
        return down; // -1 when more than one is down
    }

    // Context menus: forget the last one, then ask whether one was shown since.
    void lastMenuReset() {
        win->lastMenuState = {};
        win->lastMenuState.layerChangeCaption = QStringLiteral("(none)");
    }
    bool menuShown() const {
        return win->lastMenuState.layerChangeCaption != QStringLiteral("(none)");
    }

    // Objects as a loaded document has them: part of the saved state, not a
    // step to undo. The selection and the history start afresh.
    ObjectId addPicture(double l, double t, double w, double h) {
        PictureObject p;
        p.path = QStringLiteral("fixture.bmp");
        p.picture = Picture::placeholder(p.path);
        p.left = l, p.top = t, p.width = w, p.height = h;
        return addObject(p);
    }
    ObjectId addShape(double l, double t, double w, double h, int shape = ShapeRectangle) {
        ShapeObject s;
        s.shape = shape;
        s.left = l, s.top = t, s.width = w, s.height = h;
        return addObject(s);
    }
    ObjectId addLine(double x1, double y1, double x2, double y2, int width = 1) {
        LineObject l;
        l.borderWidth = width;
        l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
        return addObject(l);
    }
    ObjectId addText(double l, double t, const QString& caption = QStringLiteral("SALE")) {
        TextObject e;
        e.caption = caption;
        e.fontName = QStringLiteral("굴림체");
        e.fontSize = 36;
        e.left = l, e.top = t;
        return addObject(e);
    }
    ObjectId addBarcode(double l, double t, double w, double h,
                        const QString& data = QStringLiteral("880123456789")) {
        BarcodeObject b;
        b.data = data;
        b.left = l, b.top = t, b.width = w, b.height = h;
        return addObject(b);
    }
    ObjectId addObject(ObjectData data) {
        Document d = doc();
        const ObjectId id = d.add(std::move(data));
        ed().replaceDocument(std::move(d));
        return id;
    }

    // A raster picture file of w x h pixels in the test's folder.
    QString pictureFile(int w, int h, const QString& name = QStringLiteral("pic.bmp")) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString path = dir.filePath(name);
        img.save(path, "BMP");
        return path;
    }

    bool pixelIsInk(double x, double y) {
        const QImage img = page()->grab().toImage();
        const QColor c = img.pixelColor(px(x, y));
        return c.lightness() < 128;
    }

    std::unique_ptr<MainWindow> win;
    QTemporaryDir dir;
    QStringList prompts;

private:
    Qt::MouseButton held_ = Qt::NoButton;

    void send(QEvent::Type type, double x, double y, Qt::MouseButton b, Qt::MouseButtons held,
              Qt::KeyboardModifiers m) {
        const QPointF local = px(x, y);
        QMouseEvent e(type, local, page()->mapToGlobal(local), b, held, m);
        QApplication::sendEvent(page(), &e);
    }
};

} // namespace zep::test
