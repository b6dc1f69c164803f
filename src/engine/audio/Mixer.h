#pragma once

#include <atomic>
#include <cstdint>
#include <variant>

#include "engine/audio/Limiter.h"
#include "engine/audio/RingQueue.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/StreamClock.h"

namespace Tovrenix {

/// Turns commands from the main thread into mono sound on the audio thread. `Render` never allocates,
/// locks or logs.
class Mixer {
public:
    static constexpr int BufferFrames = 256;
    static constexpr int TrackCount = 4;
    /// Commands that wait for the audio thread, and sounds that wait for their moment: more than twice the
    /// most that the game asks for in one frame (`AudioManager::LargestBurst` reckons it), should the audio
    /// thread miss a frame.
    static constexpr std::size_t Room = 1024;

    struct PlaySample {
        int id;
        float volume;
        /// The real time of its first frame; as soon as possible when that has passed.
        double realTime;
    };
    struct StartTrack {
        int track;
        const Sequence* sequence;
        bool loop;
    };
    struct StopTrack {
        int track;
    };
    struct PauseTrack {
        int track;
        bool paused;
    };
    struct SetTrackVolume {
        int track;
        float volume;
    };
    using Command = std::variant<PlaySample, StartTrack, StopTrack, PauseTrack, SetTrackVolume>;

    Mixer(SampleBank samples, int voiceCount);

    int SampleRate() const { return bank.SampleRate(); }
    /// Main thread. A command that finds no room, as when the device has stopped taking sound, is lost.
    void Post(const Command& command);
    /// Fills `out`, which the device asks for at `realTime`. Audio thread.
    void Render(std::span<float> out, double realTime);
    /// Commands lost so far for want of room, in the queue or among the waiting sounds. Any thread.
    std::uint64_t Lost() const { return lost.load(std::memory_order_relaxed); }

private:
    struct Waiting {
        std::int64_t frame;
        Sample sample;
        float volume;
    };

    void Run(const PlaySample& command);
    void Run(const StartTrack& command) { tracks[command.track].Start(*command.sequence, command.loop); }
    void Run(const StopTrack& command) { tracks[command.track].Stop(); }
    void Run(const PauseTrack& command) { tracks[command.track].SetPaused(command.paused); }
    void Run(const SetTrackVolume& command) { tracks[command.track].SetVolume(command.volume); }
    void RenderBuffer(std::span<float> out);
    void RenderVoices(std::span<float> out);

    const SampleBank bank;
    RingQueue<Command, Room> commands;
    /// Counted on either thread, so that the audio thread never logs.
    std::atomic<std::uint64_t> lost = 0;
    StreamClock clock;
    /// Frames rendered so far.
    std::int64_t frame = 0;
    /// In order of their frames.
    std::vector<Waiting> waiting;
    VoicePool voices;
    std::vector<Sequencer> tracks;
    Limiter limiter;
};

}  // namespace Tovrenix
