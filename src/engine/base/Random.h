#pragma once

#include <cstdint>

namespace Tovrenix {

/// A small seeded generator (SplitMix64), the same on every platform. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return mixed ^ (mixed >> 31);
    }

    /// From `low` up to but without `high`; `low` when the range is empty.
    int Range(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
    }

    float Between(float low, float high) { return low + (high - low) * (Next() >> 40) / float{1 << 24}; }

private:
    std::uint64_t state;
};

}  // namespace Tovrenix
