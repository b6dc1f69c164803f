/*
 * Starts the managers in three groups, each called by GameInitializer when the data it depends on
 * is there. BeforeData runs ahead of all steps, AfterConfiguration once the configuration is
 * refreshed, and AfterStoreData once the store data has loaded. The groups share no state of their
 * own; they work on singletons, so the order of the lines is what carries the dependencies.
 */
#include "app/startup/StartUpOrder.h"

#include "analytics/ABTestManager.h"
#include "analytics/AnalyticsHelper.h"
#include "analytics/Attribution.h"
#include "app/startup/LanguageChoice.h"
#include "core/audio/AudioManager.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "online/connection/RkNetworkManager.h"
#include "platform/backend/ParseClient.h"
#include "profile/DailyRewardManager.h"
#include "profile/ProfileHelper.h"
#include "services/ads/AdHelper.h"
#include "services/facebook/FacebookManager.h"
#include "services/geo/GeoLocationManager.h"
#include "services/shop/IAPManager.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift::StartUpOrder {
namespace {

void InitBackendClient(const GameConfigModel& config) {
    ConnectBackendClient(config);
    Log::Warning("LocalParserInitialize -> Init : {}", config.PARSE_SERVER_URL);
}

// Only logs. When both ids are empty, just the first warning appears, because the second check is
// an else branch.
void CheckPushIds(const GameConfigModel& config) {
    if (config.onesignal_app_id.empty())
        Log::Warning("The configuration has no onesignal_app_id");
    else if (config.google_project_id.empty())
        Log::Warning("The configuration has no google_project_id");
}

}  // namespace

// Kept apart from InitBackendClient so that it can be called without the rest of
// AfterConfiguration.
void ConnectBackendClient(const GameConfigModel& config) {
    ParseClient::Instance().Initialize(config.PARSE_APPLICATION_ID, config.PARSE_SERVER_URL,
                                       config.PARSE_DOT_NET_KEY);
}

void BeforeData() {
    AnalyticsHelper::Instance().LogGameInit("start");
    MessageBus::Instance().Initialize();
    GameManager& game = GameManager::Instance();
    // Game data is loaded before anything below reads it, such as the device id that becomes the
    // analytics user id at the end.
    game.LoadLocalGameData();
    game.SaveGameData();
    // The splash screen speaks before the configuration has said which languages are offered.
    if (const auto language = PreferredLanguage()) Localization::Instance().SetLanguage(*language);
    SceneManager::Instance().Initialize();
    GeoLocationManager::Instance().Initialize();
    Log::Info("Game is initializing...");
    FacebookManager::Instance().Init();
    AudioManager::Instance().Initialize();
    AnalyticsHelper::Instance().SetUserId(game.DeviceID());
}

// GameInitializer calls this before it marks the configuration step done, so what starts here is
// in place before the user data step.
void AfterConfiguration() {
    const GameConfigModel& config = GameConfigs();
    // Comes first, ahead of the backend client and the managers that start below.
    ABTestManager::Instance().ApplyOverrides(config);
    InitBackendClient(config);
    RkNetworkManager::Instance().Init();
    Attribution::StartNamedClient();
    AdHelper::Instance().Initialize();
    // Analytics is initialized before the launch event and the test information are logged.
    AnalyticsHelper::Instance().Initialize();
    AnalyticsHelper::Instance().LogGameLaunch(GameManager::Instance().GameData().numStart);
    ABTestManager::Instance().LogInfo();
    CheckPushIds(config);
    IAPManager::Instance().Initialize();
}

void AfterStoreData() {
    DailyRewardManager::Instance().Init();
    ProfileHelper::Instance().UpgradeUserData();
    SongManager::Instance().Init();
}

}  // namespace Tovrenix::Melodrift::StartUpOrder
