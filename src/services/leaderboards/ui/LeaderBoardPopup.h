#pragma once

#include "services/leaderboards/ui/LeaderboardTabsPopup.h"

namespace Tovrenix::Melodrift {

/// Ranks players by all their crowns and stars.
class LeaderBoardPopup : public LeaderboardTabsPopup {
public:
    LeaderBoardPopup();
    void OnSet(const std::any& data) override;

private:
    LeaderboardTab& FriendTab() override { return friendTab; }
    LeaderboardTab& GlobalTab() override { return globalTab; }

    LeaderboardView& friendTab;
    LeaderboardView& globalTab;
};

}  // namespace Tovrenix::Melodrift
