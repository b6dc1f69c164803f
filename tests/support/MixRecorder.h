#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Owner.h"

namespace Tovrenix::Melodrift {

/// A sound device on the manual clock: before each frame it takes the buffers that a real one would
/// have asked for since the last.
class MixRecorder : public AudioOutput, public Owner {
public:
    /// Becomes the current application's output, which owns it. The rate counts only before the bank
    /// is loaded.
    static MixRecorder& Attach(int nativeRate = 48000);
    explicit MixRecorder(int nativeRate);

    int NativeSampleRate() const override { return nativeRate; }
    void Start(Mixer& source) override;
    void SetPaused(bool paused) override;

    int SampleRate() const;
    /// The real time at which a frame of `mix` sounds; good for frames since the last pause.
    double RealTimeOf(std::size_t frame) const;

    /// Empties `mix`, whose frames then count from here.
    void Forget();

    /// All that was heard. Reserve it before counting allocations.
    std::vector<float> mix;

private:
    void CatchUp();

    int nativeRate;
    Mixer* mixer = nullptr;
    double origin = 0;
};

/// Measures of a stretch of sound.
float PeakOf(std::span<const float> sound);
float RmsOf(std::span<const float> sound);
/// How far the strongest partial near a MIDI note's fundamental lies from it, within a semitone.
double CentsOffPitch(std::span<const float> sound, int sampleRate, int note);
/// The amplitude at a MIDI note's fundamental; the note may be fractional.
double StrengthAt(std::span<const float> sound, int sampleRate, double note);

}  // namespace Tovrenix::Melodrift
