/*
 * Formats the remaining seconds onto a label and picks its colour: 599 gives red, 600 green, and a
 * negative time reads as zero in red.
 */
#include "screens/rewards/FreeSongTime.h"

#include <algorithm>

#include "core/Utils.h"

namespace Tovrenix::Melodrift {

void ShowFreeSongTime(Label& label, int seconds) {
    constexpr Color Running{0.329f, 0.737f, 0.431f};
    constexpr Color Expiring{0.949f, 0.314f, 0.314f};
    constexpr int ExpiringSeconds = 600;
    label.SetText(Utils::FormatHHMMSS(std::max(seconds, 0)));
    label.tint = seconds < ExpiringSeconds ? Expiring : Running;
}

}  // namespace Tovrenix::Melodrift
