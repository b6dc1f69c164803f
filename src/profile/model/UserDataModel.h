#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/model/PlayerSong.h"

namespace Tovrenix::Melodrift {

struct CloudDataModel;

/// The saved profile; docs/formats/userdata.md describes its file.
struct UserDataModel {
    static constexpr int CURRENT_USER_DATA_MODEL_VERSION = 1;

    UserDataModel() = default;
    /// The profile of a cloud copy, upgraded.
    explicit UserDataModel(const CloudDataModel& cloud);

    /// Nothing unless the text is a JSON object whose values have the right types.
    static std::optional<UserDataModel> FromJson(std::string_view text);
    std::string ToJson() const;
    void MapFields(JsonFields& map);

    /// Turns the three lists of an older save into song records. True when it added one.
    bool Upgrade();
    /// Appends an owned record, without looking for an existing one.
    PlayerSong& AddSong(std::string id);
    /// Whether two profiles are alike enough to need no choice between them. Results, experience and
    /// lives do not count.
    bool Equals(const UserDataModel& other) const;

    std::optional<std::string> userName;
    std::optional<std::string> email;
    int totalExp = 0;
    int level = 1;
    int life = 0;
    int diamond = 0;
    int playSongCount = 0;
    std::vector<ScoreItemModel> listHighscore;
    std::vector<std::string> listBoughtSongs;
    std::vector<std::string> listFavoriteSongs;
    /// A list, so that a record keeps its address while others are added or sorted.
    std::list<PlayerSong> songs;
    bool isLoggedInFacebook = false;
    /// Unix seconds at which the running life countdown started.
    double timeStartCountdown = 0;
    /// These three are UTC file times.
    std::int64_t lastTimeVideoExchangeLife = 0;
    std::int64_t lastTimeShowDoubleXP = 0;
    std::int64_t lastTimeUseDoubleXP = 0;
    std::optional<std::string> achievementPropertiesValueCSV;
    std::optional<std::string> achievementUnlockedAndClaimedCSV;
    int wins = 0;
    int loses = 0;
    int battleRating = 1;
    std::optional<std::string> lastsyncDevice;
    /// Counts the writes of the save file.
    int dataVersion = 0;
    int modelVersion = 0;
};

}  // namespace Tovrenix::Melodrift
