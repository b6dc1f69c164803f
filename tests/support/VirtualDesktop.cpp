/*
 * Starts an Xvfb server on a display number that the server picks itself, and runs xdotool against
 * that display.
 */
#include "support/VirtualDesktop.h"

#include <stdexcept>

#include "engine/base/Strings.h"

namespace Tovrenix::Melodrift {

VirtualDesktop::VirtualDesktop()
    : server(
          {"sh", "-c", "exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 1280x1024x24 2>/dev/null"}) {
    // With -displayfd 1 the server prints its number and a newline once it is ready, so "99"
    // becomes the display ":99".
    if (!server.WaitForOutput("\n")) throw std::runtime_error("Xvfb did not start");
    display = ":" + std::string(Strings::Trim(server.Output()));
}

std::string VirtualDesktop::Xdotool(const std::string& arguments) const {
    ChildProcess tool(Strings::Split("xdotool " + arguments, ' '), Environment());
    if (tool.Wait() != 0) throw std::runtime_error("xdotool " + arguments + ": " + tool.Output());
    return std::string(Strings::Trim(tool.Output()));
}

}  // namespace Tovrenix::Melodrift
