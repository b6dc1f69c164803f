/*
 * Lays tiles out one above the other without end, going back to the first after the last. Each
 * placement builds on the previous one: a new row starts above its top, after any silence in the
 * score, while the second half of a pair shares its row. Notes and silences are converted to field
 * units by scales that depend on the kind of score.
 */
#include "gameplay/session/TileSpawner.h"

#include <algorithm>
#include <cmath>

#include "gameplay/session/SongSpeed.h"
#include "songs/LevelDataModel.h"

namespace Tovrenix::Melodrift {
namespace {

using Field::TILE_COLUMN;

// Field units
constexpr double FirstTileBottom = 480;
constexpr double RestBeforeRepeat = 1500;
constexpr double TallestNote = 1e7;
constexpr int JsonScoreUnitsPerSecond = 960;
/// Seconds: a shorter silence leaves no gap.
constexpr float MINIMUM_TIME_DIFFERENT = 0.05f;

bool IsDual(const TileData& tile) {
    return tile.subType == TileType::Dual;
}

}  // namespace

TileSpawner::TileSpawner(const LevelDataModel& level, std::span<const TileData> tiles,
                         float baseLocalRunSpeed)
    : tiles(tiles),
      unitsPerSecond(level.IsJsonScore() ? JsonScoreUnitsPerSecond : baseLocalRunSpeed),
      unitsPerStep(level.IsJsonScore() ? JsonScoreUnitsPerSecond : tileRowHeight),
      ticksPerStep(level.IsJsonScore() ? 1000 : level.songData.ticksPerTile) {}

// Needs a non-empty list, which must outlive the placements, as they point into it. With 100
// tiles, index 100 is tile 0 again, set apart by the rest.
TilePlacement TileSpawner::Next(Random& random) {
    const int tileIndex = numTileGenerated++;
    const std::size_t index = tileIndex % tiles.size();
    const TileData& tile = tiles[index];
    TilePlacement next{.data = &tile, .tileIndex = tileIndex, .height = HeightOf(tile)};
    const double rest = index == 0 ? RestBeforeRepeat : 0;

    if (tileIndex == 0) {
        next.column = random.Range(0, TILE_COLUMN);
        next.bottom = FirstTileBottom;
    } else if (IsDual(*last.data) && IsDual(tile) && tileIndex - lastDualTileIndex > 1) {
        // Remembers second halves, so that the next dual tile opens a new pair. Of four in a row,
        // 10 to 13, tile 11 joins 10, 12 starts a row because 12 - 11 is 1, and 13 joins 12.
        lastDualTileIndex = tileIndex;
        next.column = (last.column + 2) % TILE_COLUMN;
        next.bottom = last.bottom + rest;
    } else {
        next.column = ChooseColumn(tile, random);
        next.bottom = last.bottom + last.height + rest + SilenceBefore(tile);
    }
    return last = next;
}

int TileSpawner::ChooseColumn(const TileData& tile, Random& random) const {
    // Beside a pair, the next lane is one that neither of its halves takes.
    if (IsDual(*last.data) || IsDual(tile)) return (last.column + 1) % TILE_COLUMN;
    const int column = random.Range(0, TILE_COLUMN);
    // Shifts a repeated lane on, so single tiles don't follow each other in one lane.
    return column == last.column ? (column + random.Range(1, 3)) % TILE_COLUMN : column;
}

// On a JSON score, an end at 2.0 seconds and a start at 2.5 leave 480 units. Overlapping notes,
// and the jump back to the song's start, give 0.
double TileSpawner::SilenceBefore(const TileData& tile) const {
    const float lastEnd = last.data->startTime + last.data->duration;
    return tile.startTime > lastEnd + MINIMUM_TIME_DIFFERENT
               ? double{tile.startTime - lastEnd} * unitsPerSecond
               : 0;
}

// On a JSON score 500 ticks make 480 units; on others, twice `ticksPerTile` makes 968. The clamp
// keeps the height at least 1 and within `int`.
int TileSpawner::HeightOf(const TileData& tile) const {
    if (tile.type != TileType::LongNote) return Field::TileHeight;
    const double height = static_cast<double>(tile.durationInTicks) * unitsPerStep / ticksPerStep;
    // Halves go to the even number.
    return static_cast<int>(std::nearbyint(std::clamp(height, 1.0, TallestNote)));
}

}  // namespace Tovrenix::Melodrift
