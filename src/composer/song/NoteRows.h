#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Tovrenix::Melodrift {

/// A row is a sixteenth note.
inline constexpr int RowsPerBeat = 4;

enum class MidiActionStatus { Failed = -1, Success = 0 };

struct NoteEntry {
    /// The MIDI note number
    int note = 0;
    /// In rows where the note starts; 0 in the further rows that it covers.
    int length = 0;

    bool IsStart() const { return length > 0; }
    bool operator==(const NoteEntry&) const = default;
};

/// In the order in which they were added, and each note at most once.
using NoteRow = std::vector<NoteEntry>;

/// A song as a list of time steps, and the edits on it. A failed edit logs why and changes nothing.
class NoteRows {
public:
    /// Where a note starts, and for how many rows it lasts.
    struct Span {
        int row;
        int length;
    };

    int Count() const { return static_cast<int>(rows.size()); }
    const NoteRow& operator[](int idx) const { return rows[idx]; }
    /// Null when there is no such row or it does not hold the note.
    const NoteEntry* Find(int idx, int note) const;
    bool HasAnyStart() const;

    void InitNewListNote();
    /// Rows are appended as needed. With an empty name it appends an empty row when `idx` is the count.
    MidiActionStatus AddNoteAtIndex(int idx, std::string_view noteName, int octave, int length);
    /// The note that covers the row above `idx`.
    std::optional<Span> FindRealNoteIdx(int idx, std::string_view noteName, int octave) const;
    /// Stretches the note that ends in the row above `idx`.
    MidiActionStatus IncreaseNoteLengthAtIndex(int idx, std::string_view noteName, int octave, int length);
    /// Removes the whole note that touches the row.
    MidiActionStatus RemoveNoteAtIndex(int idx, std::string_view noteName, int octave);
    /// Removes every note that touches the row, then the row.
    MidiActionStatus RemoveLineAtIndex(int idx);

    bool operator==(const NoteRows&) const = default;

private:
    void AddDummyNoteAtIndex(int idx, int note);
    void RemoveAnyNoteAtIndex(int idx, int note);
    void RemoveNote(int idx, NoteEntry entry);
    std::optional<Span> FindStart(int idx, int note) const;
    /// Whether `idx` is from 0 to `last`; logs when it is not.
    static bool CheckIndex(int idx, int last);

    std::vector<NoteRow> rows;
};

}  // namespace Tovrenix::Melodrift
