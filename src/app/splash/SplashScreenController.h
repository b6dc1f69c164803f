#pragma once

#include "app/splash/SplashScreenLayout.h"
#include "app/startup/GameInitializer.h"
#include "core/scenes/SSController.h"

namespace Tovrenix::Melodrift {

/// The first screen. It shows that the game is loading, or what went wrong and a way to try again.
class SplashScreenController : public SSController {
public:
    SplashScreenController();

    void OnEnableFS() override;

    void Initialize();
    void ShowLoading();
    void ShowMessage(Text message);
    void HideMessage();
    void ShowRetryButton();
    void HideRetryButton();

private:
    void OnRetry();
    void EnterGame();
    void StartGame();

    SplashScreenLayout ui = SplashScreenLayout::Build(*this);
    GameInitializer& gameInit = Add<GameInitializer>({});
};

}  // namespace Tovrenix::Melodrift
