#pragma once

#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace Tovrenix::Melodrift {

/// An X server of its own, for running the real program in a real window.
class VirtualDesktop {
public:
    VirtualDesktop();

    /// For a `ChildProcess` that is to open its window here.
    std::vector<std::string> Environment() const {
        return {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
    }
    /// Runs xdotool with blank-separated arguments and answers with what it printed.
    std::string Xdotool(const std::string& arguments) const;

private:
    ChildProcess server;
    std::string display;
};

}  // namespace Tovrenix::Melodrift
