#pragma once

#include "core/scenes/SSSceneManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/draw/Display.h"

namespace Tovrenix::Melodrift {

/// The game's screen manager, whose first screen is the splash.
class MelodriftSceneManager : public SSSceneManager {
public:
    MelodriftSceneManager()
        : SSSceneManager(
              {.m_LoadingSceneName = GetName(Scenes::Loading), .m_HomeSceneName = GetName(Scenes::HomeUI)}) {}

protected:
    // The composer alone lies on its side, and its back button is not the only way out of it.
    void OnCreate() override {
        onScreenStartChange.Connect(*this, [](const std::string& sceneName) {
            const bool turned = sceneName == GetName(Scenes::Composer);
            App().display.SetOrientation(turned ? Orientation::Landscape : Orientation::Portrait);
        });
        SSSceneManager::OnCreate();
    }

    void OnFirstSceneLoad() override {
        SSSceneManager::OnFirstSceneLoad();
        SceneManager& router = SceneManager::Instance();
        if (router.CurrentScene != Scenes::SplashScreen) router.OnProgressChangeScene(Scenes::SplashScreen);
    }
};

}  // namespace Tovrenix::Melodrift
