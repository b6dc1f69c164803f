#pragma once

#include "core/bus/Message.h"
#include "profile/model/SongRecord.h"
#include "services/leaderboards/Ranking.h"

namespace Tovrenix::Melodrift {

using SongLeaderboard = Ranking<SongRecord>;

/// The leaderboards of all songs among one kind of rivals, in memory and in a cache file.
class SongLeaderboardList : public Owner {
public:
    SongLeaderboardList(MessageBusType topic, std::string_view cacheName);
    virtual ~SongLeaderboardList() = default;

    /// True when the song's board can be shown now. False when a request is running, perhaps for another
    /// song; the list's topic is announced when it ends.
    virtual bool RequestData(const std::string& songId) = 0;
    /// Null when there is none. Any load may replace it, so do not keep it.
    SongLeaderboard* GetLeaderboard(const std::string& songId);
    void UpdateMySongRecord(const std::string& songId, int crowns, int stars, int score);
    /// Forgets every board, because the profile has been replaced.
    void OnUserDataChanged();

    bool Loading() const { return loading; }
    /// The song of the request that is running, or else of the last one.
    const std::string& RequestedSong() const { return requestedSong; }
    MessageBusType OnLeaderboardLoadedMessage() const { return topic; }

protected:
    /// The player's row, with the best result that the profile holds.
    static SongRecord MyRecord(const std::string& songId);

    bool IsFresh(const std::string& songId);
    /// Calls the function, hands its answer to `OnAnswer`, and announces the topic.
    void Request(const std::string& songId, std::string_view function, const Json& parameters);
    /// `answer` is null when the call failed.
    virtual void OnAnswer(const std::string& songId, const Json& answer) = 0;
    /// Takes the rows of an answer, merges the player's row in, and writes the cache.
    void SetLeaderboard(const std::string& songId, SongLeaderboard board);
    /// Stores a board of the player's row alone, in memory only.
    SongLeaderboard& SetOwnRowOnly(const std::string& songId);

private:
    struct Cache {
        std::map<std::string, std::optional<SongLeaderboard>> leaderboards;

        void MapFields(JsonFields& map) { map("leaderboards", leaderboards); }
    };

    void StoreCache() const;

    MessageBusType topic;
    std::string cacheName;
    Cache cache;
    bool loading = false;
    std::string requestedSong;
};

class SongLeaderboardListFriend : public SongLeaderboardList {
public:
    SongLeaderboardListFriend()
        : SongLeaderboardList(MessageBusType::FriendSongLeaderboardLoaded, "FriendSongLeaderboards") {}
    bool RequestData(const std::string& songId) override;

private:
    void OnAnswer(const std::string& songId, const Json& answer) override;
};

class SongLeaderboardListGlobal : public SongLeaderboardList {
public:
    SongLeaderboardListGlobal()
        : SongLeaderboardList(MessageBusType::GlobalSongLeaderboardLoaded, "GlobalSongLeaderboards") {}
    bool RequestData(const std::string& songId) override;

private:
    void OnAnswer(const std::string& songId, const Json& answer) override;
};

}  // namespace Tovrenix::Melodrift
