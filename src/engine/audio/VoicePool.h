#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/audio/SampleBank.h"

namespace Tovrenix {

/// Sounds a limited number of samples at once. Allocates in its constructor only.
class VoicePool {
public:
    static constexpr std::size_t Undamped = std::numeric_limits<std::size_t>::max();

    VoicePool(int voiceCount, int sampleRate);

    /// With all voices busy the oldest is faded out, too fast to be heard but slowly enough not to
    /// click. The sound is damped after `heldFrames`.
    void Start(Sample sample, float volume, std::size_t heldFrames = Undamped);
    /// Fades all voices out.
    void Silence();
    /// Adds the next frames to `mix`.
    void Render(std::span<float> mix);

    bool IsSilent() const { return voices.empty(); }

private:
    struct Voice {
        /// What is left to play.
        Sample sample;
        float gain = 0;
        /// After this many more frames the gain is multiplied by `decay` each frame.
        std::size_t heldFrames = 0;
        float decay = 1;
        /// On its way out, and no longer counted as a voice.
        bool dismissed = false;
    };

    static void Dismiss(Voice& voice, float decay);

    std::size_t voiceCount;
    float stealDecay, stopDecay, damperDecay;
    /// Oldest first.
    std::vector<Voice> voices;
};

}  // namespace Tovrenix
