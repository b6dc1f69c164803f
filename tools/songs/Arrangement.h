#pragma once

#include <vector>

#include "SongSource.h"
#include "songs/TileData.h"

namespace Tovrenix::Melodrift::SongBaker {

constexpr int TicksPerRow = 480;

/// The lines of a source that sound. Where two play the same note at once, the earlier one keeps it.
enum class Line { Tune, Double, Right, Left, Bass, SecondBass, Drums };

struct Sound {
    int tick = 0;
    int length = 0;
    /// See `SoundId`.
    int id = 0;
    int velocity = 0;
    Line line = Line::Tune;
    Position at;
};

struct Tile {
    int row = 0;
    int rows = 1;
    TileType subType = TileType::Normal;
    Position at;
};

/// A song written out from its first row to its last.
struct Arrangement {
    static Arrangement Of(const SongSource& source);

    /// By tick, then by line.
    std::vector<Sound> sounds;
    std::vector<Tile> tiles;
    /// The rows on which bars begin.
    std::vector<int> barLines;
    int rowCount = 0;
};

}  // namespace Tovrenix::Melodrift::SongBaker
