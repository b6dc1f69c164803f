#pragma once

#include "core/data/SongDataModel.h"
#include "services/leaderboards/ui/LeaderboardTabsPopup.h"

namespace Tovrenix::Melodrift {

/// Ranks the best results on one song. Opened with its `SongPtr`.
class SongLeaderboardPopup : public LeaderboardTabsPopup {
public:
    SongLeaderboardPopup();
    void OnSet(const std::any& data) override;

private:
    LeaderboardTab& FriendTab() override { return friendTab; }
    LeaderboardTab& GlobalTab() override { return globalTab; }
    bool CheckGlobalLeaderboardRequirement() override;

    SongLeaderboardView& friendTab;
    SongLeaderboardView& globalTab;
    SongPtr song;
};

}  // namespace Tovrenix::Melodrift
