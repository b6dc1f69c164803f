// How evenly, and how soon, a tile's sound reaches the mix.

#include "Figure.h"
#include "support/Onsets.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int Tiles = 100;
/// Milliseconds: one frame at 60 a second and one buffer of 256 frames at 48 kHz, rounded up.
constexpr double FrameAndBuffer = 22.1;

const Figure jitter("onset_jitter_ms", "ms", 1, [] {
    const std::vector<double> delays = MeasureOnsetDelays(Tiles);
    return 1000 * (delays.back() - delays.front());
});

const Figure delay("onset_delay_ms", "ms", FrameAndBuffer,
                   [] { return 1000 * MeasureOnsetDelays(Tiles).back(); });

}  // namespace
}  // namespace Tovrenix::Melodrift
