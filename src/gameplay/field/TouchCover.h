#pragma once

#include "engine/base/Geometry.h"

namespace Tovrenix::Melodrift {

/// A finger as the note field sees it.
struct TouchCover {
    int fingerId = 0;
    /// In canvas units.
    Vec2 position;
};

}  // namespace Tovrenix::Melodrift
