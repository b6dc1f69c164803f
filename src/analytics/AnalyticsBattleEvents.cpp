/*
 * Turns the stages and results of online battles into analytics events. Many names pass through
 * GetMpEventName, which asks the battle context at the moment of the call whether friends are
 * playing. The step timings share one timestamp: LogTimeBeginBattle sets it, and each later step
 * reports the time since the previous mark and moves it on, so the calls must come in the order of
 * the battle.
 */
#include <algorithm>

#include "analytics/AnalyticsHelper.h"
#include "analytics/Buckets.h"
#include "core/data/GameManager.h"

namespace Tovrenix::Melodrift {

// With friends, "MP Battle Count" becomes "Friend MP Battle Count"; otherwise the name is
// unchanged.
std::string AnalyticsHelper::GetMpEventName(Name eventName) const {
    return context.battle().playingWithFriends ? "Friend " + eventName : eventName;
}

void AnalyticsHelper::LogOnline(Name eventName) {
    LogEvent(GetMpEventName(eventName));
}

void AnalyticsHelper::LogTimeBeginBattle() {
    mPTimeBeginBattle = App().clock.RealTime();
}

void AnalyticsHelper::LogBattleStep(Name eventName) {
    const double now = App().clock.RealTime();
    // The exchange returns the old mark while storing the new one. Marks at 10, 14 and 20 seconds
    // give steps of 4 and 6 seconds, not 4 and 10.
    const auto seconds = static_cast<float>(now - std::exchange(mPTimeBeginBattle, now));
    LogEverywhere(GetMpEventName(eventName), {{"Time_Range", Buckets::GetRangeTime(seconds)}});
}

void AnalyticsHelper::LogTimeBeginToMovetoGP() {
    LogBattleStep("MP Step1  Begin To Moveto");
}

void AnalyticsHelper::LogTimeMoveToGPToReadySong() {
    LogBattleStep("MP Step2 Moveto To ReadySong");
}

void AnalyticsHelper::LogTimeReadySongToBattleReady() {
    LogBattleStep("MP Step3 ReadySong To BattleStart");
}

void AnalyticsHelper::LogOnlineSongStart(Name who) {
    LogEvent("Online Song Start", "MP Song Start", who);
}

void AnalyticsHelper::LogBattleLobbyOpen(Name from) {
    // Only the first name gets the friends prefix; Firebase receives the second one in both kinds
    // of battle.
    LogEverywhere(GetMpEventName("MP Open Online"), "MP Open Online", {{"From", from}});
}

void AnalyticsHelper::LogBattleStart(bool host) {
    LogEverywhere(GetMpEventName("MP Player Battle Start"), "MP Player Battle Start",
                  {{"Role", host ? "Host" : "Guest"}});
}

void AnalyticsHelper::LogBattlePlayerInfo(int userLevel, int songId) {
    // Reports how many levels the song lies above the player: unlock level 12 at user level 9
    // gives 3, and a song already unlocked gives 0. If the lookup finds no song, nothing is sent.
    if (const SongPtr song = GameManager::Instance().StoreData().GetSongDataModelById(songId))
        LogEverywhere("MP Room Range Song",
                      {{"MP Room Range Song", std::max(song->LvToUnlock, userLevel) - userLevel}});
}

void AnalyticsHelper::LogBattlePointRange(int score) {
    const SongPtr& song = GameManager::Instance().SessionData().song;
    // The score's bucket is part of the event name, so each range is an event of its own. Without
    // a session song the name is sent empty.
    LogEvent("MP Player Score Range" + Buckets::BattleScore(score), "Song", song ? song->name : "");
}

void AnalyticsHelper::LogBattleCount(int battles) {
    LogEverywhere(GetMpEventName("MP Battle Count"), {{"Count", battles}});
}

void AnalyticsHelper::LogDailyBattleCount(int battles) {
    LogEverywhere(GetMpEventName("MP Daily Battle Count"), {{"Count", battles}});
}

void AnalyticsHelper::LogBattleDisconnected() {
    // One reading of the context keeps the scene and the step from the same moment.
    const AnalyticsContext::Battle battle = context.battle();
    LogEvent(GetMpEventName("MP OnServerDisconnect"), "Scene", battle.sceneName, "Step", battle.stepName);
}

}  // namespace Tovrenix::Melodrift
