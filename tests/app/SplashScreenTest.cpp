#include <gtest/gtest.h>

#include "app/splash/SplashScreenController.h"
#include "core/scenes/SceneManager.h"
#include "support/TestGame.h"

namespace Tovrenix::Melodrift {
namespace {

TEST(SplashScreen, IsTheFirstScreenAndOffersARetry) {
    TestGame game;
    game.Launch();
    game.WaitFor(Scenes::SplashScreen);
    game.Wait(1);
    game.Shoot("SplashScreen");

    auto& splash = game.Find<SplashScreenController>();
    splash.ShowMessage("The song list could not be loaded. Check your connection and try again.");
    splash.ShowRetryButton();
    game.Wait(1);
    game.Shoot("SplashScreen-retry");

    SceneManager::Instance().SetLoadingVisible(true);
    game.Step();
    game.Shoot("Loading");
    EXPECT_FALSE(game.CanPress("retry"));
    SceneManager::Instance().SetLoadingVisible(false);
    game.Press("retry");
    EXPECT_FALSE(game.IsShown("retry"));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
