#pragma once

#include <optional>

#include "core/audio/AudioClip.h"
#include "engine/base/Owner.h"

namespace Tovrenix {
class Audio;
}

namespace Tovrenix::Melodrift {

/// Plays one clip at a time on voices of its own, and falls silent when it is destroyed.
class AudioSource {
public:
    AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// Starts from the beginning, in place of what was playing. A loop that is asked for again goes on.
    void Play(const AudioClip& clip, bool loop = false);
    void Pause();
    /// Goes on after `Pause`; a stopped source stays silent.
    void Resume();
    void Stop();
    /// 0 to 1
    void SetVolume(float value);

    float Volume() const { return volume; }
    /// Started, and neither paused, stopped nor at its end.
    bool IsPlaying() const;

private:
    struct Playback {
        std::string_view resource;
        /// Game time; never for a loop.
        double endsAt = 0;
        std::optional<double> pausedAt;
    };

    Handle<Audio> audio;
    int track;
    std::optional<Playback> playback;
    float volume = 1;
};

}  // namespace Tovrenix::Melodrift
