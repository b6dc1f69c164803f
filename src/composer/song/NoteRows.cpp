/*
 * Edits a song held as rows of note entries. A note of length 3 at row 4 is stored as a start
 * entry of length 3 in row 4 and entries of length 0 in rows 5 and 6. The public edits check the
 * index, turn name and octave into a note number, and then look up entries by that number. To
 * change a note from a row that it merely covers, the code walks up to its start, so the covering
 * entries must follow the start without a gap.
 */
#include "composer/song/NoteRows.h"

#include "composer/song/NoteNames.h"
#include "engine/base/Log.h"

namespace Tovrenix::Melodrift {
namespace {

using namespace MusicComposer::Utils;
using enum MidiActionStatus;

// For the log only: note 61 gives "C#:5".
std::string KeyOf(int note) {
    return fmt::format("{}:{}", GetNoteNameWithoutOctave(note), note / Semitones);
}

MidiActionStatus Refuse(std::string_view error) {
    Log::Error("{}", error);
    return Failed;
}

}  // namespace

// The pointer leads into the row's vector, so adding to or erasing from that row can invalidate
// it. Null for an index outside the song is what ends FindStart's walk above row 0.
const NoteEntry* NoteRows::Find(int idx, int note) const {
    if (idx < 0 || idx >= Count()) return nullptr;
    const auto found = std::ranges::find(rows[idx], note, &NoteEntry::note);
    return found == rows[idx].end() ? nullptr : &*found;
}

bool NoteRows::HasAnyStart() const {
    return std::ranges::any_of(
        rows, [](const NoteRow& row) { return std::ranges::any_of(row, &NoteEntry::IsStart); });
}

void NoteRows::InitNewListNote() {
    rows.clear();
}

MidiActionStatus NoteRows::AddNoteAtIndex(int idx, std::string_view noteName, int octave, int length) {
    // The index may be one past the last row, but no further: with 4 rows, index 4 appends and
    // index 5 fails.
    if (!CheckIndex(idx, Count())) return Failed;
    if (idx == Count()) rows.emplace_back();
    if (noteName.empty()) return Success;

    const int note = NoteNumber(noteName, octave);
    // A row appended just above is empty, so this refusal can only concern a row that was there
    // before, and the song stays unchanged.
    if (Find(idx, note)) {
        Log::Warning("Warning: note {} have already exist at row {}.", KeyOf(note), idx);
        return Failed;
    }
    rows[idx].push_back({note, length});
    for (int i = 1; i < length; ++i) AddDummyNoteAtIndex(idx + i, note);
    return Success;
}

// The index must be at most the count. Callers go up one row at a time, so each call finds its row
// or appends it. A row that already holds the note keeps its entry.
void NoteRows::AddDummyNoteAtIndex(int idx, int note) {
    if (idx == Count()) rows.emplace_back();
    if (Find(idx, note))
        Log::Warning("Warning: note {} have already exist", KeyOf(note));
    else
        rows[idx].push_back({note, 0});
}

std::optional<NoteRows::Span> NoteRows::FindRealNoteIdx(int idx, std::string_view noteName,
                                                        int octave) const {
    if (!CheckIndex(idx, Count())) return std::nullopt;
    if (!noteName.empty()) return FindStart(idx, NoteNumber(noteName, octave));
    Log::Error("Error: empty finding note");
    return std::nullopt;
}

// Walks up from the row above `idx` while the rows hold the note. For a note of length 3 at row 4,
// index 7 passes the zeros in rows 6 and 5 and gives {4, 3}. A row without the note ends the
// search with none.
std::optional<NoteRows::Span> NoteRows::FindStart(int idx, int note) const {
    for (int row = idx - 1; const NoteEntry* entry = Find(row, note); --row)
        if (entry->IsStart()) return Span{row, entry->length};
    return std::nullopt;
}

MidiActionStatus NoteRows::IncreaseNoteLengthAtIndex(int idx, std::string_view noteName, int octave,
                                                     int length) {
    if (!CheckIndex(idx, Count())) return Failed;
    if (noteName.empty()) return Refuse("Error: empty changing note");
    const int note = NoteNumber(noteName, octave);
    const std::optional<Span> start = FindStart(idx, note);
    if (!start) return Refuse("Error: real idx note is not found");
    // All the new rows are tested before anything is changed, so a refusal leaves the note as it
    // was. Rows past the end count as free.
    for (int i = 0; i < length; ++i) {
        if (!Find(idx + i, note)) continue;
        Log::Warning("Warning: note {} have already exist", KeyOf(note));
        return Failed;
    }

    // Stretching {4, 3} by 2 at index 7 makes the length 5 and adds zeros in rows 7 and 8. The
    // entry is looked up again because Find gives a const one.
    std::ranges::find(rows[start->row], note, &NoteEntry::note)->length += length;
    for (int i = 0; i < length; ++i) AddDummyNoteAtIndex(idx + i, note);
    return Success;
}

MidiActionStatus NoteRows::RemoveNoteAtIndex(int idx, std::string_view noteName, int octave) {
    if (!CheckIndex(idx, Count() - 1)) return Failed;
    if (noteName.empty()) return Refuse("Error: remove empty note");
    const int note = NoteNumber(noteName, octave);
    const NoteEntry* entry = Find(idx, note);
    if (!entry) {
        Log::Warning("Warning: note {} does not exist at row {}.", KeyOf(note), idx);
        return Failed;
    }
    RemoveNote(idx, *entry);
    return Success;
}

// The entry is taken by value, since callers pass one that lies in the row being erased from.
// Removing by row 6 a note of length 3 at row 4 clears rows 4, 5 and 6.
void NoteRows::RemoveNote(int idx, NoteEntry entry) {
    const Span span =
        entry.IsStart() ? Span{idx, entry.length} : FindStart(idx, entry.note).value_or(Span{idx, 0});
    for (int i = 0; i < span.length; ++i) RemoveAnyNoteAtIndex(span.row + i, entry.note);
    // Covers an entry whose start was not found, where the span has length 0. It also guarantees
    // that the loop in RemoveLineAtIndex ends.
    RemoveAnyNoteAtIndex(idx, entry.note);
}

void NoteRows::RemoveAnyNoteAtIndex(int idx, int note) {
    if (idx < Count()) std::erase_if(rows[idx], [note](NoteEntry entry) { return entry.note == note; });
}

MidiActionStatus NoteRows::RemoveLineAtIndex(int idx) {
    if (!CheckIndex(idx, Count() - 1)) return Failed;
    while (!rows[idx].empty()) RemoveNote(idx, rows[idx].front());
    // The row goes last: the spans used above count in the old row numbers, and erasing shifts
    // every later row up by one.
    rows.erase(rows.begin() + idx);
    return Success;
}

bool NoteRows::CheckIndex(int idx, int last) {
    if (idx >= 0 && idx <= last) return true;
    Log::Error("Error: out of list line notes");
    return false;
}

}  // namespace Tovrenix::Melodrift
