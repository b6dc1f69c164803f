/*
 * Builds the configuration that the program carries within itself and ties the model's fields to
 * their JSON keys. `BuiltIn` fills in the addresses, languages and promotions, taking servers and
 * ids from the deployment settings. `MapFields` is the one list of keys, and hands each field to a
 * `JsonFields` by reference. A new field needs a line there, or `JsonFields` never meets it.
 */
#include "core/data/GameConfigModel.h"

#include <fmt/core.h>

#include "platform/DeploymentSettings.h"
#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {
namespace {

/// An unset server leaves the whole address unset.
std::string Address(const std::string& server, std::string_view rest) {
    // Without this check an unset server would leave a bare path such as
    // "/md201/Apr2017/AchievementData.csv", which is not empty and so would pass for an address.
    return server.empty() ? std::string() : server + std::string(rest);
}

// Gives six parts with "#" between them: banner, icon, store page, Android page, the game's id and
// its display name. The inner `format` makes the common start of the four addresses. For
// "lanternhop" the row ends in "#lanternhop#Lantern Hop". A "#" within a name would add a seventh
// part.
std::string PromotionRow(std::string_view game, std::string_view name) {
    return fmt::format("{0}/banner.png#{0}/icon.png#{0}/store#{0}/android#{1}#{2}",
                       fmt::format("https://melodrift.example/games/{}", game), game, name);
}

}  // namespace

GameConfigModel GameConfigModel::BuiltIn() {
    const DeploymentSettings& settings = DeploymentSettings::Instance();
    const std::string& content = settings.Get("contentServerURL");

    // Fields that are not assigned below keep the values that the model starts with.
    GameConfigModel model;
    // The paths bring their own leading "/", so the server setting should not end in one, or the
    // address gets two in a row.
    model.ConfigUserLevel_Link = Address(content, "/md201/ConfigGeneral/MD2_ConfigLevel_Aug2.txt");
    model.storeDataURL = Address(content, "/md201/ConfigGeneral/Songdata_2018Mar2.csv");
    model.achievementPropertiesURL = Address(content, "/md201/Apr2017/PropertyData.csv");
    model.achievementURL = Address(content, "/md201/Apr2017/AchievementData.csv");
    model.localizationURL = Address(content, "/md201/ConfigGeneral/Localization_2018Feb1.csv");
    // Each entry is a pair parted by "#". The halves need not agree, as "German" goes with
    // "Germany", and the second half does not identify an entry, since both Chinese ones end in
    // "Chinese".
    model.localizeConfig = {"English#English",       "Vietnamese#Vietnamese",
                            "Japanese#Japanese",     "Spanish#Spanish",
                            "Korean#Korean",         "Russian#Russian",
                            "Chinese (Sim)#Chinese", "Chinese (Traditional)#Chinese",
                            "Portuguese#Portugeese", "Arabic#Arabic",
                            "German#Germany",        "French#French",
                            "Italian#Italian",       "Turkish#Turkish",
                            "Indonesian#Indonesian"};
    model.crossPromotionStore = {
        PromotionRow("drumtide", "Drumtide"), PromotionRow("lanternhop", "Lantern Hop"),
        PromotionRow("stringfall", "Stringfall"), PromotionRow("echogarden", "Echo Garden")};
    // Copied as it stands: nothing is appended, so an unset value needs no check by `Address`.
    model.ONLINE_URL_SERVER = settings.Get("ONLINE_URL_SERVER");
    // The query goes through `Address` as well, so it is dropped together with an unset server and
    // does not stay behind as an address of its own.
    model.CHECK_GEO_IP_URL = Address(settings.Get("geoIpURL"), "?pass=" + settings.Get("geoIpPass"));
    model.PARSE_SERVER_URL = settings.Get("PARSE_SERVER_URL");
    model.PARSE_APPLICATION_ID = settings.Get("PARSE_APPLICATION_ID");
    model.PARSE_DOT_NET_KEY = settings.Get("PARSE_DOT_NET_KEY");
    model.fanpageLink = settings.Get("fanpageLink");
    return model;
}

// The keys are plain text, tied to the members only by these lines. Renaming a member in the code
// leaves the JSON as it is, while changing a key cuts the field off from documents that use the
// old one.
void GameConfigModel::MapFields(JsonFields& map) {
    map("configVersion", configVersion);
    map("updatePrompt", updatePrompt);
    // This and the four addresses after it, up to `localizationURL`, are mapped as finished
    // addresses. The content server is no field itself, so a different server means a new value
    // for each of them.
    map("ConfigUserLevel_Link", ConfigUserLevel_Link);
    map("storeDataURL", storeDataURL);
    map("achievementPropertiesURL", achievementPropertiesURL);
    map("achievementURL", achievementURL);
    map("localizationURL", localizationURL);
    // The entries keep the "#" form of `BuiltIn`; the pair is one string here, not two fields.
    map("localizeConfig", localizeConfig);
    // JSON keys are case-sensitive, so the capital at the start of this key matters, although the
    // next key begins with a small letter.
    map("FirstExpForStar", FirstExpForStar);
    map("receivedExpForStar", receivedExpForStar);
    map("FirstExpForCrown", FirstExpForCrown);
    map("receivedExpForCrown", receivedExpForCrown);
    map("expDeductPerLevel", expDeductPerLevel);
    map("MaxexpDeductPerLevel", MaxexpDeductPerLevel);
    map("timeInMinDoubleXPPopup", timeInMinDoubleXPPopup);
    map("ratingCondition", ratingCondition);
    map("maxLifeLinkedUser", maxLifeLinkedUser);
    map("maxLifeGuestUser", maxLifeGuestUser);
    map("secondsPerLife", secondsPerLife);
    map("lives_video_exchange_value", lives_video_exchange_value);
    map("max_time_video_exchange_life", max_time_video_exchange_life);
    map("lives_exchange_values", lives_exchange_values);
    map("lives_exchange_prices", lives_exchange_prices);
    map("diamondDrop", diamondDrop);
    map("maxDiamondPerGame", maxDiamondPerGame);
    map("diamondChance", diamondChance);
    map("scoreToDropDiamond", scoreToDropDiamond);
    map("speedToDropDiamond", speedToDropDiamond);
    map("continuePrices", continuePrices);
    map("continueCountDown", continueCountDown);
    map("videoAdsReward", videoAdsReward);
    map("firstLoginDiamonds", firstLoginDiamonds);
    map("iap_values", iap_values);
    map("iapBonusEnabled", iapBonusEnabled);
    // `EventManager` compares this with the version last seen. Raising it from 2 to 3 lights the
    // shop highlight again for a player who has seen 2; lowering it lights nothing.
    map("iapEventVersion", iapEventVersion);
    map("dailyrewardLives", dailyrewardLives);
    map("dailyrewardDiamonds", dailyrewardDiamonds);
    map("freeSongHours", freeSongHours);
    map("freeSongId", freeSongId);
    map("firstSongs", firstSongs);
    map("crownsToUnlockPremium", crownsToUnlockPremium);
    map("songAdCoolDown", songAdCoolDown);
    map("songAdTrials", songAdTrials);
    map("favoriteCountToShowRatePopup", favoriteCountToShowRatePopup);
    // The unusual spelling is part of the key, as with `distanOverByMissing` and
    // `pecentRewardOnline` below. Both sides of the JSON have to use the same letters.
    map("firstNoteSpeed_dcrease", firstNoteSpeed_dcrease);
    map("PT2_GAME_DEFAULT_SPEED", PT2_GAME_DEFAULT_SPEED);
    map("endlessInitScoreRatio", endlessInitScoreRatio);
    map("defaultSpeedTable", defaultSpeedTable);
    map("endlessSpeedTable", endlessSpeedTable);
    map("maxRectTouch", maxRectTouch);
    map("maxSpeedOverlapRect", maxSpeedOverlapRect);
    map("startSpeedToOverlap", startSpeedToOverlap);
    map("distanOverByMissing", distanOverByMissing);
    map("TIME_SYNC_LIMIT", TIME_SYNC_LIMIT);
    map("touchCount", touchCount);
    map("idsongfirst", idsongfirst);
    map("ENABLE_PROTOBUG_MODE", ENABLE_PROTOBUG_MODE);
    // `BuiltIn` sets this from the deployment settings under the same name, but the two are
    // separate lookups: changing the key here does not change the setting that is read there.
    map("ONLINE_URL_SERVER", ONLINE_URL_SERVER);
    map("TIME_DISCONNECT_ALLOW", TIME_DISCONNECT_ALLOW);
    map("sessionTime", sessionTime);
    map("rubyForOnline", rubyForOnline);
    map("pecentRewardOnline", pecentRewardOnline);
    map("dailyBattlesForReward", dailyBattlesForReward);
    map("dailyBattleRewardAmount", dailyBattleRewardAmount);
    map("adjustBattleSpeed", adjustBattleSpeed);
    map("maxBattleLevel", maxBattleLevel);
    map("adjustBattleSpeeds", adjustBattleSpeeds);
    map("onlineSongBaseSpeeds", onlineSongBaseSpeeds);
    map("battleExpFactors", battleExpFactors);
    map("battleWaitTime", battleWaitTime);
    map("allowEveryoneToInvite", allowEveryoneToInvite);
    map("battlesPremiumSongs", battlesPremiumSongs);
    // Works for the battle highlight as `iapEventVersion` does for the shop's, with a seen version
    // of its own, so raising one leaves the other highlight alone.
    map("socialEventVersion", socialEventVersion);
    map("cheatEnabled", cheatEnabled);
    map("adsProviders", adsProviders);
    map("listRegionOgury", listRegionOgury);
    map("interstitialIntervals", interstitialIntervals);
    map("indexNativeAds", indexNativeAds);
    map("nativead_ids", nativead_ids);
    map("enableCpro", enableCpro);
    // Rows in the six-part form that `PromotionRow` builds; a row from elsewhere has to keep the
    // same order of parts.
    map("crossPromotionStore", crossPromotionStore);
    // Holds the server and the query in one string, so a replacement has to bring its own query.
    map("CHECK_GEO_IP_URL", CHECK_GEO_IP_URL);
    map("onesignal_app_id", onesignal_app_id);
    map("google_project_id", google_project_id);
    // The address, the application id and the key are three separate fields, so a change of server
    // may need all three changed together.
    map("PARSE_SERVER_URL", PARSE_SERVER_URL);
    map("PARSE_APPLICATION_ID", PARSE_APPLICATION_ID);
    map("PARSE_DOT_NET_KEY", PARSE_DOT_NET_KEY);
    map("parseVersion", parseVersion);
    map("timeSyncData", timeSyncData);
    map("useAppsflyer", useAppsflyer);
    map("fanpageLink", fanpageLink);
    map("songLeaderboardSyncIntervalMinutes", songLeaderboardSyncIntervalMinutes);
    map("songLeaderboardStarsRequired", songLeaderboardStarsRequired);
    map("songLeaderboardScoreRequired", songLeaderboardScoreRequired);
    map("leaderboardCrownsRequired", leaderboardCrownsRequired);
    map("leaderboardSyncIntervalMinutes", leaderboardSyncIntervalMinutes);
    map("notificationTime", notificationTime);
    map("offlineModeNotificationTime", offlineModeNotificationTime);
    map("day0NotificationOverride", day0NotificationOverride);
    map("songConfigOverride", songConfigOverride);
    map("levelConfigOverride", levelConfigOverride);
    map("inGameAchievementOverride", inGameAchievementOverride);
}

}  // namespace Tovrenix::Melodrift
