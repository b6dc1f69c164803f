#pragma once

#include <vector>

#include "songs/NoteData.h"

namespace Tovrenix::Melodrift {

/// The numbers are stored in tile caches.
enum class TileType {
    Empty = 0,
    Normal = 1,
    Tapped = 2,
    Bonus = 3,
    Heart = 4,
    Error = 5,
    LongNoteHead = 6,
    LongNote = 7,
    LongNoteTapped = 8,
    Dual = 9,
    Big = 10,
};

/// One tile of a song.
struct TileData {
    /// The sounds that it plays, each as long after the first as their `timeAppear` say.
    std::vector<NoteData> notes;
    /// `Normal` to tap or `LongNote` to hold
    TileType type = TileType::Normal;
    /// `Normal`, `Dual` for one of a side-by-side pair, or `Big` for a chord
    TileType subType = TileType::Normal;
    /// Seconds from reaching the tile to its first sound
    float soundDelay = 0;
    /// Seconds
    float startTime = 0;
    float startTimeInTicks = 0;
    /// Ticks in a MIDI song, milliseconds in a JSON score
    int durationInTicks = 0;
    /// Seconds
    float duration = 0;
    int score = 0;
    /// Not 0 on the tiles of a duet.
    int duetNode = 0;

    bool operator==(const TileData&) const = default;
};

}  // namespace Tovrenix::Melodrift
