#pragma once

namespace Tovrenix::Melodrift {

/// What the player is told about the saved profile, and the end of a game whose profile cannot be read.
void WireSaves();

}  // namespace Tovrenix::Melodrift
