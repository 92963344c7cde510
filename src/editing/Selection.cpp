/*
 * Fills in the selection marks. setOutlineRect writes the four edges of a rectangle as visible
 * lines, and placeGrips reads those edges back to centre the grips on the corners and on the edge
 * midpoints. The outline must therefore be set before placeGrips runs.
 */
#include "editing/Selection.h"

#include "base/Units.h"

namespace zep {

void setOutlineRect(SelectionMarks& m, double left, double top, double right, double bottom) {
    auto& o = m.outline;
    o[0] = {left, top, right, top, true};
    o[1] = {right, top, right, bottom, true};
    o[2] = {left, bottom, right, bottom, true};
    o[3] = {left, top, left, bottom, true};
}

void placeGrips(SelectionMarks& m, bool line) {
    constexpr double half = kGripSize / 2;
    // Each grip's top-left corner sits half a grip size before its target point on both axes, so
    // the grip is centred on that point.
    auto place = [&](Grip g, double x, double y) {
        GripMark& k = m.grip(g);
        k.Left = x - half;
        k.Top = y - half;
        k.Visible = true;
    };
    const auto& o = m.outline;
    if (line) {
        place(Grip::NWSE0, o[0].X1, o[0].Y1);
        place(Grip::NWSE1, o[0].X2, o[0].Y2);
        return;
    }
    place(Grip::NWSE0, o[0].X1, o[0].Y1);
    place(Grip::NWSE1, o[2].X2, o[2].Y2);
    place(Grip::NESW0, o[2].X1, o[2].Y1);
    place(Grip::NESW1, o[0].X2, o[0].Y2);
    // The side grips sit halfway along their edges: for a left edge from (0,0) to (0,400), WE0 is
    // centred on (0,200).
    place(Grip::WE0, o[3].X1, o[3].Y1 + (o[3].Y2 - o[3].Y1) / 2);
    place(Grip::WE1, o[1].X1, o[1].Y1 + (o[1].Y2 - o[1].Y1) / 2);
    place(Grip::NS0, o[0].X1 + (o[0].X2 - o[0].X1) / 2, o[0].Y1);
    place(Grip::NS1, o[2].X1 + (o[2].X2 - o[2].X1) / 2, o[2].Y1);
}

} // namespace zep
