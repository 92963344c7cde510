#pragma once
// The scrolling page view vsvLayer: both rulers and the page surface picLayer.
#include <QColor>
#include <QImage>
#include <QRegion>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

#include <unordered_map>
#include <vector>

namespace zep {

class Editor;

// The colour of the guide lines a snapping drag shows.
inline const QColor kGuideColour = QColor(230, 0, 140);

// picLayer: paints the page through the renderer and the selection marks on
// top, and turns mouse events into the editor's pointer calls. The page is
// kept drawn in an image at the zoom; an edit draws again only the area it
// damaged, and marks, outlines and previews are drawn over it each frame.
class PageSurface : public QWidget {
    Q_OBJECT
public:
    PageSurface(Editor& editor, QWidget* parent);
    void relayout(); // size from the page at the zoom
    static QPointF toTwips(QPointF px);
    // The document changed within damaged (page twips at 100 %; null: all).
    void documentChanged(const QRectF& damaged);
    // Only what lies over the page changed.
    void overlayChanged() { update(); }
    // An object was added, changed or removed: the index of boxes follows.
    void objectChanged(quint64 id);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    Editor& editor_;
    QImage cache_; // the page without the overlay, at cacheZoom_
    double cacheZoom_ = 0;
    quint64 cacheHidden_ = 0; // the object the cache leaves out (being dragged)
    QRegion dirty_;           // pixels of the cache to draw again
    // After a zoom the old image, scaled, stands in while the page is drawn
    // anew at the zoom in parts, between events.
    QImage next_;
    int nextFrom_ = -1; // the next part to draw into next_; -1 while none is under way
    QTimer* refine_ = nullptr;
    bool wholePageChanged_ = true; // a new document: no old picture to stand in
    bool showNext_ = false;        // show next_ while it is drawn (a new page)
    // Which objects lie where, in cells of the page at 100 %: drawing a small
    // damaged area looks only at the objects near it, not at every object.
    struct BoxIndex {
        static constexpr double kCell = 1000; // twips
        bool valid = false;
        int columns = 0, rows = 0;
        std::vector<std::vector<quint64>> cells;   // ids; the last cell holds objects off the grid
        std::unordered_map<quint64, QRect> placed; // id -> its cells (off grid: empty)
        void clear();
        QRect cellsOf(const QRectF& twips) const;
        void add(quint64 id, const QRectF& twips);
        void remove(quint64 id);
    };
    BoxIndex index_;
    void ensureIndex();
    std::vector<int> objectsNear(const QRectF& twips);
    void refineStep();
    void startRefine(bool keepOldPicture);
    void updateCursor(QPointF twips);
    void bringCacheUpToDate();
    QRect toPixels(const QRectF& twips100) const;
};

class RulerWidget : public QWidget {
    Q_OBJECT
public:
    RulerWidget(Editor& editor, bool horizontal, QWidget* parent);
    void relayout();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Editor& editor_;
    bool horizontal_;
};

class PageView : public QScrollArea {
    Q_OBJECT
public:
    PageView(Editor& editor, QWidget* parent);
    PageSurface* surface() const { return surface_; }
    RulerWidget* ruler(int i) const { return rulers_[i]; }
    void relayout();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Editor& editor_;
    QWidget* content_;
    PageSurface* surface_;
    RulerWidget* rulers_[2];
};

int mouseButtonCode(Qt::MouseButton b);
int shiftStateCode(Qt::KeyboardModifiers m);

} // namespace zep
