#pragma once

#include "core/scenes/SSSceneManager.h"
#include "core/scenes/SceneManager.h"

namespace Tovrenix::Melodrift {

/// The game's screen manager, whose first screen is the splash.
class MelodriftSceneManager : public SSSceneManager {
public:
    MelodriftSceneManager()
        : SSSceneManager(
              {.m_LoadingSceneName = GetName(Scenes::Loading), .m_HomeSceneName = GetName(Scenes::HomeUI)}) {}

protected:
    void OnFirstSceneLoad() override {
        SSSceneManager::OnFirstSceneLoad();
        SceneManager& router = SceneManager::Instance();
        if (router.CurrentScene != Scenes::SplashScreen) router.OnProgressChangeScene(Scenes::SplashScreen);
    }
};

}  // namespace Tovrenix::Melodrift
