/*
 * Finds where a dragged box lines up with the page, the margin box and nearby objects.
 * snapTargetsFor scales those rectangles by the zoom once per drag, and snapMove reads them on
 * every frame. On each axis snapMove offers every candidate line to an accumulator that keeps the
 * smallest signed correction within reach. It then adds the two winners to the requested delta and
 * returns a guide for each candidate the snapped box touches.
 */
#include "editing/Snapping.h"

#include "model/Geometry.h"
#include "model/Objects.h"

#include <cmath>

namespace zep {

SnapTargets snapTargetsFor(const Document& doc, ObjectId moving, double z) {
    SnapTargets t;
    const PageSetup& pg = doc.page;
    t.page = QRectF(0, 0, pg.width * z, pg.height * z);
    t.margins = QRectF(QPointF(decimalOf(pg.marginLeft) * z, decimalOf(pg.marginTop) * z),
                       QPointF((pg.width - decimalOf(pg.marginRight)) * z,
                               (pg.height - decimalOf(pg.marginBottom)) * z));
    t.objects.reserve(doc.objects().size());
    // The moving object is left out so it never snaps to its own edges.
    for (const Object& o : doc.objects())
        if (o.id != moving) t.objects.push_back(boundsAt(o.data, z).normalized());
    return t;
}

namespace {

// best is the signed distance from a feature to the winning line, so adding it to the delta puts
// that feature on the line; found says whether any candidate came within reach.
struct Axis {
    double best = 0;
    bool found = false;
    std::vector<double> lines; // candidates seen, to draw those that are met
};

void offer(Axis& a, double line, const double (&features)[3], double reach) {
    a.lines.push_back(line);
    for (double f : features) {
        const double d = line - f;
        if (std::fabs(d) <= reach && (!a.found || std::fabs(d) < std::fabs(a.best))) {
            a.best = d;
            a.found = true;
        }
    }
}

void offerBox(Axis& x, Axis& y, const QRectF& r, const double (&fx)[3], const double (&fy)[3],
              double reach) {
    for (double v : {r.left(), r.center().x(), r.right()})
        offer(x, v, fx, reach);
    for (double v : {r.top(), r.center().y(), r.bottom()})
        offer(y, v, fy, reach);
}

} // namespace

SnapResult snapMove(const SnapTargets& t, const QRectF& box, QPointF delta, double reach) {
    const QRectF moved = box.translated(delta);
    const double fx[3] = {moved.left(), moved.center().x(), moved.right()};
    const double fy[3] = {moved.top(), moved.center().y(), moved.bottom()};
    Axis x, y;
    offerBox(x, y, t.page, fx, fy, reach);
    offerBox(x, y, t.margins, fx, fy, reach);
    // Only objects whose slackened box overlaps the moved box, grown by kSnapNear on every side,
    // offer their lines.
    const QRectF near = moved.normalized().adjusted(-kSnapNear, -kSnapNear, kSnapNear, kSnapNear);
    // Every frame of a drag looks at every object: plain comparisons, with
    // half a twip of slack so a line's empty box still meets.
    for (const QRectF& r : t.objects)
        if (r.left() - 0.5 < near.right() && near.left() < r.right() + 0.5 &&
            r.top() - 0.5 < near.bottom() && near.top() < r.bottom() + 0.5)
            offerBox(x, y, r, fx, fy, reach);

    SnapResult res;
    // The axes snap independently; an axis with nothing in reach keeps the pointer's delta
    // unchanged.
    res.delta = delta + QPointF(x.found ? x.best : 0, y.found ? y.best : 0);
    const QRectF at = box.translated(res.delta);
    // Every candidate the snapped box now meets gets a guide, once.
    auto met = [](double line, std::initializer_list<double> features) {
        for (double f : features)
            if (std::fabs(line - f) < 1e-6) return true;
        return false;
    };
    std::vector<double> drawn;
    auto once = [&drawn](double v) {
        for (double d : drawn)
            if (std::fabs(d - v) < 1e-6) return false;
        drawn.push_back(v);
        return true;
    };
    // Guides are drawn only on an axis that snapped; once drops a value already drawn, such as two
    // targets sharing an edge, and drawn is cleared between axes because x and y values are
    // unrelated.
    if (x.found)
        for (double v : x.lines)
            if (met(v, {at.left(), at.center().x(), at.right()}) && once(v))
                res.guides.emplace_back(v, t.page.top(), v, t.page.bottom());
    drawn.clear();
    if (y.found)
        for (double v : y.lines)
            if (met(v, {at.top(), at.center().y(), at.bottom()}) && once(v))
                res.guides.emplace_back(t.page.left(), v, t.page.right(), v);
    return res;
}

} // namespace zep
