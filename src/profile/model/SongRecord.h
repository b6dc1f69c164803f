#pragma once

#include <string>

namespace Tovrenix {
class JsonFields;
}

namespace Tovrenix::Melodrift {

/// One entry of a song's leaderboard.
struct SongRecord {
    SongRecord() = default;
    SongRecord(std::string userId, std::string userName, int crowns, int stars, int score);

    /// What entries are ranked by. It stops at the limits of an `int`.
    static int CalculateValue(int score, int crowns, int stars);
    void Set(int newScore, int newCrowns, int newStars);
    /// An entry without a user id is a guest's own.
    bool IsMe() const;
    /// Reading computes `value` anew.
    void MapFields(JsonFields& map);

    int index = 0;
    std::string userId;
    std::string userName;
    int stars = 0;
    int crowns = 0;
    int score = 0;
    int value = 0;
};

}  // namespace Tovrenix::Melodrift
