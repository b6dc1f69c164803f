#include "support/TestGame.h"

#include <nlohmann/json.hpp>

#include "app/BootScene.h"
#include "core/scenes/SSSceneManager.h"
#include "platform/DeploymentSettings.h"

namespace Tovrenix::Melodrift {

void TestGame::Launch() {
    Use();
    if (const auto fault = DeploymentSettings::Instance().Override(nlohmann::json(settings).dump()))
        throw std::runtime_error(*fault);
    Helpers::Callback(beforeLaunch);
    LoadBootScene(options);
    Step();
}

void TestGame::Restart() {
    Use().Shutdown();
    NewApplication();
    Launch();
}

std::string TestGame::FrontScene() {
    Use();
    return SSSceneManager::Instance()->CurrentSceneName();
}

void TestGame::WaitFor(Scenes scene, double seconds) {
    if (!WaitUntil([&] { return FrontScene() == GetName(scene) && !SSSceneManager::Instance()->IsBusy(); },
                   seconds))
        throw std::runtime_error("waited for " + GetName(scene) + ", but " + FrontScene() + " is in front");
}

}  // namespace Tovrenix::Melodrift
