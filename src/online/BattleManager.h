#pragma once

#include <any>
#include <string>

#include "core/Singleton.h"

namespace Tovrenix::Melodrift {

struct RoomServerData;

/// The bookkeeping of battles: the ways in and out, the player's online identity, and the day's count.
class BattleManager : public Singleton<BattleManager> {
public:
    struct UserInfo {
        std::string userId;
        std::string userName;
    };

    BattleManager();

    // Ways in. The stake is only checked here; it is taken when play starts.

    /// Offers a video when the answer is false.
    static bool CheckSufficientDiamonds();
    void JoinBattle(std::any data = {});
    /// Lets the player choose between the next two.
    void BattleWithFriends();
    void CreateFriendsLobby();
    void JoinFriendLobby();
    /// Another battle of the last one's kind; among friends, in the same room.
    void Replay();
    bool PlayingWithFriends() const { return playingWithFriends; }

    static UserInfo GetUserInfo();
    /// The six digits of the guest name, drawn at first use.
    static std::string GenerateUserName();

    // Ways out

    /// The box for a refused login or seat.
    static void HandleError(int resultCode);
    static void OnDisconnected();
    /// A box whose OK closes the connection and leads to the battle tab.
    static void ShowFailure(const std::string& messageKey);
    /// Closes the connection, if there is one.
    static void Leave();
    static void OpenBattleTab();

    /// The winner's diamonds, for the present room or a given one. Pays nothing.
    static int CalculateVictoryReward();
    static int CalculateVictoryReward(const RoomServerData& room);

    // The day's battles

    void OnBattlePlayed();
    bool PlayedBattleToday() const;
    int TodayBattles() const { return lastDailyBattles + lastDailyFriendBattles; }
    bool DailyRewardClaimable() const;
    bool DailyRewardClaimed() const { return dailyBattleRewardClaimed; }
    void ClaimDailyReward();
    /// At every resume: the day may have changed.
    void Reload();

    /// Where the player is, for the analytics event of a lost connection.
    std::string sceneName;
    std::string stepName;
    /// Empty when a new room is to be created.
    std::string friendRoomCode;
    /// The level-up popup leads on to another battle.
    bool goingToBattle = false;

private:
    void LoadDailyReward();
    void SaveDailyReward() const;

    bool playingWithFriends = false;
    /// Local. The day that the next three belong to.
    DateTime lastBattleDate;
    int lastDailyBattles = 0;
    int lastDailyFriendBattles = 0;
    bool dailyBattleRewardClaimed = false;
    bool dailyEventSent = true;
};

}  // namespace Tovrenix::Melodrift
