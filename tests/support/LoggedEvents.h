#pragma once

#include <string>
#include <vector>

#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {

/// What a sink has been sent, oldest first and over all runs, each as "name key=value key=value".
/// The sinks: "facebook", "engine", "app" (with "@property Level=3"), "attribution-named" and
/// "attribution-token".
std::vector<std::string> LoggedEvents(Sandbox& game, std::string_view sink = "engine");

/// How many of those events begin with this text: `CountEvents(game, "IAP Open reason=Menu Bar")`.
int CountEvents(Sandbox& game, std::string_view beginning, std::string_view sink = "engine");

}  // namespace Tovrenix::Melodrift
