#pragma once

#include "services/leaderboards/PlayerRecord.h"
#include "services/leaderboards/Ranking.h"

namespace Tovrenix::Melodrift {

using LeaderboardModel = Ranking<PlayerRecord>;

/// One overall leaderboard, in memory and in a cache file. The player's own row is always on it.
class LeaderboardController : public Owner {
public:
    explicit LeaderboardController(std::string_view cacheName);
    virtual ~LeaderboardController() = default;

    /// True when the model can be shown now; false when a request is running and `OnLoaded` will follow.
    virtual bool RequestData() = 0;
    /// Null until the cache or a load has provided one.
    const LeaderboardModel* Leaderboard() const { return leaderboard ? &*leaderboard : nullptr; }
    /// Writes the player's present totals into the player's row.
    void UpdateMyNewRecord();

    /// At the end of every load, failed ones too.
    Signal<const LeaderboardModel&> OnLoaded;

protected:
    bool IsFresh() const;
    /// Does nothing while a request is running.
    void Request(std::string_view function, const Json& parameters);
    void EndLoad();

private:
    void OnReply(const Json& reply);
    void StoreCache() const;

    std::string cacheName;
    std::optional<LeaderboardModel> leaderboard;
    bool loading = false;
};

class GlobalLeaderboardController : public LeaderboardController {
public:
    using LeaderboardController::LeaderboardController;
    bool RequestData() override;
};

class FriendLeaderboardController : public LeaderboardController {
public:
    using LeaderboardController::LeaderboardController;
    bool RequestData() override;
};

}  // namespace Tovrenix::Melodrift
