/*
 * Plays a sequence by cutting each buffer at the frames where a note begins or the loop starts
 * over. `StartDueNotes` tells how far it is to the next cut, and `RenderNotes` renders that far
 * and asks again. `Render` lays a gliding gain over the result and adds it to the mix.
 */
#include "engine/audio/Sequencer.h"

#include <algorithm>
#include <cmath>

namespace Tovrenix {
namespace {

constexpr int VoiceCount = 24;
constexpr float GlideSeconds = 0.02f;

}  // namespace

Sequencer::Sequencer(const SampleBank& bank) : bank(bank), voices(VoiceCount, bank.SampleRate()) {}

void Sequencer::Start(const Sequence& music, bool looped) {
    Stop();
    sequence = &music;
    // A loop of no frames could keep `StartDueNotes` starting over forever, as `position` would
    // never advance.
    loop = looped && ToFrames(music.length) > 0;
    nextNote = position = 0;
    paused = false;
}

void Sequencer::Stop() {
    sequence = nullptr;
    voices.Silence();
}

void Sequencer::Render(std::span<float> mix, std::span<float> scratch) {
    const float target = paused ? 0 : volume;
    if (!sequence && voices.IsSilent()) {
        gain = target;
        return;
    }
    // Once the glide has reached 0, `position` stands still, so the sequence later resumes where
    // it stopped. Without a sequence, the last voices are still rendered so that they can run out.
    if (paused && gain == 0 && sequence) return;

    std::ranges::fill(scratch, 0.f);
    RenderNotes(scratch);
    const float step = 1 / (GlideSeconds * static_cast<float>(bank.SampleRate()));
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // The clamp lands on the target exactly, which the test for 0 above needs. At 48000 frames
        // a second, going from 1 to 0 takes 960 frames.
        gain = std::clamp(target, gain - step, gain + step);
        mix[i] += scratch[i] * gain;
    }
}

void Sequencer::RenderNotes(std::span<float> out) {
    while (!out.empty()) {
        const std::size_t count = std::min(out.size(), StartDueNotes());
        voices.Render(out.first(count));
        position += count;
        out = out.subspan(count);
    }
}

std::size_t Sequencer::StartDueNotes() {
    while (sequence) {
        if (nextNote < sequence->notes.size()) {
            const Sequence::Note& note = sequence->notes[nextNote];
            if (position < ToFrames(note.start)) return ToFrames(note.start) - position;
            voices.Start(bank.Find(note.id), note.volume, ToFrames(note.length));
            ++nextNote;
        } else if (!loop) {
            // Voices that have started ring on, and `Render` continues until they are silent.
            sequence = nullptr;
        } else if (position < ToFrames(sequence->length)) {
            return ToFrames(sequence->length) - position;
        } else {
            nextNote = position = 0;
        }
    }
    // Nothing more is to come, and the `min` in `RenderNotes` cuts this down to the rest of the
    // buffer.
    return std::numeric_limits<std::size_t>::max();
}

std::size_t Sequencer::ToFrames(double seconds) const {
    return static_cast<std::size_t>(std::llround(seconds * bank.SampleRate()));
}

}  // namespace Tovrenix
