#pragma once

namespace Tovrenix::Melodrift {

/// Lets analytics read where in a battle the player is.
void WireOnline();

}  // namespace Tovrenix::Melodrift
