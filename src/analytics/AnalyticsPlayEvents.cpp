/*
 * Turns what happens in songs, progress and rewards into events for the three analytics sinks.
 * Where Firebase shares the other sinks' keys, one call serves all; where its keys or values
 * differ, a method sends twice, through LogEventWithParams for the first two sinks and
 * LogEventFirebase for the third. Starting and ending a song also raises a stored counter in
 * FirebaseHelper. Play mode comes from the session, and play count and diamonds from the context,
 * at the moment of the call, so callers must have updated those first.
 */
#include <fmt/core.h>

#include "analytics/AnalyticsHelper.h"
#include "analytics/Buckets.h"
#include "analytics/FirebaseHelper.h"
#include "core/data/GameManager.h"

namespace Tovrenix::Melodrift {
namespace {

// The endless flag counts only in NORMAL play. A session in another mode reports "Normal" even
// when the flag is set.
std::string GetSingleMode() {
    const SessionDataModel& session = GameManager::Instance().SessionData();
    return session.playMode == GAME_PLAY_MODE::NORMAL && session.endless ? "Endless" : "Normal";
}

// A negative unlock level marks a premium song: -1 gives 1, while 0 and 5 both give 0. The flag is
// sent as a number, not as text.
int PremiumFlag(const SongDataModel& song) {
    return song.LvToUnlock < 0 ? 1 : 0;
}

}  // namespace

// Songs and play

void AnalyticsHelper::LogSinglePlayClicked(Name place) {
    // The first name is for the first two sinks, the second for Firebase; the parameters are
    // shared.
    LogEverywhere("Single Play Clicked", "PlaySingleMode", {{"place", place}});
}

void AnalyticsHelper::LogBuyPremiumSongClicked(Name place) {
    LogEvent("Buy Premium Song Clicked", "place", place);
}

void AnalyticsHelper::LogPremiumSongPurchased(Name songName, Name place, int price) {
    // The song's key is "song_name" here but "song" for Firebase, so one shared parameter list
    // would break a dashboard.
    LogEventWithParams("Premium song purchase",
                       {{"song_name", songName}, {"place", place}, {"price", price}});
    LogEventFirebase("PremiumSongBuy", {{"song", songName}, {"place", place}, {"price", price}});
}

void AnalyticsHelper::LogLevelStarted(Name levelName) {
    LogEvent("Start Level", "Song name", levelName);
}

void AnalyticsHelper::LogSongStart(const SongDataModel& song) {
    // The counter rises even when Firebase reporting is off, because only the sending of the
    // property checks that switch. The new total goes out as a user property before the event
    // itself.
    FirebaseHelper::IncreaseSongStarts();
    const EventParameter mode{"mode", GetSingleMode()};
    const EventParameter premium{"premium", PremiumFlag(song)};
    const int plays = context.player().playSongCount;
    // Mode and premium are built once and shared, as their keys are the same everywhere. The song
    // and play count are keyed differently for Firebase and have to be spelled out in each list.
    LogEventWithParams("Song start", {{"Song_name", song.name}, mode, premium, {"Play_count", plays}});
    LogEventFirebase("SongStart", {{"song", song.name}, mode, premium, {"playcount", plays}});
}

void AnalyticsHelper::LogLevelFinished(Name /*levelName*/, int /*score*/, int numStar, int crown) {
    LogEverywhere("Level Finished", {{"stars", numStar}, {"crowns", crown}});
}

void AnalyticsHelper::LogSongEnd(const SongDataModel& song, int stars, int crowns, int score) {
    FirebaseHelper::IncreaseSongEnds();
    const EventParameter mode{"mode", GetSingleMode()};
    const EventParameter premium{"premium", PremiumFlag(song)};
    const int plays = context.player().playSongCount;
    // Crowns win over stars: 2 crowns and 3 stars give "2 crown", while 0 crowns and 3 stars give
    // "3 star". The noun stays singular for any count, and dashboards match that text.
    const std::string result = crowns > 0 ? fmt::format("{} crown", crowns) : fmt::format("{} star", stars);
    LogEventWithParams("Song end",
                       {{"Song_name", song.name}, mode, premium, {"result", result}, {"Play_count", plays}});
    // Firebase gets stars, crowns and score as separate numbers instead of the combined result
    // text.
    LogEventFirebase("SongEnd", {{"song", song.name},
                                 premium,
                                 mode,
                                 {"stars", stars},
                                 {"crowns", crowns},
                                 {"score", score},
                                 {"playcount", plays}});
}

void AnalyticsHelper::LogFavorite(Name songName, bool active) {
    // The state becomes part of both the event name and the key: switching on sends "Song Favorite
    // True" with the key "Song name True". Firebase instead has two event names and one fixed key.
    const std::string state = active ? "True" : "False";
    LogEventWithParams("Song Favorite " + state, {{"Song name " + state, songName}});
    LogEventFirebase(active ? "FavoriteSongOn" : "FavoriteSongOff", {{"song", songName}});
}

// The number of arguments picks the overload. This one uses "First Song" on all sinks, while the
// one below sends "FirstSong" to Firebase, so the two arrive there as different events.
void AnalyticsHelper::LogFirstSong(Name name, int id) {
    LogEverywhere("First Song", {{"Song name", name}, {"Song id", id}});
}

void AnalyticsHelper::LogFirstSong(Name storeID) {
    LogEverywhere("First Song", "FirstSong", {{"song", storeID}});
}

void AnalyticsHelper::LogOnBoarding(Name step) {
    // The key repeats the event name here; Firebase knows the same value as "step".
    LogEventWithParams("OnBoarding", {{"OnBoarding", step}});
    LogEventFirebase("OnBoarding", {{"step", step}});
}

void AnalyticsHelper::LogPracticePlay() {
    LogEvent("StartListen");
}

// Progress and rewards

void AnalyticsHelper::LogLevelUp(int level, int plays, int days) {
    LogEverywhere("Level_Up", "LevelUp", {{"level", level}, {"plays", plays}, {"days", days}});
}

void AnalyticsHelper::LogLevelUp(int level, int plays, int days, int normalSongs, int premiumSongs,
                                 int normalBattles, int friendBattles, int paidForPremium, int paidForLives,
                                 int paidForContinue) {
    // The level is part of the name, so level 12 is reported as "Level Up - 12" and each level is
    // an event of its own, on Firebase too.
    const std::string name = fmt::format("Level Up - {}", level);
    const int diamonds = context.player().diamonds;
    // Diamonds must stay the last entry, because the code below replaces whatever stands at the
    // back of the list.
    EventParameters parameters{{"level", level},
                               {"plays", plays},
                               {"days", days},
                               {"plays_normal", normalSongs},
                               {"plays_premium", premiumSongs},
                               {"battles_normal", normalBattles},
                               {"battles_friend", friendBattles},
                               {"paid_for_premium", Buckets::PaidForPremium(paidForPremium)},
                               {"paid_for_lives", Buckets::PaidForLives(paidForLives)},
                               {"paid_for_continue", Buckets::PaidForContinue(paidForContinue)},
                               {"diamonds", Buckets::Balance(diamonds)}};
    LogEventWithParams(name, parameters);
    // The first two sinks have had the range by now, and Firebase gets the exact balance: 130
    // diamonds go out as "100-150" and then as 130. The three paid amounts stay ranges on every
    // sink.
    parameters.back() = {"diamonds", diamonds};
    LogEventFirebase(name, parameters);
}

void AnalyticsHelper::LogClaimDailyReward(Name index) {
    // The keys differ only in their capital letter, which is enough to make them two different
    // keys.
    LogEventWithParams("Daily reward", {{"Day", index}});
    LogEventFirebase("DailyRewardClaimed", {{"day", index}});
}

void AnalyticsHelper::LogAchievementUnlocked(Name achievementName) {
    // The first two sinks call this moment claimable: the reward can be collected but has not been
    // yet. Collecting it is reported by LogAchievementClaimed.
    LogEventWithParams("Achievement claimable", {{"Name of the achievement", achievementName}});
    LogEventFirebase("AchievementUnlocked", {{"achievement", achievementName}});
}

void AnalyticsHelper::LogAchievementClaimed(Name achievementName) {
    LogEventWithParams("Achievement claimed", {{"Name of the achievement", achievementName}});
    LogEventFirebase("AchievementClaimed", {{"achievement", achievementName}});
}

void AnalyticsHelper::LogBuyLife(int amount, int price) {
    LogEverywhere("BuyLife", {{"amount", amount}, {"price", price}});
}

}  // namespace Tovrenix::Melodrift
