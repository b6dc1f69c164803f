/*
 * Shows the friend and world rankings of one song in the shared tab popup. `OnSet` gives the
 * song's store id to both tabs before it opens the first one, because a tab without a song id
 * refuses to show. The world tab stays locked until the song is eligible, and meanwhile a text
 * names the number still required.
 */
#include "services/leaderboards/ui/SongLeaderboardPopup.h"

#include "core/data/GameManager.h"
#include "kit/EmptyState.h"
#include "services/leaderboards/SongLeaderboardManager.h"
#include "songs/catalogue/SongLeaderboardEligibility.h"

namespace Tovrenix::Melodrift {

// The base class has already built `ui` by now, so the tabs can be created inside its `lists`
// node.
SongLeaderboardPopup::SongLeaderboardPopup()
    : friendTab(ui.lists.AddInactive<SongLeaderboardView>(
          Place::Fill(), SongLeaderboardManager::Instance().FriendLeaderboards)),
      globalTab(ui.lists.AddInactive<SongLeaderboardView>(
          Place::Fill(), SongLeaderboardManager::Instance().GlobalLeaderboards)) {}

void SongLeaderboardPopup::OnSet(const std::any& data) {
    // The pointer form of `any_cast` gives null for another type instead of throwing. The previous
    // song then stays, and without one nothing opens.
    if (const auto* given = std::any_cast<SongPtr>(&data)) song = *given;
    if (!song) return;
    friendTab.Init(song->storeID);
    globalTab.Init(song->storeID);
    ui.subtitle.SetText(song->name);
    const SongLeaderboard* friends =
        SongLeaderboardManager::Instance().FriendLeaderboards.GetLeaderboard(song->storeID);
    OpenFirstTab(friends && friends->Populated(), CanViewGlobalLeaderboard(*song));
}

bool SongLeaderboardPopup::CheckGlobalLeaderboardRequirement() {
    if (!song) return false;
    const SongGlobalLeaderboardStatus status = GlobalLeaderboardEligibility(*song);
    if (status == SongGlobalLeaderboardStatus::Eligible) return true;
    // Any status other than `Eligible` and `LackStars` is explained with the score requirement.
    const int required = status == SongGlobalLeaderboardStatus::LackStars
                             ? GameConfigs().songLeaderboardStarsRequired
                             : GameConfigs().songLeaderboardScoreRequired;
    ui.requireText.message.SetText(Text::Key("378").With(required));
    ui.requireText.SetActive(true);
    return false;
}

}  // namespace Tovrenix::Melodrift
