/*
 * Starts the program from its command line, runs the game in a desktop window and turns failures
 * into an exit code. main parses the arguments and passes the launch options to Play, which builds
 * the host and the application, applies the settings, connects device services and then loads the
 * boot scene. Host.Run holds control until the game ends. Errors below main travel as exceptions
 * and are reported in one place.
 */
#include <csignal>
#include <stdexcept>

#include <fmt/core.h>

#include "app/BootScene.h"
#include "app/EarlyExit.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/desktop/DesktopHost.h"
#include "engine/desktop/LeakSuppressions.h"
#include "engine/desktop/SoundDevice.h"
#include "engine/draw/Image.h"
#include "platform/AppInfo.h"
#include "platform/DataFolder.h"
#include "platform/DeploymentSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/UrlOpener.h"

using namespace Tovrenix;
using namespace Tovrenix::Melodrift;

namespace {

/// Beside the program in a build folder, else where the package installs them.
std::string FindResources() {
    const std::string beside = Files::ProgramFolder() + "/resources";
    return Files::Exists(beside) ? beside : Files::ProgramFolder() + "/../share/melodrift";
}

// An empty path means that no override was asked for. Otherwise an unreadable file and a text that
// Override rejects both end up as a fault string, and both stop the launch.
void LoadSettings(const std::string& path) {
    DeploymentSettings& settings = DeploymentSettings::Instance();
    if (path.empty()) return;
    const auto text = Files::Read(path);
    if (const auto fault = text ? settings.Override(*text) : "it cannot be read")
        throw std::runtime_error(fmt::format("cannot use the settings file {}: {}", path, *fault));
}

void Play(const LaunchOptions& options) {
    // Locals are destroyed in reverse order, so the application goes before the host it refers to,
    // and the data folder goes last.
    const DataFolder dataFolder(options.dataDir);
    DesktopHost host(std::string(AppInfo::Name), options.size);
    Application app(host, dataFolder.Path(), FindResources());
    LoadSettings(options.settingsFile);
    // Has to follow the host, because the texture limit and graphics details come from its window.
    DeviceInfo::Instance() =
        DeviceInfo::OfThisMachine(host.GetWindow().MaxTextureSize(), host.GetWindow().Graphics());
    if (const auto icon = Image::Decode(app.LoadResource("icon.png").value_or("")))
        host.GetWindow().SetIcon(*icon);
    app.services.Provide<UrlOpener>(std::make_shared<SystemUrlOpener>());
    Audio::Instance().Connect(std::make_unique<SoundDevice>(app.clock));
    LoadBootScene(options);
    host.Run(app);
    // A complaint left during the run is rethrown here, so that main prints it and does not return
    // 0.
    if (const auto& complaint = EarlyExit::Instance().Complaint()) throw std::runtime_error(*complaint);
}

}  // namespace

int main(int argc, char** argv) {
    // A peer that hangs up, or a full disk quota, must be a failed write and not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        const auto parsed = ParseCommandLine(argc, argv);
        // The parser yields either an exit code, which ends the program at once, or the options
        // for a game.
        if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
        Play(std::get<LaunchOptions>(parsed));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "melodrift: %s\n", error.what());
        return UsageExitCode;
    }
}
