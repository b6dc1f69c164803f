#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/data/SongDataModel.h"
#include "songs/PTDuetNote.h"

namespace Tovrenix::Melodrift {

/// A song ready to play. The note lists are what its tiles were built from, and are empty when the tiles
/// came from a cache.
struct LevelDataModel {
    bool IsJsonScore() const { return dicNotePlay.has_value(); }

    SongDataModel songData;
    /// MIDI songs: the notes that sound.
    std::vector<NoteData> playbackData;
    /// The notes that become tiles.
    std::vector<NoteData> noteData;
    /// JSON scores only: the sounds of each note of `noteData`, at its index.
    std::optional<std::vector<std::vector<NoteData>>> dicNotePlay;
    /// JSON scores: the duets, by the `indexId` of their notes.
    std::map<int, PTDuetNote> dicDuetNote;
    /// Beats a minute, in the unit that `denominator` names
    float BPM = 0;
    int tickPerQuarterNote = 0;
    /// Of the time signature, as a power of two: 2 is a quarter note.
    int denominator = 2;
};

}  // namespace Tovrenix::Melodrift
