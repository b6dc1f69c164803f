#pragma once

#include <string>
#include <vector>

#include "analytics/AnalyticsContext.h"
#include "core/Singleton.h"
#include "platform/analytics/EventParameters.h"

namespace Tovrenix::Melodrift {

struct SongDataModel;

/// The one place through which the game reports what players do. Each operation knows its names and keys
/// on each of the three sinks; dashboards match them letter for letter, misspellings included.
class AnalyticsHelper : public Singleton<AnalyticsHelper> {
public:
    using Name = const std::string&;

    // Why the shop was opened
    static constexpr const char* IAP_TO_BUY_SONG = "To Buy Song";
    static constexpr const char* IAP_TO_CONTINUE = "To Continue";
    static constexpr const char* IAP_MORE_LIVES = "To Get More Lives";
    static constexpr const char* IAP_MORE_DIAMONDS = "Menu Bar";
    static constexpr const char* LACK_DIAMONDS_FOR_BATTLE = "Lack Diamonds For Battle";

    /// The sinks need no start; this holds their place in the start-up order.
    void Initialize() {}
    void SetUserId(Name id);

    void LogEvent(Name eventName);
    /// A pair with an empty key is left out, and of two equal keys the last counts.
    void LogEvent(Name eventName, Name key1, Name value1, Name key2 = {}, Name value2 = {});

    // Start-up and navigation
    void LogGameLaunch(int times);
    void LogGameInit(Name stage);
    void LogOpenScene(Name sceneName);
    void LogAppPause(Name scene);
    void LogAppResume();
    void LogClickItem(Name itemID);
    void LogABTest(Name eventName, Name option, Name fireBaseEventName);

    // Songs and play
    void LogSinglePlayClicked(Name place);
    void LogBuyPremiumSongClicked(Name place);
    void LogPremiumSongPurchased(Name songName, Name place, int price);
    void LogLevelStarted(Name levelName);
    void LogSongStart(const SongDataModel& song);
    void LogLevelFinished(Name levelName, int score, int numStar, int crown);
    void LogSongEnd(const SongDataModel& song, int stars, int crowns, int score);
    void LogFavorite(Name songName, bool active);
    void LogFirstSong(Name name, int id);
    void LogFirstSong(Name storeID);
    void LogOnBoarding(Name step);
    void LogPracticePlay();

    // Progress and rewards
    void LogLevelUp(int level, int plays, int days);
    void LogLevelUp(int level, int plays, int days, int normalSongs, int premiumSongs, int normalBattles,
                    int friendBattles, int paidForPremium, int paidForLives, int paidForContinue);
    /// `index` is the text of the daily-reward record just stored.
    void LogClaimDailyReward(Name index);
    void LogAchievementUnlocked(Name achievementName);
    void LogAchievementClaimed(Name achievementName);
    void LogBuyLife(int amount, int price);

    // Shop and videos
    void LogIapOpen(Name reason);
    void LogBuyMarketItem(Name itemID, Name itemName, Name itemType);
    void LogBuyInAppPurchase(Name itemName);
    void LogRewardVideoButtonShown(Name place, Name text);
    void LogRewardVideoButtonClicked(Name place, Name text);
    void LogRewardVideoWatched(Name provider);
    void LogRewardVideoFailed(Name reason);

    // Facebook
    void LogFBLogin();
    void LogFacebookLoggedIn();
    void LogFacebookTextShown(Name place);

    // Rating and survey
    void LogRatingPopupShow(Name reason);
    void LogRatingStarClick(Name reason, int starNum);
    void LogSubmitRating(int rating);
    void LogGotoStoreRating(int rating);
    void LogSurvey(Name survey);

    // Battles
    void LogOnline(Name eventName);
    /// Starts the stopwatch that each of the next three reads and restarts. Sends nothing.
    void LogTimeBeginBattle();
    void LogTimeBeginToMovetoGP();
    void LogTimeMoveToGPToReadySong();
    void LogTimeReadySongToBattleReady();
    void LogOnlineSongStart(Name who);
    void LogBattleLobbyOpen(Name from);
    void LogBattleStart(bool host);
    void LogBattlePlayerInfo(int userLevel, int songId);
    void LogBattlePointRange(int score);
    void LogBattleCount(int battles);
    void LogDailyBattleCount(int battles);
    void LogBattleDisconnected();

    // Other services
    void LogSongLeaderboardLoadFailed(Name type, Name reason);
    void LogCrossPromotionClicked(Name trackingCode);
    void LogLocalPNCount(int count, int id);
    void LogLocalPNClicked(int id);

    bool useFacebook = true;
    bool useEngineAnalytics = true;
    bool useFirebaseAnalytics = true;
    std::vector<std::string> scenesNotToLog{"SongList"};
    /// Set by the boot scene.
    AnalyticsContext context;

private:
    bool IsFacebookListening() const { return useFacebook && context.facebook().isInitialized; }
    void LogEventFacebook(Name eventName, const EventParameters& parameters);
    void LogEventEngine(Name eventName, const EventParameters& parameters);
    void LogEventFirebase(Name eventName, const EventParameters& parameters);
    /// To the first two sinks.
    void LogEventWithParams(Name eventName, const EventParameters& parameters);
    /// To all three, with the same parameters.
    void LogEverywhere(Name eventName, const EventParameters& parameters);
    void LogEverywhere(Name eventName, Name firebaseName, const EventParameters& parameters);

    void LogLogin(Name eventName, Name firebaseName);
    void LogBattleStep(Name eventName);
    std::string GetMpEventName(Name eventName) const;

    /// Real time
    double mPTimeBeginBattle = 0;
};

}  // namespace Tovrenix::Melodrift
