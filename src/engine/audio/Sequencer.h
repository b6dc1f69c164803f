#pragma once

#include "engine/audio/Sequence.h"
#include "engine/audio/VoicePool.h"

namespace Tovrenix {

/// One track of the mixer: plays a sequence on voices of its own. Audio thread.
class Sequencer {
public:
    explicit Sequencer(const SampleBank& bank);

    /// The sequence must outlive this object.
    void Start(const Sequence& music, bool looped);
    void Stop();
    void SetPaused(bool on) { paused = on; }
    void SetVolume(float value) { volume = value; }

    /// Adds the next frames to `mix`; `scratch` is as long and may be overwritten.
    void Render(std::span<float> mix, std::span<float> scratch);

private:
    void RenderNotes(std::span<float> out);
    /// Starts what is due, and answers how many frames remain until the next thing is.
    std::size_t StartDueNotes();
    std::size_t ToFrames(double seconds) const;

    const SampleBank& bank;
    VoicePool voices;
    const Sequence* sequence = nullptr;
    std::size_t nextNote = 0;
    /// Frames since the sequence last started over.
    std::size_t position = 0;
    bool loop = false;
    bool paused = false;
    float volume = 1;
    /// Glides to the volume, or to 0 for a pause.
    float gain = 1;
};

}  // namespace Tovrenix
