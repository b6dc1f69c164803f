/*
 * Loads two battle counts from the settings store and, after each battle, raises the one that the
 * analytics context points to, stores it and reports it up to a ceiling. The context must
 * therefore still describe the finished battle when it is counted.
 */
#include "analytics/AbusedAnalyticsHelper.h"

#include "analytics/AnalyticsHelper.h"
#include "platform/PlayerPrefs.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr std::string_view BATTLE_COUNT_KEY = "Battle Count";
constexpr std::string_view BATTLE_FRIEND_COUNT_KEY = "Friend Battle Count";
constexpr int MaxReportedCount = 50;

}  // namespace

AbusedAnalyticsHelper::AbusedAnalyticsHelper()
    : battles(PlayerPrefs::Instance().GetInt(BATTLE_COUNT_KEY)),
      friendBattles(PlayerPrefs::Instance().GetInt(BATTLE_FRIEND_COUNT_KEY)) {}

void AbusedAnalyticsHelper::OnBattlePlayed() {
    AnalyticsHelper& analytics = AnalyticsHelper::Instance();
    const bool withFriends = analytics.context.battle().playingWithFriends;
    int& count = withFriends ? friendBattles : battles;
    PlayerPrefs::Instance().SetInt(withFriends ? BATTLE_FRIEND_COUNT_KEY : BATTLE_COUNT_KEY, ++count);
    // Capping comes after storing, so the step from 50 writes 51 but reports 50.
    count = std::min(count, MaxReportedCount);
    analytics.LogBattleCount(count);
}

}  // namespace Tovrenix::Melodrift
