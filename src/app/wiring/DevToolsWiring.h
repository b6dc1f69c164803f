#pragma once

#include "app/LaunchOptions.h"

namespace Tovrenix::Melodrift {

/// Puts the developer tools into the scene, all closed, or else the protocol harness. Throws when the
/// remote console is asked for and cannot listen.
void WireDevTools(const LaunchOptions& options);

}  // namespace Tovrenix::Melodrift
