#pragma once

#include "core/Singleton.h"
#include "services/leaderboards/SongLeaderboardList.h"

namespace Tovrenix::Melodrift {

/// Every song's two leaderboards. They are fetched song by song, when a screen asks for one.
class SongLeaderboardManager : public Singleton<SongLeaderboardManager> {
public:
    /// Moves the player's row on both boards, and pushes the result when the profile is linked.
    void UpdateMySongRecord(const std::string& songId, int crowns, int stars, int score);
    /// The profile has been replaced by the cloud's.
    void OnUserDataChanged();

    SongLeaderboardListFriend FriendLeaderboards;
    SongLeaderboardListGlobal GlobalLeaderboards;
};

}  // namespace Tovrenix::Melodrift
