#pragma once

#include <map>

#include "support/ChildProcess.h"

namespace Tovrenix::Melodrift {

/// Services of localserver/, on ports and in a state folder of their own, until this object ends.
class LocalServer {
public:
    /// Starts the named services, or all of them, and waits until they are ready.
    explicit LocalServer(const std::vector<std::string>& only = {});

    /// What points a game at them: `game.settings = server.settings`.
    std::map<std::string, std::string> settings;
    TempFolder state;
    ChildProcess process;
};

}  // namespace Tovrenix::Melodrift
