#pragma once

#include <array>
#include <cstdint>

namespace Tovrenix::Melodrift {

/// The tile counts at which a song gives its three stars and then its three crowns. Functions take
/// `reached`, the number of milestones that the run has, and `consumed`, its pressed tiles.
class Milestones {
public:
    static constexpr int Stars = 3;
    static constexpr int Count = 6;

    Milestones() = default;
    /// An endless run has its stars from the start.
    Milestones(int tileCount, bool endless);

    bool IsNextDue(int reached, int consumed) const;
    /// From the last milestone to the next; above 1 while the next is due but not yet given.
    float Progress(int reached, int consumed) const;
    /// -1 when `reached` is no possible count.
    int TilesTillNext(int reached, int consumed) const;
    /// After the last crown the speed rises at every third of the song.
    bool IsEndlessStep(int consumed) const;

private:
    /// The last is out of reach.
    std::array<std::int64_t, Count + 1> starRecords{};
    /// The tile count, rounded to a multiple of three.
    std::int64_t dataCountUsedInSpeedCalculating = 0;
};

}  // namespace Tovrenix::Melodrift
