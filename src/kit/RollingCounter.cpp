/*
 * Keeps the target apart from the number on display, so a roll that interrupts another starts from
 * what is on screen.
 */
#include "kit/RollingCounter.h"

#include <cmath>

namespace Tovrenix::Melodrift {

void RollingCounter::Set(int number) {
    rolling.Kill();
    value = shown = number;
    SetText(Text::Number(shown));
}

void RollingCounter::RollTo(int number, float seconds) {
    if (number == value) return;
    rolling.Kill();
    value = number;
    // From 100 to 200, t = 0.25 shows 125. Double holds each int exactly, which float does not.
    rolling = Animate(seconds, [this, from = static_cast<double>(shown)](float t) {
        shown = static_cast<int>(std::lround(from + (value - from) * t));
        SetText(Text::Number(shown));
    });
}

}  // namespace Tovrenix::Melodrift
