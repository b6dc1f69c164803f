#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tovrenix {
class JsonFields;
}

namespace Tovrenix::Melodrift {

enum class SongItemType { Normal = 0, Hot = 1, New = 2 };

/// One song of the catalogue, or a player's cover.
struct SongDataModel {
    /// The `ID` of every cover.
    static constexpr int CoverID = 9999;

    int ID = 0;
    std::string name;
    std::string author;
    /// Where its MIDI file is downloaded from.
    std::string songURL;
    /// Its key in the profile, the tile cache and the leaderboards.
    std::string storeID;
    /// Of its file: caches are reused only at an equal version.
    int version = 0;
    /// Diamonds
    int pricePrimary = 0;
    int starsToUnlock = 0;
    int LvToUnlock = 0;
    float maxBPM = 0;
    int ticksPerTile = 0;
    float speedModifier = 0;
    float battleSpeedFactor = 1;
    /// Empty when the song has no speed table of its own.
    std::vector<float> speedPerStar;
    SongItemType type = SongItemType::Normal;
    /// 0 for a MIDI song; above 0, which variant of a JSON score.
    int isRiredEraze = 0;
    /// The index of its tab.
    int category = 0;

    void MapFields(JsonFields& map);
    bool operator==(const SongDataModel&) const = default;
};

/// The catalogue's lists, the tabs and the session share their songs.
using SongPtr = std::shared_ptr<SongDataModel>;
using SongList = std::vector<SongPtr>;

}  // namespace Tovrenix::Melodrift
