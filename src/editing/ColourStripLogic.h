#pragma once
// The colour strip's rules without its widgets: the two swatches (kept in the
// editor), the RGB boxes and bars that edit the active one, swap, reset, the
// eyedropper toggle and the sampler. The selection takes colours through
// Editor::applyColour.
#include "base/ColourValue.h"
#include "editing/RgbControls.h"

#include <QPoint>
#include <functional>

namespace zep {

class Editor;
enum class ColourSide;

// The swatch the RGB controls edit.
ColourSide activeSide(const Editor& editor);
ColourValue& swatchColour(Editor& editor, ColourSide side);

// cmd스포이드: on releases every tool and gives the page the eyedropper
// pointer; off lands on the select tool.
void toggleEyedropper(Editor& editor);

// mf색상가져오기 with the colour already read from the screen: into the
// active swatch and the selection. Samples taken within one colour session
// (a press and its drag) are one step; the caller begins the session.
void takeColourSample(Editor& editor, ColourValue c);

class ColourStripLogic {
public:
    explicit ColourStripLogic(Editor& editor);

    // The boxes txtColor 0..2 and bars hsbColor 0..2.
    RgbControls rgb;
    // Runs after the selected object was recoloured (the page needs a repaint).
    std::function<void()> objectChanged;

    // A new colour action starts (a bar is pressed or stepped, a box gets
    // the focus, the palette is pressed): what follows until the next one is
    // one undo step.
    void beginChange();

    void swatchClicked(ColourSide side); // picForeColor / picBackColor click
    void swap();                         // img바꾸기
    void reset();                        // img초기화
    // After the colour dialog opened by a double click on a swatch closed.
    void dialogClosed(ColourSide side, bool accepted);
    // Brings the bars and boxes back to the active swatch after a change made
    // elsewhere (sampling, a new document switching to the foreground).
    void sync();

private:
    Editor& ed_;
    void barMoved();
    void apply(ColourSide side, ColourValue c);
    void showInBoxes(ColourValue c);
};

} // namespace zep
