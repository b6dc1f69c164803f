/*
 * Runs start-up as a set of steps, each with a progress entry in one shared array. RunSteps takes
 * versions, configuration and user data strictly in turn, then launches the remaining four without
 * waiting between them. Each step ends through Finish or, where its download can report an error,
 * through Fail, which makes it eligible for a retry. A separate routine watches the array and
 * emits onReady once every entry is done and audio is initialized.
 */
#include "app/startup/GameInitializer.h"

#include <algorithm>

#include "analytics/AnalyticsHelper.h"
#include "analytics/Attribution.h"
#include "app/startup/LanguageChoice.h"
#include "app/startup/StartUpOrder.h"
#include "core/audio/AudioManager.h"
#include "core/data/loading/GameDataLoader.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "gameplay/MidiPlayer.h"
#include "profile/LivesManager.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"
#include "services/cloud/CloudSync.h"
#include "services/geo/GeoLocationManager.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr Wait ShortPause = Seconds(0.01);
constexpr Wait Pause = Seconds(0.05);
constexpr Wait StepPoll = Seconds(0.03);
constexpr Wait GeoIpPoll = Seconds(0.1);
/// Real seconds
constexpr double GeoIpPatience = 2;

}  // namespace

// BeforeData must come first, as it starts the managers that the steps rely on. GameStarted has no
// routine, so it is marked done by hand; otherwise the count in EnterGameWhenReady would stop at 7
// of 8. That watcher is started here and not on a retry, so retries do not add a second onReady.
void GameInitializer::StartInitData() {
    StartUpOrder::BeforeData();
    Finish(GameStarted);
    Log::Info("Initializing game...");
    sequence = RunTiming(RunSteps());
    RunTiming(EnterGameWhenReady());
    Attribution::StartTokenClient();
}

void GameInitializer::RetryLastInitialization() {
    // A sequence held up at a failed step would otherwise go on polling beside the new one. If
    // UserData failed, the new run passes versions and configuration at once, since they are done,
    // and starts UserData again.
    sequence.Stop();
    sequence = RunTiming(RunSteps());
}

Routine GameInitializer::RunSteps() {
    co_await AwaitStep(GameVersions, &GameInitializer::InitGameVersions, "InitConfigVersions");
    co_await AwaitStep(GameConfigs, &GameInitializer::InitGameConfigs, "InitGameConfigs");
    co_await AwaitStep(UserData, &GameInitializer::InitUserData, "InitUserData");
    AnalyticsHelper::Instance().LogGameInit("IniStoreData");
    StartStep(GameStoreData, &GameInitializer::InitStoreData);
    StartStep(AchievementData, &GameInitializer::InitAchievementData);
    StartStep(GameLocalization, &GameInitializer::InitLocalization);
    StartStep(GameStates, &GameInitializer::PrepareGameState);
}

// A failed step goes back to Waiting, which is not Done, so this loop keeps waiting until a retry
// replaces the sequence. The stage is logged on each pass, even for a step that is already done.
Routine GameInitializer::AwaitStep(InitializeState state, Step step, const char* stage) {
    AnalyticsHelper::Instance().LogGameInit(stage);
    StartStep(state, step);
    while (steps[state] != Progress::Done) co_await StepPoll;
}

void GameInitializer::StartStep(InitializeState state, Step step) {
    // Done and Running steps are left alone, which lets RunSteps be repeated from the top without
    // a second download.
    if (steps[state] != Progress::Waiting) return;
    // Set before the routine runs, so that a step which finishes immediately does not have its
    // Done overwritten.
    steps[state] = Progress::Running;
    RunTiming((this->*step)());
}

void GameInitializer::Fail(InitializeState state, const std::string& messageKey) {
    // The state is reset before the signal, so a handler that retries at once finds the step ready
    // to start.
    steps[state] = Progress::Waiting;
    onFailure.Emit(Text::Key(messageKey));
}

Routine GameInitializer::EnterGameWhenReady() {
    while (std::ranges::count(steps, Progress::Done) < COUNT) co_await Pause;
    co_await Pause;
    // Waits until here because it needs both the user data and the achievement table, which arrive
    // in different steps.
    ProfileHelper::Instance().RestoreAchievements();
    while (!AudioManager::Instance().Initialized()) co_await Pause;
    onReady.Emit();
}

Routine GameInitializer::InitGameVersions() {
    co_await ShortPause;
    GameDataLoader::Instance().LoadLocalGameVersions();
    GameDataLoader::Instance().RefreshGameVersionsData(
        Guard([this] { Finish(GameVersions); }), Guard([this](const std::string& error) {
            Log::Error("Error downloading game version data: {}", error);
            Fail(GameVersions, "er_download_version_failed");
        }));
}

Routine GameInitializer::InitGameConfigs() {
    GameDataLoader::Instance().LoadGameConfigDataFromLocal();
    co_await ShortPause;
    Log::Info("Initializing game config...");
    GameDataLoader::Instance().RefreshGameConfigData(Guard([this] {
        // Runs before the step is marked done, so the backend client is configured before
        // InitUserData begins.
        StartUpOrder::AfterConfiguration();
        Finish(GameConfigs);
    }));
}

Routine GameInitializer::InitUserData() {
    ProfileHelper::Instance().Initialize();
    co_await Pause;
    Log::Info("Initializing user data...");
    CloudSync::Instance().SignInAgainForNewBackend();
    ProfileHelper::Instance().InitializeUserData(
        Guard([this](bool success) { OnUserDataInitialized(success); }));
}

// Lives are initialized before the step is marked done, since that mark releases the last four
// steps.
void GameInitializer::OnUserDataInitialized(bool success) {
    if (!success) {
        Log::Error("Error loading user data");
        return Fail(UserData, "er_download_userdata_failed");
    }
    LivesManager::Instance().Initialize();
    Finish(UserData);
    // Not a step: start-up goes on with the built-in table, and a retry does not repeat this.
    GameDataLoader::Instance().RefreshLevelConfig(
        [] {}, Guard([this](const std::string&) { onFailure.Emit("Error downloading config level"); }));
}

Routine GameInitializer::InitStoreData() {
    // Location is only waited for up to 2 seconds of real time, checked every 0.1 seconds, or
    // about 20 times. After that the store data is requested without it.
    const double deadline = App().clock.RealTime() + GeoIpPatience;
    while (!GeoLocationManager::Instance().IsLoaded() && App().clock.RealTime() < deadline)
        co_await GeoIpPoll;
    Log::Info("Initializing store data...");
    const auto loaded = [this] {
        Log::Info("Store data initialized...");
        // EnterGameWhenReady polls in its own routine, so it does not act on this mark inside the
        // call, and AfterStoreData still follows directly.
        Finish(GameStoreData);
        StartUpOrder::AfterStoreData();
    };
    const auto failed = [this](const std::string& error) {
        Log::Error("Error downloading store data {}", error);
        Fail(GameStoreData, "er_download_storedata_failed");
    };
    GameDataLoader::Instance().RefreshStoreData("SongData", Guard(loaded), Guard(failed));
}

Routine GameInitializer::InitAchievementData() {
    co_await Pause;
    Log::Info("Initializing Achievement data...");
    const auto loaded = [this](const std::string& propertyData, const std::string& achievementData) {
        // The table is loaded before the step counts as done, because RestoreAchievements follows
        // once all steps are.
        AchievementHelper::Instance().InitializeWithCSV(propertyData, achievementData);
        Finish(AchievementData);
    };
    const auto failed = [this](const std::string&) { Fail(AchievementData, "er_download_ach_failed"); };
    GameDataLoader::Instance().RefreshAchievementData(Guard(loaded), Guard(failed));
}

Routine GameInitializer::InitLocalization() {
    Log::Info("Initializing game localization...");
    co_await Pause;
    const auto loaded = [this](const std::string& localizationData) {
        // Empty data is not treated as a failure: the step still finishes, and the language chosen
        // in BeforeData stays selected.
        if (localizationData.empty()) {
            Log::Warning("Can't load localization CSV");
        } else {
            Localization::Instance().LoadCSV(localizationData);
            LoadLanguageConfig();
        }
        Finish(GameLocalization);
    };
    const auto failed = [this](const std::string& error) {
        Log::Error("Error downloading game localization data: {}", error);
        Fail(GameLocalization, "er_download_localization_failed");
    };
    GameDataLoader::Instance().RefreshLocalizationData(Guard(loaded), Guard(failed));
}

Routine GameInitializer::PrepareGameState() {
    MidiPlayer::Instance().LoadSong(App().LoadResource(MidiPlayer::backgroundMidiFile).value_or(""));
    Finish(GameStates);
    SceneManager::Instance().InitShowDoubleXP();
    // Makes this function a coroutine like the other steps, although it has nothing to wait for.
    co_return;
}

}  // namespace Tovrenix::Melodrift
