#pragma once

#include <map>

#include "app/LaunchOptions.h"
#include "core/scenes/Scenes.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {

/// The real game in a sandbox. Prepare its files and settings, then `Launch` it.
class TestGame : public Sandbox {
public:
    /// Loads the boot scene and runs the first frame.
    void Launch();
    /// Quits in good order, and launches again on the same data folder.
    void Restart();

    /// The front popup, else the screen.
    std::string FrontScene();
    /// Runs frames until the scene is in front and takes touches; throws when it does not come.
    void WaitFor(Scenes scene, double seconds = 10);

    /// Deployment settings to override at each launch.
    std::map<std::string, std::string> settings;
    LaunchOptions options;
    /// Runs before each launch, in the new application: the place to provide stand-ins.
    std::function<void()> beforeLaunch;
};

}  // namespace Tovrenix::Melodrift
