#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Tovrenix {
namespace {

// For the gain's whole range.
constexpr float AttackSeconds = 0.004f, ReleaseSeconds = 0.6f;

}  // namespace

Limiter::Limiter(int sampleRate)
    : attackStep(1 / (AttackSeconds * static_cast<float>(sampleRate))),
      releaseStep(1 / (ReleaseSeconds * static_cast<float>(sampleRate))) {}

void Limiter::Apply(std::span<float> mix, std::span<float> scratch) {
    // Backwards, so that the gain is on its way down before each peak.
    float allowed = 1;
    for (std::size_t i = mix.size(); i-- > 0;) {
        allowed = std::min(allowed + attackStep, Ceiling / std::max(std::abs(mix[i]), Ceiling));
        scratch[i] = allowed;
    }
    for (std::size_t i = 0; i < mix.size(); ++i) {
        gain = std::min(gain + releaseStep, scratch[i]);
        mix[i] *= gain;
    }
}

}  // namespace Tovrenix
