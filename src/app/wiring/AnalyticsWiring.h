#pragma once

namespace Tovrenix::Melodrift {

/// Starts the usage counters and the logger, and lets analytics hear and read the folders around it.
void WireAnalytics();

}  // namespace Tovrenix::Melodrift
