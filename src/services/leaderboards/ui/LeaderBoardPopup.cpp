/*
 * Puts the two overall boards into the shared tabbed popup and picks the tab to open from what is
 * already in memory.
 */
#include "services/leaderboards/ui/LeaderBoardPopup.h"

#include "services/leaderboards/LeaderboardManager.h"

namespace Tovrenix::Melodrift {

// Both views start inactive; opening a tab decides which one is shown.
LeaderBoardPopup::LeaderBoardPopup()
    : friendTab(ui.lists.AddInactive<LeaderboardView>(Place::Fill(),
                                                      LeaderboardManager::Instance().FriendLeaderboard)),
      globalTab(ui.lists.AddInactive<LeaderboardView>(Place::Fill(),
                                                      LeaderboardManager::Instance().GlobalLeaderboard)) {
    ui.subtitle.SetText(Text::Key("leaderboard_overall"));
}

void LeaderBoardPopup::OnSet(const std::any&) {
    const LeaderboardModel* friends = LeaderboardManager::Instance().FriendLeaderboard.Leaderboard();
    // The friend board may be null before its first load, and one with just the player's row does
    // not count as populated.
    OpenFirstTab(friends && friends->Populated(), LeaderboardManager::CanViewGlobalLeaderboard());
}

}  // namespace Tovrenix::Melodrift
