/*
 * Starts the real game inside the sandbox and brings it to a known scene. `Launch` puts settings
 * and saved data in place and loads the boot scene; the other launches then run frames until
 * start-up has come far enough. While a request is open they slow down to about real time, so that
 * a server can answer before the game's own clock runs far ahead.
 */
#include "support/TestGame.h"

#include "app/BootScene.h"
#include "app/splash/SplashScreenController.h"
#include "core/GameConsts.h"
#include "core/data/GameConfigModel.h"
#include "core/data/GameVersionModel.h"
#include "core/data/SavedCopies.h"
#include "core/scenes/SSSceneManager.h"
#include "platform/DeploymentSettings.h"
#include "platform/PlayerPrefs.h"
#include "platform/http/HttpClient.h"

namespace Tovrenix::Melodrift {
namespace {

void SaveConfiguration(const std::function<void(GameConfigModel&)>& configure) {
    GameVersionModel versions = BuiltinVersions;
    GameConfigModel config = GameConfigModel::BuiltIn();
    configure(config);
    // Raises the version in both models, so that the two saved files agree: if 7 is built in, both
    // say 8.
    config.configVersion = ++versions.config;
    SavedCopies::Save(versions, SavedCopies::GAME_VERSION_DATA_FILE);
    SavedCopies::Save(config, SavedCopies::GAME_CONFIG_FILE);
}

}  // namespace

void TestGame::Launch() {
    Use();
    if (const auto fault = DeploymentSettings::Instance().Override(ToJson(settings).Dump()))
        throw std::runtime_error(*fault);
    // Everything up to `beforeLaunch` must be in place before the boot scene loads, because
    // start-up may read it from its first frame.
    if (configure) SaveConfiguration(configure);
    Helpers::Callback(beforeLaunch);
    LoadBootScene(options);
    Step();
}

void TestGame::LaunchToHome() {
    SkipOnBoarding();
    Launch();
    RunStartUpUntil([] {
        const SSSceneManager& screens = *SSSceneManager::Instance();
        return screens.IsSceneActive(GetName(Scenes::HomeUI)) && !screens.IsBusy();
    });
}

void TestGame::LaunchAndStayOnSplash() {
    Launch();
    WaitFor(Scenes::SplashScreen);
    Signal<>& onReady = Find<GameInitializer>().onReady;
    // Without this connection the splash screen does not learn that the game is ready, and stays
    // in front.
    onReady.Disconnect(Find<SplashScreenController>());
    bool ready = false;
    const Owner waiting;
    // The lambda refers to a local variable, so the connection is tied to `waiting`, which ends
    // with this method too.
    onReady.Connect(waiting, [&ready] { ready = true; });
    RunStartUpUntil([&ready] { return ready; });
}

void TestGame::SkipOnBoarding() {
    Use();
    PlayerPrefs::Instance().SetInt(GameConsts::OnBoarding, 1);
    PlayerPrefs::Instance().Save();
}

void TestGame::RunStartUpUntil(const Condition& done) {
    // At most 1200 frames, 20 s of game time at the usual frame time, not counting those run while
    // waiting for a server.
    for (int frame = 0; frame < 1200 && !done(); ++frame)
        if (!StepAndLetTheServerAnswer(done)) break;
    if (!done()) throw std::runtime_error("start-up is stuck with " + FrontScene() + " in front");
}

bool TestGame::StepAndLetTheServerAnswer(const Condition& done) {
    Step();
    const auto isAnswered = [] { return HttpClient::Instance().IsIdle(); };
    // `done` ends the wait as well, since start-up may be far enough while a request is still
    // open. False means that neither happened in time.
    return isAnswered() || WaitForOutside([&] { return isAnswered() || done(); });
}

void TestGame::Restart() {
    // Lets the game close in order, where `NewApplication` alone would drop it as if killed.
    Use().Shutdown();
    NewApplication();
    Launch();
}

std::string TestGame::FrontScene() {
    Use();
    return SSSceneManager::Instance()->CurrentSceneName();
}

void TestGame::WaitFor(Scenes scene, double seconds) {
    // A scene can be in front while the manager is still busy, so both are asked.
    if (!WaitUntil([&] { return FrontScene() == GetName(scene) && !SSSceneManager::Instance()->IsBusy(); },
                   seconds))
        throw std::runtime_error("waited for " + GetName(scene) + ", but " + FrontScene() + " is in front");
}

}  // namespace Tovrenix::Melodrift
