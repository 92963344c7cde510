/*
 * Holds the state of a progress bar that callers advance through ShowProgress and that the repaint
 * hook reads back through the getters.
 */
#include "base/Progress.h"

#include <QRandomGenerator>
#include <algorithm>

namespace zep {

void ProgressStrip::ShowProgress(const QString& caption, double total, double current) {
    // A call at or below 1 starts a new bar, with a random dark colour whose channels each lie in
    // 0..199.
    if (current <= 1) {
        barShown_ = true;
        auto draw = [] {
            return static_cast<int>(QRandomGenerator::global()->generateDouble() * 200);
        };
        colour_ = QColor(draw(), draw(), draw());
    }
    // A total under 1 counts as 1. With total 200 and current 150 this gives 75; going over 99
    // hides the bar and clears its text.
    const double t = total >= 1 ? total : 1;
    percent_ = static_cast<int>(std::clamp(100.0 * current / t, -32768.0, 32767.0));
    text_ = caption + QStringLiteral(" (") + QString::number(percent_) + QStringLiteral("%)");
    ++barsDrawn_;
    if (repaint) repaint();
    if (percent_ > 99) {
        barShown_ = false;
        text_.clear();
        if (repaint) repaint();
    }
}

} // namespace zep
