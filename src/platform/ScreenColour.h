#pragma once
#include "base/ColourValue.h"

#include <QPoint>

class QImage;

namespace zep {
class Editor;
}

namespace zep {

// The colour the user sees at a screen point (in global coordinates). When
// the pixel cannot be read directly, the grab is copied into scratch (as
// large as scratch, clipped) and its top-left pixel is returned.
ColourValue PickScreenColorAt(QPoint globalPos, QImage* scratch = nullptr);

// The colour under the mouse pointer.
ColourValue PickScreenColor(QImage* scratch = nullptr);

// mf색상가져오기: the screen pixel at a global point (or under the pointer)
// into the active swatch and the selection.
void sampleColourAt(Editor& editor, QPoint globalPos);
void sampleColour(Editor& editor);

} // namespace zep
