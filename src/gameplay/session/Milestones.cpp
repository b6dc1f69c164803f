/*
 * Turns a song's length into thresholds once, and answers each query by comparing them with the
 * pressed tiles.
 */
#include "gameplay/session/Milestones.h"

#include <algorithm>
#include <limits>

namespace Tovrenix::Melodrift {

Milestones::Milestones(int tileCount, bool endless) {
    const std::int64_t n = tileCount;
    // 100 tiles give 33, 66, 100, 132, 200, 300 and 10000000. The last would overflow 32 bits from
    // 21475 tiles on.
    starRecords = {n / 3, 2 * (n / 3), n, 4 * (n / 3), 2 * n, 3 * n, 100000 * n};
    if (endless) std::fill_n(starRecords.begin(), Stars, 0);
    dataCountUsedInSpeedCalculating = (n + 1) / 3 * 3;
}

bool Milestones::IsNextDue(int reached, int consumed) const {
    return reached < Count && consumed >= starRecords[reached];
}

float Milestones::Progress(int reached, int consumed) const {
    if (reached >= Count) return 0;
    const std::int64_t previous = reached > 0 ? starRecords[reached - 1] : 0;
    const std::int64_t span = starRecords[reached] - previous;
    // Endless runs have stars at 0, which leaves no span to divide by.
    return span < 1 ? 0 : static_cast<float>(consumed - previous) / span;
}

int Milestones::TilesTillNext(int reached, int consumed) const {
    if (reached < 0 || reached > Count) return -1;
    return static_cast<int>(
        std::min<std::int64_t>(starRecords[reached] - consumed, std::numeric_limits<int>::max()));
}

// 100 tiles make a period of 99, so steps come every 33: at 330, 363 and so on.
bool Milestones::IsEndlessStep(int consumed) const {
    const std::int64_t period = dataCountUsedInSpeedCalculating;
    return period > 0 && (consumed - period) * 3 % period == 0;
}

}  // namespace Tovrenix::Melodrift
