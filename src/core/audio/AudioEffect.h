#pragma once

#include "core/SingletonMono.h"
#include "core/audio/AudioSource.h"

namespace Tovrenix::Melodrift {

/// Plays the one-shot clips: level-up, rewards, the ends of a battle.
class AudioEffect : public SingletonMono<AudioEffect> {
public:
    static constexpr AudioClip levelUpSound = Clips::LevelUp;

    /// Takes over from the clip before it.
    void PlaySound(const AudioClip& clip) { audioSource.Play(clip); }

private:
    AudioSource audioSource;
};

}  // namespace Tovrenix::Melodrift
