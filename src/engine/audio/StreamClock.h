#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Tovrenix {

/// Ties the frames of the output to real time. A device asks for buffers unevenly and its crystal
/// drifts, so this follows the earliest of the recent requests, which are the steady ones.
class StreamClock {
public:
    explicit StreamClock(int sampleRate) : rate(sampleRate) {}

    /// The buffer that begins at `frame` was asked for at `realTime`.
    void Observe(std::int64_t frame, double realTime) {
        const double seen = realTime - static_cast<double>(frame) / rate;
        earliestInWindow = std::min(earliestInWindow, seen);
        origin = seen - origin > GapSeconds ? seen : std::min(origin, seen);
        if (realTime < windowEnd) return;
        origin = std::max(origin, earliestInWindow);
        earliestInWindow = Unknown;
        windowEnd = realTime + WindowSeconds;
    }

    std::int64_t FrameAt(double realTime) const { return std::llround((realTime - origin) * rate); }

private:
    static constexpr double Unknown = std::numeric_limits<double>::infinity();
    static constexpr double WindowSeconds = 0.5;
    /// A request this late means that the stream stood still.
    static constexpr double GapSeconds = 0.1;

    double rate;
    /// The real time of frame 0.
    double origin = Unknown;
    double earliestInWindow = Unknown;
    double windowEnd = 0;
};

}  // namespace Tovrenix
