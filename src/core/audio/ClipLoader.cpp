/*
 * Turns a MIDI file into a list of timed notes and scales their volumes so that clips sound
 * equally loud. `LoadClip` reads the file, `ToSequence` converts ticks to seconds and pairs the
 * starts of notes with their ends, and `LoudestMoment` measures the result. The notes must be in
 * order of time before they are measured.
 */
#include "core/audio/ClipLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "platform/midi/MidiFile.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int DefaultMicrosecondsPerQuarter = 500000;
constexpr float FullVelocity = 127;
/// The ear adds up the notes that start within about this many seconds.
constexpr double LoudnessWindow = 0.4;
/// Every clip's loudest moment is as loud as a single note of this volume.
constexpr float MatchedVolume = 1.2f;

// The first tempo found, going track by track, holds for the whole file. At 500000 microseconds
// and 480 ticks a quarter, a tick lasts 0.5 / 480, about 0.00104 s.
double SecondsPerTick(const MidiFile& file) {
    for (const MidiTrack& track : file.tracks)
        for (const MidiEvent& event : track.events)
            if (const auto tempo = event.MicrosecondsPerQuarter()) return *tempo * 1e-6 / file.division;
    return DefaultMicrosecondsPerQuarter * 1e-6 / file.division;
}

Sequence ToSequence(const MidiFile& file) {
    const double tickLength = SecondsPerTick(file);
    Sequence sequence;
    for (const MidiTrack& track : file.tracks) {
        for (auto start = track.events.begin(); start != track.events.end(); ++start) {
            if (!start->StartsNote()) continue;
            // The first end of the same pitch closes the note. One that is never ended rings until
            // the end of its track.
            const auto end = std::find_if(start, track.events.end(), [&](const MidiEvent& event) {
                return event.EndsNote() && event.Note() == start->Note();
            });
            const int endTick = end == track.events.end() ? track.endTick : end->tick;
            sequence.notes.push_back({start->tick * tickLength, (endTick - start->tick) * tickLength,
                                      start->Note(), start->Velocity() / FullVelocity});
        }
        // The longest track decides, including any silence after its last note.
        sequence.length = std::max(sequence.length, track.endTick * tickLength);
    }
    // The notes were added track by track. `LoudestMoment` stops at the first note outside its
    // window, so it would miss notes in an unsorted list.
    std::ranges::stable_sort(sequence.notes, {}, &Sequence::Note::start);
    return sequence;
}

/// The bank's samples are equally loud, so the notes' volumes tell.
float LoudestMoment(const std::vector<Sequence::Note>& notes) {
    float most = 0;
    for (auto first = notes.begin(); first != notes.end(); ++first) {
        float power = 0;
        // Adds the squares of the volumes: two notes of 0.5 within the window give 0.25 + 0.25 =
        // 0.5, whose root is about 0.71.
        for (auto note = first; note != notes.end() && note->start < first->start + LoudnessWindow; ++note)
            power += note->volume * note->volume;
        most = std::max(most, power);
    }
    return std::sqrt(most);
}

}  // namespace

Sequence LoadClip(const AudioClip& clip) {
    const std::optional<MidiFile> file = MidiFile::Read(App().LoadResource(clip.resource).value_or(""));
    if (!file) {
        Log::Error("The clip {} is missing or damaged", clip.resource);
        return {};
    }
    Sequence sequence = ToSequence(*file);
    const float loudest = LoudestMoment(sequence.notes);
    // A clip of loudness 1 whose loudest moment is 0.71 is scaled by 1.2 / 0.71, about 1.7.
    // Without notes the loop does not run, so the zero loudness is never divided by.
    for (Sequence::Note& note : sequence.notes) note.volume *= clip.loudness * MatchedVolume / loudest;
    return sequence;
}

}  // namespace Tovrenix::Melodrift
