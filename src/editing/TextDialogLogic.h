#pragma once
// The rules of the text dialog without its widgets: what the size box offers,
// how the preview is coloured, and how a text and the dialog's values map
// onto each other.
#include "base/ColourValue.h"
#include "editing/DialogValues.h"
#include "model/Objects.h"

#include <QString>
#include <array>
#include <optional>

namespace zep {

struct ZepModule;

// The sizes of the size box, smallest first.
inline constexpr int kTextSizeCount = 80;
const std::array<int, kTextSizeCount>& textSizes();

// The size box entry shown for a font size: the first that is not below its
// whole part, the last when all are.
int textSizeEntry(double size);

// A size typed into the size box that applies at once; none outside 8..800.
std::optional<double> typedTextSize(const QString& text);

// Background of the preview: white and black text get the other one, every
// other colour is shown on white.
ColourValue previewBackground(ColourValue fore);

// Fills gFontNames with the installed names unless it has them, with the
// progress strip running meanwhile.
void fillFontNames(ZepModule& module);

// The dialog's starting values for a text (before the size box snaps the
// size to one of its entries); a vertical text shows its caption on one line.
TextChoice textChoiceFrom(const TextObject& t);

// The text as OK leaves it: the caption trimmed of blanks (one character
// per line when vertical), the font at exactly the size chosen. The position
// stays. An empty caption is the caller's to handle.
TextObject applyTextChoice(TextObject t, const TextChoice& c);

} // namespace zep
