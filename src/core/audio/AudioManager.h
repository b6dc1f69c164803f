#pragma once

#include "core/SingletonMono.h"
#include "engine/audio/Mixer.h"

namespace Tovrenix::Melodrift {

/// The front of the sample bank. A sound id is a MIDI note number for the piano, or that plus 1000 for
/// the bass, 2000 for the second bass and 3000 for drums. An id without a sample plays nothing.
class AudioManager : public SingletonMono<AudioManager> {
public:
    /// Sounds that ring at once; one more takes the oldest voice.
    static constexpr int maxSFXStream = 16;
    /// The most sounds of a tile in the catalogue, which one of Swan Lake's has. A player's cover may have
    /// more; what then finds no room in the mixer is lost, and told in the log.
    static constexpr int MostNotesATile = 14;
    /// Tiles sound as they cross the touch line, and a new one is laid only after that check, so one frame,
    /// however long, crosses at most the 15 tiles on the field and their 15 bonus tiles. That is far more
    /// than is ever met (the fastest song scrolls 530 field units, little more than a row, in the longest
    /// frame of 0.1 s), and covers the later sounds of tiles that crossed before.
    static constexpr int MostTilesAFrame = 30;
    /// The most commands that one frame sends to the mixer: the sounds of those tiles, a button's chord of
    /// 2, and on each track of clips and music a claim, a volume, a start, a pause and a stop. 442.
    static constexpr int LargestBurst = MostTilesAFrame * MostNotesATile + 2 + 5 * Mixer::TrackCount;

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
