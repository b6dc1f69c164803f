/*
 * Keeps a map from song id to leaderboard and refreshes one song at a time. `RequestData` answers
 * from the map while the board is fresh, and otherwise sends a request whose answer the derived
 * class sorts into failure, no rows or a usable board. Usable rows go through `SetLeaderboard`,
 * which merges in the profile's best result and writes the cache. The topic is announced after
 * each answer, failures included, so listeners must look up the board again.
 */
#include "services/leaderboards/SongLeaderboardList.h"

#include "analytics/AnalyticsHelper.h"
#include "core/Utils.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/files/FileUtilities.h"
#include "profile/ProfileHelper.h"
#include "services/facebook/FacebookManager.h"
#include "services/leaderboards/OwnRow.h"

namespace Tovrenix::Melodrift {
namespace {

void LogFailure(const char* kind, const char* reason) {
    AnalyticsHelper::Instance().LogSongLeaderboardLoadFailed(kind, reason);
}

}  // namespace

SongLeaderboardList::SongLeaderboardList(MessageBusType topic, std::string_view cacheName)
    : topic(topic),
      cacheName(cacheName),
      cache(FileUtilities::DeserializeObjectFromFile<Cache>(cacheName, "").value_or(Cache())) {
    // The cache also holds the old rank. Without this reset, a climb from an earlier run would be
    // reported again.
    for (auto& [songId, board] : cache.leaderboards)
        if (board) board->ResetRankUp();
}

SongLeaderboard* SongLeaderboardList::GetLeaderboard(const std::string& songId) {
    // A song can be in the map with an empty board, so finding the key is not enough.
    const auto found = cache.leaderboards.find(songId);
    return found != cache.leaderboards.end() && found->second ? &*found->second : nullptr;
}

void SongLeaderboardList::UpdateMySongRecord(const std::string& songId, int crowns, int stars, int score) {
    SongLeaderboard* board = GetLeaderboard(songId);
    if (!board) return;
    if (SongRecord* mine = board->MyRecord()) {
        // The row may date from before a login and carry the empty id of a guest.
        mine->userId = OwnRow::UserId();
        mine->Set(score, crowns, stars);
        board->Sort();
    }
    StoreCache();
}

void SongLeaderboardList::OnUserDataChanged() {
    cache = {};
    StoreCache();
}

SongRecord SongLeaderboardList::MyRecord(const std::string& songId) {
    const ProfileHelper& profile = ProfileHelper::Instance();
    return {OwnRow::UserId(), OwnRow::UserName(), profile.GetCrowns(songId), profile.GetStars(songId),
            profile.GetScore(songId)};
}

bool SongLeaderboardList::IsFresh(const std::string& songId) {
    const SongLeaderboard* board = GetLeaderboard(songId);
    return board &&
           !board->CanSyncNow(MyRecord(songId).value, GameConfigs().songLeaderboardSyncIntervalMinutes);
}

void SongLeaderboardList::Request(const std::string& songId, std::string_view function,
                                  const Json& parameters) {
    // Nothing here refuses a second request, so callers must check `Loading()` first.
    loading = true;
    requestedSong = songId;
    Utils::CallParseFunction(function, parameters, Guard([this, songId](const Json& answer) {
                                 OnAnswer(songId, answer);
                                 // Cleared before the announcement, so that a listener can ask for
                                 // another song at once.
                                 loading = false;
                                 MessageBus::Annouce({topic});
                             }));
}

void SongLeaderboardList::SetLeaderboard(const std::string& songId, SongLeaderboard board) {
    board.lastSyncTime = App().clock.LocalNow();
    // The profile's best result replaces whatever the backend holds for the player, which may lag
    // behind.
    const SongRecord best = MyRecord(songId);
    if (SongRecord* mine = board.MyRecord())
        mine->Set(best.score, best.crowns, best.stars);
    else
        board.records.push_back(best);
    board.Sort();
    // Must follow `Sort`, which overwrites `myOldRank`, and precede the assignment below, which
    // replaces the board that `old` points to. A move from rank 8 to rank 5 then gives a
    // `MyRankUp` of 3.
    if (const SongLeaderboard* old = GetLeaderboard(songId)) board.myOldRank = old->myRank;
    cache.leaderboards[songId] = std::move(board);
    StoreCache();
}

// The new board has no sync time and so is not fresh; a caller that wants to delay the next
// request sets the time on the returned reference.
SongLeaderboard& SongLeaderboardList::SetOwnRowOnly(const std::string& songId) {
    return cache.leaderboards[songId].emplace(SongLeaderboard{.records = {MyRecord(songId)}});
}

void SongLeaderboardList::StoreCache() const {
    FileUtilities::SerializeObjectToFile(cache, cacheName, "");
}

bool SongLeaderboardListFriend::RequestData(const std::string& songId) {
    if (Loading()) return false;
    if (IsFresh(songId)) return true;
    const FacebookManager& facebook = FacebookManager::Instance();
    if (!facebook.HasFriends()) {
        // Rows from an earlier load are kept. The board gets no sync time, so the backend is asked
        // as soon as there are friends.
        if (!GetLeaderboard(songId)) SetOwnRowOnly(songId);
        return true;
    }
    Request(songId, "GetFriendSongRecords",
            Json::Object({{"songId", songId}, {"friends", ToJson(facebook.Friends())}}));
    return false;
}

void SongLeaderboardListFriend::OnAnswer(const std::string& songId, const Json& answer) {
    // The board and its sync time stay as they were, so the next `RequestData` can try again.
    if (answer.IsNull()) return LogFailure("friend", "cannot connect");
    auto board = FromJson<SongLeaderboard>(answer);
    if (board && !board->records.empty())
        return SetLeaderboard(songId, {.records = std::move(board->records)});
    LogFailure("friend", "no data");
    // The time is set although no rows came, so that the song is not requested again until the
    // interval has passed.
    SetOwnRowOnly(songId).lastSyncTime = App().clock.LocalNow();
}

bool SongLeaderboardListGlobal::RequestData(const std::string& songId) {
    if (Loading()) return false;
    if (IsFresh(songId)) return true;
    const SongRecord mine = MyRecord(songId);
    Request(songId, "GetGlobalSongLeaderboard",
            Json::Object(
                {{"songId", songId}, {"crowns", mine.crowns}, {"stars", mine.stars}, {"score", mine.score}}));
    return false;
}

void SongLeaderboardListGlobal::OnAnswer(const std::string& songId, const Json& answer) {
    if (answer.IsNull()) return LogFailure("global", "cannot connect");
    auto board = FromJson<SongLeaderboard>(answer["data"]);
    // A missing list and an empty one can both leave `records` empty, so the raw answer is
    // checked. A missing list is a failure that changes nothing; an empty one is a valid answer
    // and gets a sync time. Otherwise `rank` is kept too: if the first row has rank 41, the player
    // at index 2 has rank 43.
    if (!board || !answer["data"]["records"].IsArray())
        LogFailure("global", "no data");
    else if (board->records.empty())
        SetOwnRowOnly(songId).lastSyncTime = App().clock.LocalNow();
    else
        SetLeaderboard(songId, {.records = std::move(board->records), .rank = board->rank});
}

}  // namespace Tovrenix::Melodrift
