#pragma once

#include <string>

namespace Tovrenix {
class JsonFields;
}

namespace Tovrenix::Melodrift {

/// One row of an overall leaderboard.
struct PlayerRecord {
    /// Empty for a guest.
    std::string userId;
    std::string userName;
    int crowns = 0;
    int stars = 0;
    int value = 0;

    /// What rows are ranked by. It stops at the limits of an `int`.
    static int CalculateValue(int crowns, int stars);
    bool IsMe() const;
    /// Reading computes `value` anew.
    void MapFields(JsonFields& map);
};

}  // namespace Tovrenix::Melodrift
