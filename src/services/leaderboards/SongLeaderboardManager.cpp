/*
 * Spreads a song result or a profile change over the friend and global lists, and sends results of
 * linked players to the backend.
 */
#include "services/leaderboards/SongLeaderboardManager.h"

#include "core/Utils.h"
#include "profile/ProfileHelper.h"
#include "services/leaderboards/OwnRow.h"

namespace Tovrenix::Melodrift {

void SongLeaderboardManager::UpdateMySongRecord(const std::string& songId, int crowns, int stars, int score) {
    // Both lists change before the link is checked, so a guest's rows move too. A list that has no
    // board for the song ignores the call.
    FriendLeaderboards.UpdateMySongRecord(songId, crowns, stars, score);
    GlobalLeaderboards.UpdateMySongRecord(songId, crowns, stars, score);
    if (!ProfileHelper::Instance().IsFacebookLinked()) return;
    // No callback is passed, so the outcome of this call does not affect the boards.
    Utils::CallParseFunction("UpdateSongRecord", Json::Object({{"userId", OwnRow::UserId()},
                                                               {"userName", OwnRow::UserName()},
                                                               {"songId", songId},
                                                               {"crowns", crowns},
                                                               {"stars", stars},
                                                               {"score", score}}));
}

void SongLeaderboardManager::OnUserDataChanged() {
    FriendLeaderboards.OnUserDataChanged();
    GlobalLeaderboards.OnUserDataChanged();
}

}  // namespace Tovrenix::Melodrift
