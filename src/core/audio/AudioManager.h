#pragma once

#include "core/SingletonMono.h"

namespace Tovrenix::Melodrift {

/// The front of the sample bank. A sound id is a MIDI note number for the piano, or that plus 1000 for
/// the bass, 2000 for the second bass and 3000 for drums. An id without a sample plays nothing.
class AudioManager : public SingletonMono<AudioManager> {
public:
    /// Sounds that ring at once; one more takes the oldest voice.
    static constexpr int maxSFXStream = 16;

    /// Loads the bank that suits the sound device.
    void Initialize();
    /// True after `Initialize`, also without a bank or a device: the game then plays silently.
    bool Initialized() const { return initialized; }

    /// Sounds as soon as it can. `volume` is 0 to 1.
    void PlaySound(int id, float volume);
    /// Sounds a constant delay after `moment`, a game time that may lie in the last frame or ahead.
    void PlaySoundAt(int id, float volume, double moment);

    /// The settings' sound switch. Only the buttons' chords heed it.
    bool MuteSFX = false;

private:
    bool initialized = false;
};

}  // namespace Tovrenix::Melodrift
