#pragma once

namespace Tovrenix {

class Mixer;

/// Where the mix goes: a sound device, or a test that listens.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Frames a second that the device plays without converting.
    virtual int NativeSampleRate() const = 0;
    /// Pulls from the mixer, at the mixer's rate, until this object is destroyed. Called once.
    virtual void Start(Mixer& mixer) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace Tovrenix
