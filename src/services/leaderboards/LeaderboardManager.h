#pragma once

#include "core/Singleton.h"
#include "services/leaderboards/LeaderboardController.h"

namespace Tovrenix::Melodrift {

/// The two leaderboards that rank players by all their crowns and stars.
class LeaderboardManager : public Singleton<LeaderboardManager> {
public:
    static constexpr std::string_view GLOBAL_LEADERBOARD_CACHE = "GlobalLeaderboard";
    static constexpr std::string_view FRIEND_LEADERBOARD_CACHE = "FriendLeaderboard";

    /// With more crowns than the configuration requires; exactly that many are not enough.
    static bool CanViewGlobalLeaderboard();
    void UpdateMyNewRecord();

    GlobalLeaderboardController GlobalLeaderboard{GLOBAL_LEADERBOARD_CACHE};
    FriendLeaderboardController FriendLeaderboard{FRIEND_LEADERBOARD_CACHE};
};

}  // namespace Tovrenix::Melodrift
