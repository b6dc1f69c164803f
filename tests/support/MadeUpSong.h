#pragma once

#include <string_view>

#include "songs/LevelDataModel.h"
#include "songs/TileData.h"

namespace Tovrenix::Melodrift {

/// A level of four rows a second (a speed of 2), written one character to a tile: "n" is a normal
/// tile, "d" half of a pair, a digit a long note of so many rows, and "." a row of silence. Tile i
/// sounds note 40 + i.
struct MadeUpSong {
    static constexpr float RowTime = 0.25f;
    static constexpr int TicksPerRow = 240;

    explicit MadeUpSong(std::string_view rows) {
        level.BPM = 120;
        level.tickPerQuarterNote = 2 * TicksPerRow;
        level.songData = {.name = "Made up",
                          .storeID = "made_up",
                          .maxBPM = 360,
                          .ticksPerTile = TicksPerRow,
                          .speedModifier = 1};
        float time = 0;
        bool pairIsOpen = false;
        for (const char row : rows) {
            const int length = row >= '2' && row <= '9' ? row - '0' : 1;
            if (row != '.')
                tiles.push_back({.notes = {{.nodeID = 40 + static_cast<int>(tiles.size() % 60), .volume = 1}},
                                 .type = length > 1 ? TileType::LongNote : TileType::Normal,
                                 .subType = row == 'd' ? TileType::Dual : TileType::Normal,
                                 .startTime = time,
                                 .durationInTicks = length * TicksPerRow,
                                 .duration = length * RowTime,
                                 .score = length});
            pairIsOpen = row == 'd' && !pairIsOpen;
            if (!pairIsOpen) time += length * RowTime;
        }
    }

    LevelDataModel level;
    std::vector<TileData> tiles;
};

}  // namespace Tovrenix::Melodrift
