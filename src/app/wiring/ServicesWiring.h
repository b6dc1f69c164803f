#pragma once

#include "app/LaunchOptions.h"

namespace Tovrenix::Melodrift {

/// Installs the stand-ins for the ad network and the store where none is provided, and starts the
/// notification schedule.
void WireServices(const LaunchOptions& options);

}  // namespace Tovrenix::Melodrift
