#pragma once

namespace Tovrenix::Melodrift {

/// What happens when the player leaves the game and comes back.
void WirePause();

}  // namespace Tovrenix::Melodrift
