#pragma once

#include <span>

#include "engine/base/Random.h"
#include "gameplay/notes/NoteSimple.h"
#include "songs/TileData.h"

namespace Tovrenix::Melodrift {

struct LevelDataModel;

/// Lays a song's tiles out on the field one after another, and starts over after the last.
class TileSpawner {
public:
    TileSpawner() = default;
    /// `tiles` must outlive the spawner and its placements.
    TileSpawner(const LevelDataModel& level, std::span<const TileData> tiles, float baseLocalRunSpeed);

    /// There must be tiles.
    TilePlacement Next(Random& random);

private:
    int ChooseColumn(const TileData& tile, Random& random) const;
    double SilenceBefore(const TileData& tile) const;
    int HeightOf(const TileData& tile) const;

    std::span<const TileData> tiles;
    /// Field units to a second of silence, and to so many ticks of a long note.
    float unitsPerSecond = 0;
    int unitsPerStep = 0;
    int ticksPerStep = 1;
    int numTileGenerated = 0;
    int lastDualTileIndex = -1;
    TilePlacement last;
};

}  // namespace Tovrenix::Melodrift
