#pragma once

#include <map>

#include "app/LaunchOptions.h"
#include "core/scenes/Scenes.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {

struct GameConfigModel;

/// The real game in a sandbox. Prepare its files and settings, then `Launch` it.
class TestGame : public Sandbox {
public:
    /// Loads the boot scene and runs the first frame.
    void Launch();
    /// Launches as a player who has finished onboarding, and runs until the home screen has opened. Popups
    /// that greet the player may be in front of it.
    void LaunchToHome();
    /// Runs all of start-up, but stays on the splash screen: a quiet stage on which to open one scene.
    void LaunchAndStayOnSplash();
    /// Marks onboarding as finished. Call it before the launch.
    void SkipOnBoarding();
    /// Quits in good order, and launches again on the same data folder.
    void Restart();

    /// The front popup, else the screen.
    std::string FrontScene();
    /// Runs frames until the scene is in front and takes touches; throws when it does not come.
    void WaitFor(Scenes scene, double seconds = 10);
    /// Runs a frame. While a real server is being asked, goes on at about the pace of the real clock until
    /// it answers or `done` holds, so that a busy machine cannot make the answer time out on the racing
    /// game clock. False when nothing came within a real minute.
    bool StepAndLetTheServerAnswer(const Condition& done = [] { return false; });

    /// Deployment settings to override at each launch.
    std::map<std::string, std::string> settings;
    /// Changes the configuration at each launch, as if a newer one had been downloaded on an earlier run.
    std::function<void(GameConfigModel&)> configure;
    LaunchOptions options;
    /// Runs before each launch, in the new application: the place to provide stand-ins.
    std::function<void()> beforeLaunch;

private:
    void RunStartUpUntil(const Condition& done);
};

}  // namespace Tovrenix::Melodrift
