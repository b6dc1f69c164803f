#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tovrenix {
class JsonFields;
}

namespace Tovrenix::Melodrift {

/// Every tunable value of the game. The field names are the keys of the configuration file, misspellings
/// included. A downloaded configuration replaces the model as a whole.
struct GameConfigModel {
    /// The values below, with the addresses and keys of the deployment settings filled in.
    static GameConfigModel BuiltIn();
    void MapFields(JsonFields& map);

    // Loading and versions
    int configVersion = 0;
    /// "optional" or "mandatory" show the update popup at start-up.
    std::string updatePrompt = "none";
    std::string ConfigUserLevel_Link;
    std::string storeDataURL;
    std::string achievementPropertiesURL;
    std::string achievementURL;
    std::string localizationURL;
    /// Each entry is a language's name, "#", and its flag: an address or a built-in picture's name.
    std::vector<std::string> localizeConfig;

    // Experience and levels
    float FirstExpForStar = 0.1f;
    float receivedExpForStar = 0.02f;
    float FirstExpForCrown = 0.06f;
    float receivedExpForCrown = 0.06f;
    float expDeductPerLevel = 0.05f;
    float MaxexpDeductPerLevel = 0.9f;
    int timeInMinDoubleXPPopup = 30;
    /// Songs played before the rating prompt.
    int ratingCondition = 3;

    // Lives
    int maxLifeLinkedUser = 20;
    int maxLifeGuestUser = 15;
    int secondsPerLife = 300;
    int lives_video_exchange_value = 2;
    /// Seconds
    int max_time_video_exchange_life = 21600;
    std::vector<int> lives_exchange_values = {10, 25, 60};
    std::vector<int> lives_exchange_prices = {200, 450, 800};

    // Diamonds, rewards and purchases
    int diamondDrop = 1;
    int maxDiamondPerGame = 2;
    float diamondChance = 0.025f;
    int scoreToDropDiamond = 400;
    float speedToDropDiamond = 2.2f;
    std::vector<int> continuePrices = {5, 10, 15};
    /// Seconds
    int continueCountDown = 8;
    int videoAdsReward = 20;
    int firstLoginDiamonds = 100;
    std::vector<int> iap_values = {200, 450, 900};
    bool iapBonusEnabled = false;
    int iapEventVersion = 0;
    std::vector<int> dailyrewardLives = {0, 0, 0, 3, 3, 4, 5};
    std::vector<int> dailyrewardDiamonds = {10, 20, 30, 40, 50, 60, 100};
    int freeSongHours = 2;
    std::string freeSongId = "christmas";

    // Songs and gameplay
    std::vector<std::string> firstSongs = {"twinkle_pt"};
    int crownsToUnlockPremium = 3;
    /// Minutes
    int songAdCoolDown = 10;
    int songAdTrials = 3;
    int favoriteCountToShowRatePopup = 3;
    /// The speed at which a game resumes after a continue.
    float firstNoteSpeed_dcrease = 2.6f;
    /// Divides a JSON-score song's `maxBPM` into its base speed.
    float PT2_GAME_DEFAULT_SPEED = 240;
    float endlessInitScoreRatio = 0.9f;
    std::vector<float> defaultSpeedTable = {1, 1.05f, 1.1f, 1.15f, 1.25f, 1.5f, 1.7f, 0.015f};
    std::vector<float> endlessSpeedTable = {1, 1.05f, 1.1f, 1.15f, 1.5f, 1.7f, 1.8f, 0.015f};
    float maxRectTouch = 0.7f;
    float maxSpeedOverlapRect = 4.8f;
    float startSpeedToOverlap = 2;
    float distanOverByMissing = 300;
    /// The least seconds between two progress syncs of a battle.
    float TIME_SYNC_LIMIT = 0.1f;
    int touchCount = 4;
    int idsongfirst = 1;

    // Online battles
    /// True for the protobuf request stack, false for the JSON one.
    bool ENABLE_PROTOBUG_MODE = true;
    std::string ONLINE_URL_SERVER;
    /// Seconds
    std::int64_t TIME_DISCONNECT_ALLOW = 3600;
    int sessionTime = 30;
    int rubyForOnline = 2;
    float pecentRewardOnline = 1;
    int dailyBattlesForReward = 5;
    int dailyBattleRewardAmount = 20;
    bool adjustBattleSpeed = true;
    int maxBattleLevel = 4;
    /// Per room type: 1 raises a slow song, 2 lowers a fast one, 3 does both.
    std::vector<int> adjustBattleSpeeds = {3, 3, 3, 3, 3, 3};
    /// Tiles per second: the bounds of the room types.
    std::vector<float> onlineSongBaseSpeeds = {3,         3.555556f, 4.173913f, 4.537815f,
                                               5.111111f, 6.333333f, 6.666667f};
    std::vector<float> battleExpFactors = {0.66667f, 0.4f, 0.3f, 0.3f};
    /// Seconds
    float battleWaitTime = 10;
    bool allowEveryoneToInvite = true;
    std::vector<int> battlesPremiumSongs = {1010, 17,   1029, 1030, 7,    1028, 1011, 1043, 1021, 1047,
                                            1054, 1058, 1059, 1060, 1061, 1063, 1073, 1072, 1086, 1082};
    int socialEventVersion = 1;
    bool cheatEnabled = true;

    // Ads and cross-promotion
    std::vector<std::string> adsProviders = {"Ogury", "IronSource"};
    std::vector<std::string> listRegionOgury = {"US", "GB", "IT", "FR", "ES", "DE"};
    std::vector<float> interstitialIntervals = {30, 60, 75, 90};
    std::vector<int> indexNativeAds;
    std::vector<std::string> nativead_ids = {"531804167203915_2285130697018142",
                                             "531804167203915_2285130690843527"};
    bool enableCpro = false;
    /// Each row is banner, icon, store page, Android store page, tracking code and name, joined by "#".
    std::vector<std::string> crossPromotionStore;

    // Services
    /// Holds a secret in its query.
    std::string CHECK_GEO_IP_URL;
    std::string onesignal_app_id = "8e1b0d47-3a6f-4b92-a1c8-e4f6097b2d15";
    std::string google_project_id = "503141826273";
    std::string PARSE_SERVER_URL;
    std::string PARSE_APPLICATION_ID;
    /// A secret.
    std::string PARSE_DOT_NET_KEY;
    int parseVersion = 1;
    /// Seconds between cloud syncs.
    float timeSyncData = 60;
    bool useAppsflyer = true;
    std::string fanpageLink;
    int songLeaderboardSyncIntervalMinutes = 10;
    int songLeaderboardStarsRequired = 1;
    int songLeaderboardScoreRequired = 0;
    int leaderboardCrownsRequired = 3;
    int leaderboardSyncIntervalMinutes = 10;
    int notificationTime = 1800;
    int offlineModeNotificationTime = 2200;
    int day0NotificationOverride = 0;

    // A/B overrides: each replaces the drawn option when it is 0 or more.
    int songConfigOverride = -1;
    int levelConfigOverride = -1;
    int inGameAchievementOverride = 0;
};

}  // namespace Tovrenix::Melodrift
