#pragma once

namespace Tovrenix::Melodrift {

/// A new level brings its songs at once: the player may quit before its popup shows them.
void WireProgress();

}  // namespace Tovrenix::Melodrift
