/*
 * Converts between the composer's rows and a two-track MIDI file, and makes file names. Writing
 * collects the starts and ends of notes by row, sorts them and multiplies the rows into ticks; the
 * first track gets all notes, the second one at a time. Reading uses the first track alone: it
 * rounds ticks to rows, pairs each start with its end, and rebuilds the notes through
 * NoteRows::AddNoteAtIndex. Both directions rest on a quarter note being RowsPerBeat rows.
 */
#include "composer/song/SongFile.h"

#include <cmath>
#include <utility>

#include "composer/song/NoteNames.h"
#include "engine/base/Strings.h"
#include "platform/midi/MidiFile.h"

namespace Tovrenix::Melodrift::SongFile {
namespace {

using namespace MusicComposer::Utils;

// Converts tempo both ways, since MIDI stores microseconds per quarter note: 120 gives 500000.
// Whole-number division still brings common tempos back, as 130 gives 461538, which reads as 130.
constexpr int MicrosecondsPerMinute = 60000000;
constexpr int Velocity = 90;
constexpr int NoteCount = 128;
constexpr std::string_view Ending = ".mid";

// The values are the sort order within a row: Off has to stay below On.
enum class NoteEventType { Off = 0, On = 1 };

struct NoteLineEvent {
    int lineNum;
    NoteEventType eventType;
    int note;
};

// The end falls on the first row after the note: length 3 at row 4 starts at 4 and ends at 7.
void AddNote(std::vector<NoteLineEvent>& events, int row, NoteEntry start) {
    events.push_back({row, NoteEventType::On, start.note});
    events.push_back({row + start.length, NoteEventType::Off, start.note});
}

/// Appends the instrument's set-up and the notes to a track's opening events.
MidiTrack FinishTrack(std::vector<MidiEvent> events, std::vector<NoteLineEvent> notes, int noteDivision) {
    // Reset all, sustain, reverb, pan, volume
    constexpr std::pair<int, int> Controllers[] = {{121, 0}, {64, 0}, {91, 48}, {10, 51}, {7, 100}};
    // A note in row 0 has tick 0 too, so the set-up must stand before the notes in the list.
    events.push_back(MidiEvent::ProgramChange(0, 0));
    for (int round = 0; round < 2; ++round)
        for (const auto& [controller, value] : Controllers)
            events.push_back(MidiEvent::Controller(0, controller, value));

    // Orders by row, and within a row puts ends before starts. When a note ends at row 7 and is
    // struck again there, the old one is closed first; the other way round, its end would cut off
    // the new one. Stability keeps notes of one row in their given order.
    std::ranges::stable_sort(
        notes, {}, [](const NoteLineEvent& event) { return std::pair(event.lineNum, event.eventType); });
    for (const auto& [lineNum, eventType, note] : notes) {
        // At 240 ticks a row, row 7 is tick 1680.
        const int tick = lineNum * noteDivision;
        events.push_back(eventType == NoteEventType::On ? MidiEvent::NoteOn(tick, note, Velocity)
                                                        : MidiEvent::NoteOff(tick, note));
    }
    return {std::move(events)};
}

/// Every note: what the song sounds like.
MidiTrack CreateMusicTrack1(const NoteRows& rows, int tempo, int noteDivision) {
    std::vector<NoteLineEvent> notes;
    for (int row = 0; row < rows.Count(); ++row)
        for (const NoteEntry entry : rows[row])
            if (entry.IsStart()) AddNote(notes, row, entry);
    // The tempo is a divisor here and must not be 0.
    return FinishTrack({MidiEvent::TimeSignature(0, 4, 2), MidiEvent::Tempo(0, MicrosecondsPerMinute / tempo),
                        MidiEvent::TrackName(0, "Piano")},
                       std::move(notes), noteDivision);
}

/// One note at a time: the song's tiles.
MidiTrack CreateMusicTrack2(const NoteRows& rows, int noteDivision) {
    std::vector<NoteLineEvent> notes;
    for (int row = 0; row < rows.Count(); ++row) {
        // First means first added to the row, not lowest or highest.
        const auto first = std::ranges::find_if(rows[row], &NoteEntry::IsStart);
        if (first == rows[row].end()) continue;
        AddNote(notes, row, *first);
        // Jumps to the note's last row, and the loop's increment goes on to the row after it. A
        // note of length 3 at row 4 sets 6, so row 7 is next, and starts in rows 5 and 6 are left
        // out of this track.
        row += first->length - 1;
    }
    return FinishTrack({MidiEvent::TrackName(0, "Note")}, std::move(notes), noteDivision);
}

/// The row of each event, and last that of the track's end. Each step is rounded by itself, halves to even.
std::vector<int> RowsOfEvents(const MidiTrack& track, int noteDivision) {
    std::vector<int> rows;
    int row = 0, lastTick = 0;
    const auto stepTo = [&](int tick) {
        // The distance from the previous event is rounded, not the tick itself. At 240 ticks a
        // row, events at ticks 350 and 700 are each 1.46 rows on, so they land in rows 1 and 2,
        // although 700 / 240 alone would round to 3.
        row += static_cast<int>(std::nearbyint(double(tick - std::exchange(lastTick, tick)) / noteDivision));
        rows.push_back(row);
    };
    for (const MidiEvent& event : track.events) stepTo(event.tick);
    // Makes the result one longer than the events, so it is not empty even for a track without
    // events, and Read can take its last element.
    stepTo(track.endTick);
    return rows;
}

/// For each event that starts a note, the row of the next event that ends that note.
std::vector<std::optional<int>> EndsOfNotes(const MidiTrack& track, const std::vector<int>& rows) {
    std::vector<std::optional<int>> ends(track.events.size());
    std::array<std::optional<int>, NoteCount> nextEnd;
    // Going backwards, nextEnd holds for each note the nearest end that comes later in the track.
    // A start with no later end gets none. Two starts of a note before one end share it; Read then
    // adds the first, and AddNoteAtIndex refuses the second if its row is already covered.
    for (std::size_t i = track.events.size(); i-- > 0;) {
        const MidiEvent& event = track.events[i];
        if (event.EndsNote()) nextEnd[event.Note()] = rows[i];
        if (event.StartsNote()) ends[i] = nextEnd[event.Note()];
    }
    return ends;
}

}  // namespace

MidiFile CreateSequence(const NoteRows& rows, int tempo, int noteDivision) {
    // At 240 ticks a row, the file's division is 4 * 240 = 960 ticks per quarter note.
    return {.format = 1,
            .division = RowsPerBeat * noteDivision,
            .tracks = {CreateMusicTrack1(rows, tempo, noteDivision), CreateMusicTrack2(rows, noteDivision)}};
}

std::optional<Contents> Read(std::string_view bytes) {
    const std::optional<MidiFile> file = MidiFile::Read(bytes);
    // A division below 4 would make noteDivision 0, by which RowsOfEvents divides.
    if (!file || file->tracks.empty() || file->division < RowsPerBeat) return std::nullopt;
    const MidiTrack& track = file->tracks.front();
    Contents song{.noteDivision = file->division / RowsPerBeat};
    const std::vector<int> rows = RowsOfEvents(track, song.noteDivision);
    song.endRow = rows.back();
    // Checked before the rows are made, so an overlong file is refused without building them. The
    // empty rows made next let notes be added at their own rows across rests, as AddNoteAtIndex
    // refuses an index beyond the count.
    if (song.endRow > MostRows) return std::nullopt;

    while (song.rows.Count() < song.endRow) song.rows.AddNoteAtIndex(song.rows.Count(), "", 0, 1);
    const std::vector<std::optional<int>> ends = EndsOfNotes(track, rows);
    for (std::size_t i = 0; i < track.events.size(); ++i) {
        const MidiEvent& event = track.events[i];
        // Set only for a start that has an end. Note 60 goes in as "C" in octave 5, which becomes
        // 12 * 5 + 0 = 60 again.
        if (ends[i])
            song.rows.AddNoteAtIndex(rows[i], GetNoteNameWithoutOctave(event.Note()),
                                     event.Note() / Semitones, *ends[i] - rows[i]);
        if (const std::optional<int> quarter = event.MicrosecondsPerQuarter()) {
            // Zero cannot be divided by, and it makes the whole file unreadable. With several
            // tempo events, the last one counts.
            if (*quarter == 0) return std::nullopt;
            song.tempo = MicrosecondsPerMinute / *quarter;
        }
    }
    return song;
}

std::optional<std::string> NameFor(std::string typed) {
    // Bytes are compared as unsigned so that those of UTF-8 letters, from 0x80 up, pass. As signed
    // values they would be negative and count as control characters.
    const auto isForbidden = [](unsigned char byte) {
        return byte == '/' || byte == '\\' || byte < ' ' || byte == 0x7F;
    };
    if (std::ranges::any_of(typed, isForbidden)) return std::nullopt;
    const std::vector<std::string> pieces = Strings::Split(typed, '.');
    // "Song" becomes "Song.mid", while "Song.MID" stays as typed. IsSongName has to be asked
    // first, since a name without a dot has no second piece to look at.
    if (!IsSongName(typed) || Strings::ToLower(pieces[1]) != Ending.substr(1)) typed += Ending;
    return typed;
}

bool IsSongName(std::string_view fileName) {
    return Strings::ToLower(fileName).ends_with(Ending);
}

}  // namespace Tovrenix::Melodrift::SongFile
