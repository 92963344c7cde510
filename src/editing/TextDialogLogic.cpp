/*
 * Holds the text dialog's rules apart from its widgets: the fixed list of size-box entries and the
 * entry chosen for a size, the range a typed size must fall in, and the preview's background. It
 * also fills the shared font-name list once and maps a TextObject to the dialog's TextChoice and
 * back.
 */
#include "editing/TextDialogLogic.h"

#include "base/Fonts.h"
#include "base/Numbers.h"
#include "editing/ZepModule.h"
#include "model/TextLayout.h"

#include <cmath>

namespace zep {

const std::array<int, kTextSizeCount>& textSizes() {
    // Built on the first call; the six runs give 23 + 5 + 8 + 16 + 20 + 8 = 80 entries, exactly
    // filling kTextSizeCount.
    static const std::array<int, kTextSizeCount> sizes = [] {
        std::array<int, kTextSizeCount> a{};
        int k = 0;
        auto run = [&](int from, int to, int step) {
            for (int v = from; v <= to; v += step)
                a[k++] = v;
        };
        run(8, 30, 1);
        run(32, 40, 2);
        run(44, 72, 4);
        run(80, 200, 8);
        run(210, 400, 10);
        run(450, 800, 50);
        return a;
    }();
    return sizes;
}

int textSizeEntry(double size) {
    // Example: 33.7 truncates to 33, and the first entry not below it is 34 at index 24; any size
    // above 800 falls through to the last entry.
    const double whole = std::trunc(size);
    const auto& sizes = textSizes();
    for (int i = 0; i < kTextSizeCount; ++i)
        if (sizes[i] >= whole) return i;
    return kTextSizeCount - 1;
}

std::optional<double> typedTextSize(const QString& text) {
    const double v = leadingNumber(text);
    if (v >= 8 && v <= 800) return v;
    return std::nullopt;
}

ColourValue previewBackground(ColourValue fore) {
    // Only the low 24 bits are compared; pure white inverts to black and pure black to white.
    const ColourValue rgb = fore & 0xFFFFFF;
    if (rgb != 0xFFFFFF && rgb != 0) return 0xFFFFFF;
    const RGBBytes b = SplitRGB(rgb);
    return RGBValue(255 - b.red, 255 - b.green, 255 - b.blue);
}

void fillFontNames(ZepModule& module) {
    if (!module.gFontNames.isEmpty()) return;
    const QStringList names = installedFontNames();
    const int n = static_cast<int>(names.size());
    // Counting from 1 makes the last step report n of n. An empty installed list leaves gFontNames
    // empty, so a later call reads again.
    for (int i = 1; i <= n; ++i) {
        module.ShowProgress(QStringLiteral("Font를 읽는중입니다......"), n, i);
        module.gFontNames << names[i - 1];
    }
}

TextChoice textChoiceFrom(const TextObject& t) {
    TextChoice c;
    c.vertical = t.vertical;
    c.text = t.vertical ? joinVerticalCaption(t.caption) : t.caption;
    c.fontName = t.fontName;
    c.size = t.fontSize;
    c.bold = t.bold;
    c.underline = t.underline;
    c.italic = t.italic;
    c.colour = t.colour;
    return c;
}

TextObject applyTextChoice(TextObject t, const TextChoice& c) {
    // Trimming happens before a vertical caption is split, so blanks at the ends never become
    // lines of their own.
    const QString text = trimBlanks(c.text);
    t.vertical = c.vertical;
    t.caption = c.vertical ? verticalCaption(text) : text;
    t.fontName = c.fontName;
    t.fontSize = c.size;
    t.bold = c.bold;
    t.underline = c.underline;
    t.italic = c.italic;
    t.colour = c.colour;
    return t;
}

} // namespace zep
