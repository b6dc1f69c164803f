/*
 * Keeps an overall leaderboard in step with the cache file, the backend and the profile.
 * `RequestData` either finds the board fresh or calls `Request`, whose reply goes through
 * `OnReply` to `EndLoad`. `EndLoad` makes sure the player's row is there, ranks the rows, stores
 * them and emits `OnLoaded`.
 */
#include "services/leaderboards/LeaderboardController.h"

#include "core/Utils.h"
#include "core/data/GameManager.h"
#include "core/files/FileUtilities.h"
#include "profile/ProfileHelper.h"
#include "services/facebook/FacebookManager.h"
#include "services/leaderboards/OwnRow.h"

namespace Tovrenix::Melodrift {
namespace {

PlayerRecord MyTotals() {
    const int crowns = ProfileHelper::Instance().TotalCrowns();
    const int stars = ProfileHelper::Instance().TotalStars();
    return {OwnRow::UserId(), OwnRow::UserName(), crowns, stars, PlayerRecord::CalculateValue(crowns, stars)};
}

}  // namespace

LeaderboardController::LeaderboardController(std::string_view cacheName)
    : cacheName(cacheName),
      leaderboard(FileUtilities::DeserializeObjectFromFile<LeaderboardModel>(cacheName, "")) {}

// With an interval of 10 minutes a board is fresh up to and including 600 seconds, unless the
// player's totals now beat a rival in the first row.
bool LeaderboardController::IsFresh() const {
    return leaderboard &&
           !leaderboard->CanSyncNow(MyTotals().value, GameConfigs().leaderboardSyncIntervalMinutes);
}

void LeaderboardController::Request(std::string_view function, const Json& parameters) {
    if (std::exchange(loading, true)) return;
    Utils::CallParseFunction(function, parameters, Guard([this](const Json& reply) { OnReply(reply); }));
}

void LeaderboardController::OnReply(const Json& reply) {
    // A failed or empty reply leaves the old rows and their old sync time, so a stale board stays
    // stale and the next `RequestData` asks again.
    if (auto model = FromJson<LeaderboardModel>(reply); model && !model->records.empty()) {
        model->lastSyncTime = App().clock.LocalNow();
        leaderboard = std::move(model);
    }
    EndLoad();
}

void LeaderboardController::EndLoad() {
    if (!leaderboard) leaderboard.emplace();
    if (!leaderboard->MyRecord()) leaderboard->records.push_back(MyTotals());
    leaderboard->Sort();
    // A board of one row is not written, so a failed first load leaves no file behind.
    if (leaderboard->Populated()) StoreCache();
    // Cleared before the signal, so that a listener may start the next request from its handler.
    loading = false;
    OnLoaded.Emit(*leaderboard);
}

void LeaderboardController::UpdateMyNewRecord() {
    if (!leaderboard) return;
    if (PlayerRecord* mine = leaderboard->MyRecord()) {
        // `MyTotals` may bring an empty name while Facebook has not told it, so the name already
        // on the row is kept for that case.
        const std::string name = mine->userName;
        *mine = MyTotals();
        if (mine->userName.empty()) mine->userName = name;
        leaderboard->Sort();
    }
    StoreCache();
}

void LeaderboardController::StoreCache() const {
    FileUtilities::SerializeObjectToFile(*leaderboard, cacheName, "");
}

bool GlobalLeaderboardController::RequestData() {
    if (IsFresh()) return true;
    const PlayerRecord mine = MyTotals();
    Request("GetGlobalLeaderboard", Json::Object({{"crowns", mine.crowns}, {"stars", mine.stars}}));
    return false;
}

bool FriendLeaderboardController::RequestData() {
    if (IsFresh()) return true;
    const FacebookManager& facebook = FacebookManager::Instance();
    if (!facebook.HasFriends()) {
        // Ends the load without a request, so `OnLoaded` is emitted before this method returns
        // true.
        EndLoad();
        return true;
    }
    Request("GetFriendLeaderboard", Json::Object({{"friends", ToJson(facebook.Friends())}}));
    return false;
}

}  // namespace Tovrenix::Melodrift
