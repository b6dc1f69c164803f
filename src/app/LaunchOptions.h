#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/base/Geometry.h"

namespace Tovrenix::Melodrift {

/// What the command line asks for.
struct LaunchOptions {
    std::string dataDir;
    std::string settingsFile;
    std::optional<PixelSize> size;
    /// The notification whose tap launched the game.
    std::optional<int> openNotification;
    /// 0 lets the system pick.
    std::optional<int> remoteConsolePort;
    bool protocolHarness = false;
};

/// The exit code for a bad flag, folder or settings file, and for a saved profile that cannot be read.
inline constexpr int UsageExitCode = 2;

/// The options, or the code to exit with after the help, the version or a complaint has been printed.
std::variant<LaunchOptions, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace Tovrenix::Melodrift
