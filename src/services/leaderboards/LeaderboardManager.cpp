/*
 * Applies one update to both overall boards and decides by crowns who may view the global one.
 */
#include "services/leaderboards/LeaderboardManager.h"

#include "core/data/GameManager.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {

bool LeaderboardManager::CanViewGlobalLeaderboard() {
    return ProfileHelper::Instance().TotalCrowns() > GameConfigs().leaderboardCrownsRequired;
}

// Each controller reads the totals from the profile itself, so the profile must be updated first.
void LeaderboardManager::UpdateMyNewRecord() {
    GlobalLeaderboard.UpdateMyNewRecord();
    FriendLeaderboard.UpdateMyNewRecord();
}

}  // namespace Tovrenix::Melodrift
