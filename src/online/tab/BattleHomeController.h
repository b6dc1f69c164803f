#pragma once

#include "kit/GroupPanel.h"
#include "online/tab/BattleHomeLayout.h"

namespace Tovrenix::Melodrift {

/// The home screen's battle tab: the ways into a battle, the day's reward, and the rank among friends.
class BattleHomeController : public GroupPanel {
public:
    BattleHomeController();

private:
    void OnEnable() override;
    void OnSceneChange(GroupHomeSceneType panel);
    void ShowStanding();

    void OnLoginFinished();
    void RequestFriendLeaderboard();
    void LeaderboardLoaded();
    void UpdateDisplay(bool fbLinked);
    void LoginFacebook();

    void CheckDailyBattleReward();
    void ClaimDailyBattleReward();

    void GotoBattle();
    void GotoFriendsBattle();
    void OpenLeaderboard();
    void OpenAchievements();
    void GotoSetting();
    void TestRewardedVideo();

    const BattleHomeLayout ui = BattleHomeLayout::Build(*this);
};

}  // namespace Tovrenix::Melodrift
