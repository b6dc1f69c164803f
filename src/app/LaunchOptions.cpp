/*
 * Turns the command line into launch options, or into an exit code once something has been
 * printed. Checks on single flags throw the parser's own exceptions, so that bad values and
 * unknown flags end in the same handler.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "platform/AppInfo.h"
#include "platform/DataFolder.h"

namespace Tovrenix::Melodrift {
namespace {

PixelSize ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // A wrong number of sides or text that is not a number becomes 0, which the range check
        // then rejects. "1280x720" passes, while "800x600x2" has three parts and fails.
        const int pixels = sides.size() == 2 ? Strings::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < 160 || pixels > 8192)
            throw CLI::ValidationError("--size", "expected WxH, each from 160 to 8192");
        return pixels;
    };
    return {side(0), side(1)};
}

}  // namespace

std::variant<LaunchOptions, int> ParseCommandLine(int argc, const char* const* argv) {
    // The default folder is set before the options are declared, because capture_default_str
    // copies the value of that moment into the help.
    LaunchOptions options{.dataDir = DataFolder::DefaultPath()};
    CLI::App cli("Melodrift, a piano rhythm game.", "melodrift");
    cli.set_version_flag("--version", fmt::format("{} {}", AppInfo::Name, AppInfo::Version()));
    cli.add_option("--data-dir", options.dataDir, "Where the profile and caches are kept")
        ->type_name("DIR")
        ->capture_default_str();
    cli.add_option("--settings", options.settingsFile, "Deployment settings that override the built-in ones")
        ->type_name("FILE");
    cli.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window's size")
        ->type_name("WxH");
    cli.add_option("--open-notification", options.openNotification,
                   "Start as if this notification was tapped")
        ->type_name("ID");
    cli.add_option("--remote-console", options.remoteConsolePort, "Take test commands on this loopback port")
        ->type_name("PORT")
        ->check(CLI::Range(0, 65535).description(""));
    cli.add_flag("--protocol-harness", options.protocolHarness, "Start the protocol harness, not the game");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return cli.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "melodrift: {} (see --help)\n", error.what());
        return UsageExitCode;
    }
    return options;
}

}  // namespace Tovrenix::Melodrift
