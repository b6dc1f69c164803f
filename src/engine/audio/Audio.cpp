/*
 * Decides on the main thread when each sound goes to the mixer, and posts the commands for the
 * tracks. `PlayAt` sends a sound at once if its moment is near, or else keeps it in `pending`,
 * sorted by moment, until `SendDueSounds` picks it up at the start of a later frame. `Send` turns
 * game time into the real time that the mixer works by. Commands are dropped until both a bank and
 * an output are there.
 */
#include "engine/audio/Audio.h"

#include <cassert>

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/draw/Display.h"

namespace Tovrenix {
namespace {

constexpr int UsualSampleRate = 48000;
constexpr int UsualFrameRate = 60;
/// Real seconds. Sounds that are known ahead go to the mixer this early, so a slow frame cannot delay them.
constexpr double LookAhead = 0.06;
constexpr std::size_t UsualPending = 256;
/// Real seconds. Lost commands are told at most this often, so that a flood of them cannot flood the log.
constexpr double TellEvery = 1;

}  // namespace

Audio& Audio::Instance() {
    return App().services.Get<Audio>();
}

Audio::Audio() {
    pending.reserve(UsualPending);
    App().onFrame.Connect(this, &Audio::TellLosses);
    App().onFrame.Connect(this, &Audio::SendDueSounds);
    App().onPause.Connect(*this, [this](bool paused) {
        if (output) output->SetPaused(paused);
    });
}

void Audio::Connect(std::unique_ptr<AudioOutput> device) {
    assert(!output);
    output = std::move(device);
    // Whichever of `Connect` and `LoadBank` comes second finds both parts present and starts the
    // output, so it starts only once.
    if (output && mixer) output->Start(*mixer);
}

int Audio::NativeSampleRate() const {
    return output ? output->NativeSampleRate() : UsualSampleRate;
}

bool Audio::LoadBank(std::string_view resource, int voiceCount) {
    assert(!mixer);
    std::optional<SampleBank> bank = SampleBank::Open(fmt::format("{}/{}", App().resourceFolder, resource));
    if (!bank) return false;
    mixer = std::make_unique<Mixer>(std::move(*bank), voiceCount);
    if (output) output->Start(*mixer);
    return true;
}

void Audio::Play(int id, float volume) {
    // This leaves `realTime` at 0, which counts as passed, so the mixer starts the sound as soon
    // as it can.
    Post(Mixer::PlaySample{id, volume});
    onSound.Emit({id, volume, App().clock.Time()});
}

void Audio::PlayAt(int id, float volume, double moment) {
    const PlayedSound sound{id, volume, moment};
    // Sounds that have to wait are inserted after those of the same moment, which keeps the order
    // of the calls.
    if (IsDue(sound))
        Send(sound);
    else
        pending.insert(std::ranges::upper_bound(pending, moment, {}, &PlayedSound::moment), sound);
}

double Audio::Delay() const {
    const int target = App().display.targetFrameRate;
    // A target above 60, or none, counts as 60. At 60 frames and 48000 samples a second the delay
    // is 16.7 + 5.3 = 22 ms; a target of 30 makes it 38.7 ms.
    const int frameRate = target > 0 ? std::min(target, UsualFrameRate) : UsualFrameRate;
    return 1.0 / frameRate + double{Mixer::BufferFrames} / (mixer ? mixer->SampleRate() : UsualSampleRate);
}

void Audio::TellLosses() {
    const std::uint64_t lost = mixer ? mixer->Lost() : 0;
    const double now = App().clock.FrameRealTime();
    // Losses during the quiet time are not forgotten, since `toldLost` stays as it is: with 5 told
    // and 12 lost by the next warning, that one says 7.
    if (lost == toldLost || now < quietUntil) return;
    Log::Warning("The mixer had no room for {} sounds and changes; they were lost", lost - toldLost);
    toldLost = lost;
    quietUntil = now + TellEvery;
}

void Audio::SendDueSounds() {
    auto next = pending.begin();
    while (next != pending.end() && IsDue(*next)) Send(*next++);
    pending.erase(pending.begin(), next);
}

bool Audio::IsDue(const PlayedSound& sound) const {
    const Clock& clock = App().clock;
    // The look-ahead is in real seconds, so at a `timeScale` of 2 it spans 0.12 seconds of game
    // time. At 0 only moments that have come are due.
    return sound.moment <= clock.Time() + LookAhead * clock.timeScale;
}

void Audio::Send(const PlayedSound& sound) {
    const Clock& clock = App().clock;
    // Game seconds become real ones: 0.1 ahead at a `timeScale` of 2 is 0.05. With time stopped,
    // `IsDue` passes only moments that have come, so 0 serves and nothing is divided by zero.
    const double ahead = clock.timeScale > 0 ? (sound.moment - clock.Time()) / clock.timeScale : 0;
    Post(Mixer::PlaySample{sound.id, sound.volume, clock.FrameRealTime() + ahead + Delay()});
    onSound.Emit(sound);
}

const Sequence& Audio::KeepSequence(std::string_view name, const std::function<Sequence()>& make) {
    const auto found = sequences.find(name);
    // A `std::map` does not move its elements when it grows, so the pointer that `StartTrack`
    // gives the mixer stays good. `make` runs only for a new name.
    return found != sequences.end() ? found->second : sequences.emplace(name, make()).first->second;
}

int Audio::ClaimTrack() {
    const auto free = std::ranges::find(claimed, false);
    // With none free this is `TrackCount`, which `PostToTrack` ignores.
    const int track = static_cast<int>(free - claimed.begin());
    if (free != claimed.end()) *free = true;
    // The last holder may have left the track at another volume.
    SetTrackVolume(track, 1);
    return track;
}

void Audio::ReleaseTrack(int track) {
    StopTrack(track);
    if (track < Mixer::TrackCount) claimed[track] = false;
}

void Audio::StartTrack(int track, const Sequence& sequence, bool loop) {
    PostToTrack(track, Mixer::StartTrack{track, &sequence, loop});
    // Sequences are recognised by address, so only those from `KeepSequence` are announced.
    for (const auto& [name, kept] : sequences)
        if (&kept == &sequence) onSequence.Emit(name);
}

void Audio::StopTrack(int track) {
    PostToTrack(track, Mixer::StopTrack{track});
}

void Audio::PauseTrack(int track, bool paused) {
    PostToTrack(track, Mixer::PauseTrack{track, paused});
}

void Audio::SetTrackVolume(int track, float volume) {
    PostToTrack(track, Mixer::SetTrackVolume{track, volume});
}

void Audio::Post(const Mixer::Command& command) {
    // Without an output nothing empties the queue, and it would fill up and count losses.
    if (mixer && output) mixer->Post(command);
}

void Audio::PostToTrack(int track, const Mixer::Command& command) {
    if (track < Mixer::TrackCount) Post(command);
}

}  // namespace Tovrenix
