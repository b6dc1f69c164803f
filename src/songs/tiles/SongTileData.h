#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "songs/LevelDataModel.h"
#include "songs/TileData.h"

namespace Tovrenix::Melodrift {

/// The tile cache of a MIDI song; see docs/formats/tile-cache.md.
struct SongTileData {
    static SongTileData Of(const LevelDataModel& level, std::vector<TileData> tiles) {
        return {level.songData, std::move(tiles), level.BPM, level.tickPerQuarterNote, level.denominator};
    }

    std::string Serialize() const;
    /// Safe on any bytes; nothing unless they are a whole, undamaged cache.
    static std::optional<SongTileData> Deserialize(std::string_view bytes);

    bool operator==(const SongTileData&) const = default;

    /// As it was when the cache was made. Its `version` decides whether the cache is still good.
    SongDataModel songDataModel;
    std::vector<TileData> tileList;
    float BPM = 0;
    int tickPerQuarterNote = 0;
    int denominator = 0;
};

}  // namespace Tovrenix::Melodrift
