/*
 * Carries out the posted commands at the start of each `Render`, then mixes in pieces of at most
 * `BufferFrames`. A sound waits under the number of its first frame, and `RenderVoices` starts it
 * at exactly that frame. The tracks are added on top, and the limiter works on the sum.
 */
#include "engine/audio/Mixer.h"

namespace Tovrenix {

static_assert(std::atomic<std::uint64_t>::is_always_lock_free, "the audio thread must not lock");

// `SampleRate()` reads `bank`, so `bank` must stay declared ahead of the members that are built
// with it.
Mixer::Mixer(SampleBank samples, int voiceCount)
    : bank(std::move(samples)), clock(SampleRate()), voices(voiceCount, SampleRate()), limiter(SampleRate()) {
    waiting.reserve(Room);
    tracks.reserve(TrackCount);
    for (int i = 0; i < TrackCount; ++i) tracks.emplace_back(bank);
}

void Mixer::Post(const Command& command) {
    if (!commands.Push(command)) lost.fetch_add(1, std::memory_order_relaxed);
}

void Mixer::Render(std::span<float> out, double realTime) {
    // This comes before the commands, because `Run` asks the clock for the frame of each sound.
    clock.Observe(frame, realTime);
    while (const std::optional<Command> command = commands.Pop())
        std::visit([this](const auto& which) { Run(which); }, *command);
    while (!out.empty()) {
        // A request for 600 frames is rendered as 256, 256 and 88, so the fixed scratch array in
        // `RenderBuffer` is large enough.
        const std::size_t count = std::min<std::size_t>(out.size(), BufferFrames);
        RenderBuffer(out.first(count));
        out = out.subspan(count);
    }
}

void Mixer::Run(const PlaySample& command) {
    // Growing the list would allocate.
    if (waiting.size() == Room) {
        lost.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    // A sound that is late starts at the next frame to be rendered. An entry before `frame` would
    // give `RenderVoices` a negative offset, which wraps to a huge one.
    const std::int64_t start = std::max(clock.FrameAt(command.realTime), frame);
    waiting.insert(std::ranges::upper_bound(waiting, start, {}, &Waiting::frame),
                   {start, bank.Find(command.id), command.volume});
}

void Mixer::RenderBuffer(std::span<float> out) {
    std::array<float, BufferFrames> room;
    const std::span<float> scratch = std::span(room).first(out.size());
    std::ranges::fill(out, 0.f);
    RenderVoices(out);
    for (Sequencer& track : tracks) track.Render(out, scratch);
    limiter.Apply(out);
    frame += std::ssize(out);
}

void Mixer::RenderVoices(std::span<float> out) {
    std::size_t done = 0;
    auto next = waiting.begin();
    for (; next != waiting.end() && next->frame < frame + std::ssize(out); ++next) {
        // With `frame` at 1000 and a sound at 1100, the voices already playing fill 100 frames
        // before the new one joins them.
        const auto offset = static_cast<std::size_t>(next->frame - frame);
        voices.Render(out.subspan(done, offset - done));
        voices.Start(next->sample, next->volume);
        done = offset;
    }
    waiting.erase(waiting.begin(), next);
    voices.Render(out.subspan(done));
}

}  // namespace Tovrenix
