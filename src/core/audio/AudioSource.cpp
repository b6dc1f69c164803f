/*
 * Drives one track of `Audio` and keeps its own record of what plays there. Whether a clip has
 * ended is worked out from the game clock and the clip's length, not asked of the mixer.
 */
#include "core/audio/AudioSource.h"

#include <limits>

#include "core/audio/ClipLoader.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();

}  // namespace

AudioSource::AudioSource() : audio(&Audio::Instance()), track(audio->ClaimTrack()) {}

AudioSource::~AudioSource() {
    // The handle is empty if `Audio` ended first; the track then needs no release.
    if (audio) audio->ReleaseTrack(track);
}

void AudioSource::Play(const AudioClip& clip, bool loop) {
    // A loop's end is infinite, which tells it from a single play of the same clip. A paused loop
    // goes on from its place, and a running one is left alone.
    if (loop && playback && playback->resource == clip.resource && playback->endsAt == Never) return Resume();
    const Sequence& sequence = audio->KeepSequence(clip.resource, [&] { return LoadClip(clip); });
    playback = Playback{clip.resource, loop ? Never : App().clock.Time() + sequence.length};
    audio->StartTrack(track, sequence, loop);
}

void AudioSource::Pause() {
    // A second pause must not overwrite the time of the first.
    if (!IsPlaying()) return;
    playback->pausedAt = App().clock.Time();
    audio->PauseTrack(track, true);
}

void AudioSource::Resume() {
    if (!playback || !playback->pausedAt) return;
    // Moves the end by the length of the pause: a clip due to end at 14, paused at 12 and resumed
    // at 20, ends at 22. A loop's infinite end stays infinite.
    playback->endsAt += App().clock.Time() - *playback->pausedAt;
    playback->pausedAt.reset();
    audio->PauseTrack(track, false);
}

void AudioSource::Stop() {
    playback.reset();
    audio->StopTrack(track);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    audio->SetTrackVolume(track, volume);
}

bool AudioSource::IsPlaying() const {
    return playback && !playback->pausedAt && App().clock.Time() < playback->endsAt;
}

}  // namespace Tovrenix::Melodrift
