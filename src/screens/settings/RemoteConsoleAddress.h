#pragma once

#include <string>

#include "core/Singleton.h"

namespace Tovrenix::Melodrift {

/// Where testers reach the remote console; the settings show it. Empty while that console is off.
struct RemoteConsoleAddress : Singleton<RemoteConsoleAddress> {
    std::string text;
};

}  // namespace Tovrenix::Melodrift
