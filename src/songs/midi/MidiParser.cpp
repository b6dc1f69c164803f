/*
 * Turns the bytes of a MIDI file into notes timed in seconds, one list for each chosen track. The
 * tempo and the time signature are looked up first, across the whole file, because they fix the
 * seconds per tick by which the tracks are then walked. Each track pairs its own starts and ends,
 * so nothing carries over from one to the next.
 */
#include "songs/midi/MidiParser.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/midi/MidiFile.h"

namespace Tovrenix::Melodrift::MidiParser {
namespace {

constexpr int MicrosecondsPerMinute = 60'000'000;
constexpr int DefaultTempo = 500'000;
constexpr float DefaultBeatsPerMinute = 120;
constexpr int QuarterNote = 2;
/// No music counts in notes shorter than this power of two, and speeds computed from one would overflow.
constexpr int MaxDenominator = 15;

// The search goes track by track, so an event late in track 0 wins over an earlier one in track 1.
std::optional<int> FirstInFile(const MidiFile& file, std::optional<int> (MidiEvent::*read)() const) {
    for (const MidiTrack& track : file.tracks)
        for (const MidiEvent& event : track.events)
            if (const std::optional<int> value = (event.*read)()) return value;
    return {};
}

// `tempo` must not be 0. The whole quarters per minute are scaled to the unit of the time
// signature: 500,000 gives 120 quarters, which a denominator of 3 (eighths) turns into 240.
float BeatsPerMinute(int tempo, int denominator) {
    const int quartersPerMinute = MicrosecondsPerMinute / tempo;
    return static_cast<float>(std::nearbyint(std::ldexp(quartersPerMinute, denominator - QuarterNote)));
}

/// A note's end closes the latest start of that note number, on whichever channel.
std::vector<NoteData> NotesOf(const MidiTrack& track, float secondsPerTick) {
    std::array<std::vector<const MidiEvent*>, 128> open;
    std::vector<NoteData> notes;
    notes.reserve(track.events.size() / 2);
    for (const MidiEvent& event : track.events) {
        if (event.StartsNote()) open[event.Note()].push_back(&event);
        // An end without an open start is ignored, and a start that is not ended yields no note.
        if (!event.EndsNote() || open[event.Note()].empty()) continue;
        const MidiEvent& start = *open[event.Note()].back();
        open[event.Note()].pop_back();
        const int length = event.tick - start.tick;
        notes.push_back({.timeAppear = secondsPerTick * start.tick,
                         .nodeID = start.Note(),
                         .duration = secondsPerTick * length,
                         .durationInTick = length,
                         .tickAppear = start.tick,
                         .volume = start.Velocity() / 127.f});
    }
    return notes;
}

}  // namespace

std::optional<MidiData> ParseNotesData(std::string_view midiData, const std::vector<int>& tracksToParse) {
    const std::optional<MidiFile> file = MidiFile::Read(midiData);
    if (!file) return {};
    const std::optional<int> tempo = FirstInFile(*file, &MidiEvent::MicrosecondsPerQuarter);
    const int denominator = FirstInFile(*file, &MidiEvent::Denominator).value_or(QuarterNote);
    // An absent tempo passes this test and takes the defaults; a tempo of 0 would divide by zero.
    if (tempo == 0 || denominator > MaxDenominator) return {};

    MidiData data{.beatsPerMinute = tempo ? BeatsPerMinute(*tempo, denominator) : DefaultBeatsPerMinute,
                  .deltaTickPerQuarterNote = static_cast<float>(file->division),
                  .denominator = denominator};
    const float secondsPerTick = tempo.value_or(DefaultTempo) / 1e6f / data.deltaTickPerQuarterNote;
    for (int index = 0; index < std::ssize(file->tracks); ++index)
        if (tracksToParse.empty() || std::ranges::count(tracksToParse, index) > 0)
            data.notesData[index] = NotesOf(file->tracks[index], secondsPerTick);
    return data;
}

}  // namespace Tovrenix::Melodrift::MidiParser
