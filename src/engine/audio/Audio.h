#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Signal.h"

namespace Tovrenix {

struct PlayedSound {
    int id = 0;
    float volume = 1;
    /// Game time
    double moment = 0;
};

/// The main thread's side of the mixer. Without a bank or an output every call is harmless and silent.
/// The output pauses with the application. Commands that the mixer had no room for are told in the log,
/// at most once a second.
class Audio : public Owner {
public:
    static Audio& Instance();
    Audio();

    /// At most once, before or after `LoadBank`.
    void Connect(std::unique_ptr<AudioOutput> device);
    int NativeSampleRate() const;
    /// At most once. False when the resource is missing or damaged.
    bool LoadBank(std::string_view resource, int voiceCount);

    /// Sounds with the next buffer.
    void Play(int id, float volume);
    /// Sounds `Delay` after the game time `moment`, to the sample.
    void PlayAt(int id, float volume, double moment);
    /// Seconds: one frame, in which the game notices a moment, and one buffer, which is under way.
    double Delay() const;

    /// Makes the sequence on first use and keeps it for as long as the audio thread may read it.
    const Sequence& KeepSequence(std::string_view name, const std::function<Sequence()>& make);
    /// A track for sequences. With all taken, the number given stands for a silent one.
    int ClaimTrack();
    void ReleaseTrack(int track);
    void StartTrack(int track, const Sequence& sequence, bool loop);
    void StopTrack(int track);
    void PauseTrack(int track, bool paused);
    void SetTrackVolume(int track, float volume);

    /// For each sound as it is handed to the mixer, a little ahead of its moment.
    Signal<const PlayedSound&> onSound;
    /// The name of each sequence that starts.
    Signal<std::string_view> onSequence;

private:
    void TellLosses();
    void SendDueSounds();
    bool IsDue(const PlayedSound& sound) const;
    void Send(const PlayedSound& sound);
    void Post(const Mixer::Command& command);
    void PostToTrack(int track, const Mixer::Command& command);

    /// Sounds further ahead wait here, so that they follow game time.
    std::vector<PlayedSound> pending;
    std::array<bool, Mixer::TrackCount> claimed{};
    /// The mixer's count of lost commands when it was last told, and the real time before which it is not
    /// told again.
    std::uint64_t toldLost = 0;
    double quietUntil = 0;
    // The output stops first, then the mixer goes, then what the mixer reads.
    std::map<std::string, Sequence, std::less<>> sequences;
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<AudioOutput> output;
};

}  // namespace Tovrenix
