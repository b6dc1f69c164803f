#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "songs/NoteData.h"

namespace Tovrenix::Melodrift {

/// The notes of a MIDI file, timed by its first tempo throughout.
struct MidiData {
    /// In the unit that `denominator` names
    float beatsPerMinute = 0;
    float deltaTickPerQuarterNote = 0;
    /// Of the first time signature, as a power of two
    int denominator = 2;
    /// By track index; each list is in the order in which its notes end.
    std::map<int, std::vector<NoteData>> notesData;
};

namespace MidiParser {

/// Decodes the listed tracks, or all when none is listed. Safe on any bytes: nothing for a file that is
/// damaged or has no usable tempo.
std::optional<MidiData> ParseNotesData(std::string_view midiData, const std::vector<int>& tracksToParse = {});

}  // namespace MidiParser
}  // namespace Tovrenix::Melodrift
