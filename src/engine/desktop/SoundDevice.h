#pragma once

#include <cstdint>

#include "engine/audio/AudioOutput.h"

namespace Tovrenix {

class Clock;

/// The machine's default sound device. Where there is none, it logs that and takes no sound.
class SoundDevice : public AudioOutput {
public:
    explicit SoundDevice(const Clock& clock);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice() override;

    int NativeSampleRate() const override { return nativeRate; }
    void Start(Mixer& source) override;
    void SetPaused(bool paused) override;

private:
    /// Audio thread
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    const Clock& clock;
    const bool hasDriver;
    int nativeRate = 48000;
    Mixer* mixer = nullptr;
    std::uint32_t device = 0;
};

}  // namespace Tovrenix
