/*
 * Mixes a bounded number of samples into a float buffer. A voice enters the list in `Start`, moves
 * on with each `Render`, and is dropped there once its sample is used up or its gain is inaudible.
 * Dismissed voices stay in the list to fade but no longer count towards the limit.
 */
#include "engine/audio/VoicePool.h"

#include <algorithm>
#include <cmath>

namespace Tovrenix {
namespace {

// Seconds in which a fading voice falls to 1/e.
constexpr float StealSeconds = 0.004f, StopSeconds = 0.03f, DamperSeconds = 0.11f;
/// Room for dismissed voices beside the sounding ones, as a multiple of their number.
constexpr std::size_t RoomFactor = 4;
constexpr float FullScale = 32768;
constexpr float InaudibleGain = 1e-4f / FullScale;

// The factor that, applied once per frame, leaves 1/e after `seconds`: 0.004 s at 48000 Hz is 192
// frames, so exp(-1/192), about 0.9948.
float DecayPerFrame(float seconds, int sampleRate) {
    return std::exp(-1 / (seconds * static_cast<float>(sampleRate)));
}

}  // namespace

VoicePool::VoicePool(int voiceCount, int sampleRate)
    : voiceCount(voiceCount),
      stealDecay(DecayPerFrame(StealSeconds, sampleRate)),
      stopDecay(DecayPerFrame(StopSeconds, sampleRate)),
      damperDecay(DecayPerFrame(DamperSeconds, sampleRate)) {
    voices.reserve(RoomFactor * voiceCount);
}

void VoicePool::Start(Sample sample, float volume, std::size_t heldFrames) {
    // Negated so that a NaN volume is refused as well.
    if (sample.empty() || !(volume > 0)) return;
    if (std::size_t(std::ranges::count(voices, false, &Voice::dismissed)) == voiceCount)
        Dismiss(*std::ranges::find(voices, false, &Voice::dismissed), stealDecay);
    // Pushing beyond the capacity would allocate. A dismissed voice exists here, because fewer
    // than `voiceCount` others remain after the step above.
    if (voices.size() == voices.capacity()) {
        // Only a flood of sounds gets here, and then the last one dismissed has not been heard yet.
        const auto last = std::ranges::find(voices.rbegin(), voices.rend(), true, &Voice::dismissed);
        voices.erase(std::prev(last.base()));
    }
    voices.push_back({sample, std::min(volume, 1.f) / FullScale, heldFrames, damperDecay});
}

void VoicePool::Silence() {
    // A voice already being stolen keeps its faster fade.
    for (Voice& voice : voices)
        if (!voice.dismissed) Dismiss(voice, stopDecay);
}

void VoicePool::Dismiss(Voice& voice, float decay) {
    voice.heldFrames = 0;
    voice.decay = decay;
    voice.dismissed = true;
}

void VoicePool::Render(std::span<float> mix) {
    for (Voice& voice : voices) {
        const std::size_t count = std::min(mix.size(), voice.sample.size());
        const std::size_t held = std::min(count, voice.heldFrames);
        float gain = voice.gain;
        for (std::size_t i = 0; i < held; ++i) mix[i] += voice.sample[i] * gain;
        // The gain is stored back afterwards, so a fade runs on smoothly into the next buffer.
        for (std::size_t i = held; i < count; ++i) mix[i] += voice.sample[i] * (gain *= voice.decay);
        voice.gain = gain;
        voice.heldFrames -= held;
        voice.sample = voice.sample.subspan(count);
    }
    std::erase_if(voices,
                  [](const Voice& voice) { return voice.sample.empty() || voice.gain < InaudibleGain; });
}

}  // namespace Tovrenix
