/*
 * Keeps the running totals of one play in a single shared instance, where adding stops at the
 * limits of an int.
 */
#include "core/session/Counter.h"

#include <algorithm>
#include <limits>

namespace Tovrenix::Melodrift {

int Counter::Count(Key key, int value) {
    using Limits = std::numeric_limits<int>;
    int& tally = Instance().countData[key];
    // Summed in 64 bits before clamping: 2147483647 plus 1 stays 2147483647.
    tally =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{tally} + value, Limits::min(), Limits::max()));
    return tally;
}

int Counter::GetStarQuantity(bool endless) {
    constexpr int GivenStars = 3;
    const int stars = GetQuantity(KeyStar);
    // An endless run gives 0 for 3 milestones but 4 for 4.
    return endless && stars <= GivenStars ? 0 : stars;
}

void Counter::Clear() {
    Counter& counter = Instance();
    counter.countData = {};
    counter.note.clear();
    counter.bad = 0;
}

void Counter::AddNote(const std::string& keyId, int score) {
    // A repeated key replaces its score, yet still raises the count below.
    Instance().note[keyId] = score;
    ++Instance().bad;
}

}  // namespace Tovrenix::Melodrift
