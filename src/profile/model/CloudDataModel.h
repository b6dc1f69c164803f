#pragma once

#include "profile/model/UserDataModel.h"

namespace Tovrenix {
class Json;
}

namespace Tovrenix::Melodrift {

/// The shape in which a profile travels to and from the backend.
struct CloudDataModel {
    CloudDataModel() = default;
    /// For a push, under the player's Facebook user id and display name.
    CloudDataModel(const UserDataModel& profile, std::string facebookId, std::string displayName);

    /// Nothing unless the reply is an object whose values have the right types.
    static std::optional<CloudDataModel> Create(const Json& reply);
    std::string ToJson() const;
    void MapFields(JsonFields& map);

    std::optional<std::string> userId;
    std::optional<std::string> userName;
    std::optional<std::string> email;
    int crowns = 0;
    int stars = 0;
    std::list<PlayerSong> songs;
    std::vector<ScoreItemModel> highScores;
    std::vector<std::string> boughtSongs;
    std::vector<std::string> favoriteSongs;
    int exp = 0;
    int level = 0;
    int life = 0;
    int diamonds = 0;
    int playSongCount = 0;
    double lifeCountDownStartTime = 0;
    std::optional<std::string> achievementPropertyCsv;
    std::optional<std::string> achievementUnlockCsv;
    int wins = 0;
    int loses = 0;
    int battleRating = 0;
    std::optional<std::string> lastSyncDevice;
    int dataVersion = 0;
    int modelVersion = 0;
};

}  // namespace Tovrenix::Melodrift
