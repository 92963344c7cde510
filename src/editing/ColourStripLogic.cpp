/*
 * Drives the colour swatches held in the Editor from the RGB controls and buttons. Each action
 * begins a colour session, writes the active swatch and passes the colour to Editor::applyColour,
 * which recolours the selection; objectChanged runs only when applyColour returns true. The
 * eyedropper toggle and the sampler act on the editor directly.
 */
#include "editing/ColourStripLogic.h"

#include "editing/Editor.h"

namespace zep {

ColourSide activeSide(const Editor& editor) {
    return editor.colourMode;
}

ColourValue& swatchColour(Editor& editor, ColourSide side) {
    // Any side other than Fore means the back swatch.
    return side == ColourSide::Fore ? editor.foreColour : editor.backColour;
}

void toggleEyedropper(Editor& editor) {
    // Turning the eyedropper off goes through the tool button's own click handling, so the select
    // tool is set up as usual.
    if (editor.eyedropper) {
        editor.eyedropper = false;
        editor.toolButtonClicked(ToolSelect);
        return;
    }
    editor.eyedropper = true;
    editor.activeTool = ToolNone;
    editor.pointer = PointerCustom;
    editor.applyToolPointer(ToolNone); // texts and pictures take the pointer too
}

void takeColourSample(Editor& editor, ColourValue c) {
    c &= 0xFFFFFF;
    const ColourSide side = activeSide(editor);
    ColourValue& swatch = swatchColour(editor, side);
    const bool swatchChanged = swatch != c;
    swatch = c;
    // The overlay is told when the selection or the swatch changed; a sample equal to the swatch
    // that recolours nothing stays silent.
    if (editor.applyColour(side, c) || swatchChanged) editor.notifyOverlay();
}

ColourStripLogic::ColourStripLogic(Editor& editor) : ed_(editor) {
    rgb.barMoved = [this](int) { barMoved(); };
}

void ColourStripLogic::beginChange() {
    ed_.beginColourSession();
}

void ColourStripLogic::apply(ColourSide side, ColourValue c) {
    if (ed_.applyColour(side, c) && objectChanged) objectChanged();
}

void ColourStripLogic::barMoved() {
    const ColourSide side = activeSide(ed_);
    // The swatch follows the bars first, then the selection gets the same mix.
    swatchColour(ed_, side) = rgb.mix();
    apply(side, rgb.mix());
}

void ColourStripLogic::showInBoxes(ColourValue c) {
    rgb.showColour(c);
    // The bars may already have shown c while the swatch held another colour;
    // the swatch must still end on c.
    const ColourSide side = activeSide(ed_);
    // Without this, showing a colour the bars already held would leave the swatch on its old
    // value.
    if (swatchColour(ed_, side) != c) {
        swatchColour(ed_, side) = c;
        apply(side, c);
    }
}

void ColourStripLogic::swatchClicked(ColourSide side) {
    beginChange();
    ed_.colourMode = side;
    showInBoxes(swatchColour(ed_, side));
}

void ColourStripLogic::swap() {
    beginChange();
    const ColourSide side = activeSide(ed_);
    const ColourSide other = side == ColourSide::Fore ? ColourSide::Back : ColourSide::Fore;
    const ColourValue saved = swatchColour(ed_, other);
    swatchColour(ed_, other) = swatchColour(ed_, side);
    // With Fore active at black and Back white: Back becomes black, then showInBoxes puts white
    // into the boxes and the Fore swatch. Both sides are then applied, so the selection receives
    // both colours.
    showInBoxes(saved);
    apply(ColourSide::Fore, ed_.foreColour);
    apply(ColourSide::Back, ed_.backColour);
}

void ColourStripLogic::reset() {
    beginChange();
    ed_.foreColour = 0;
    ed_.backColour = 0xFFFFFF;
    // The boxes show the active side's reset value: 0 for black foreground, 255 for white
    // background.
    const QString v =
        activeSide(ed_) == ColourSide::Fore ? QStringLiteral("0") : QStringLiteral("255");
    for (int i = 0; i < 3; ++i)
        rgb.setText(i, v);
    apply(ColourSide::Fore, 0);
    apply(ColourSide::Back, 0xFFFFFF);
}

void ColourStripLogic::dialogClosed(ColourSide side, bool accepted) {
    beginChange();
    // The boxes follow the chosen colour, so the next bar move starts from it.
    if (accepted && activeSide(ed_) == side) showInBoxes(swatchColour(ed_, side));
    apply(side, swatchColour(ed_, side));
}

void ColourStripLogic::sync() {
    const ColourValue c = swatchColour(ed_, activeSide(ed_));
    // The controls are reset only when their mix differs from the active swatch.
    if (rgb.mix() != c) rgb.setQuietly(c);
}

} // namespace zep
