#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Tovrenix {
namespace {

/// For the gain's whole range.
constexpr float ReleaseSeconds = 0.6f;

}  // namespace

Limiter::Limiter(int sampleRate) : releaseStep(1 / (ReleaseSeconds * static_cast<float>(sampleRate))) {}

void Limiter::Apply(std::span<float> mix) {
    // The gain that the buffer's highest peak needs, and the gentlest fall that passes under every peak.
    float target = 1, fallStep = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const float allowed = Ceiling / std::max(std::abs(mix[i]), Ceiling);
        target = std::min(target, allowed);
        fallStep = std::max(fallStep, (gain - allowed) / static_cast<float>(i + 1));
    }
    for (float& value : mix) {
        gain = std::clamp(target, gain - fallStep, gain + releaseStep);
        value *= gain;
    }
}

}  // namespace Tovrenix
