#pragma once

#include "engine/base/Geometry.h"

namespace Tovrenix {

/// Where a desktop window goes when the game turns on its side: its sides swapped, shrunk to fit the
/// usable area of its monitor where they must be, about the same centre, and moved wholly onto that
/// area. In the desktop's units.
Rect TurnedWindow(const Rect& window, const Rect& usable);

}  // namespace Tovrenix
