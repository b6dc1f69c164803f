#pragma once

#include "engine/base/Signal.h"

namespace Tovrenix {

/// For the little that must go on while no frame runs. Reach it with `App().services.Get<PausedWork>()`.
struct PausedWork {
    /// In the place of each frame during a pause, about twenty times a second.
    Signal<> onPoll;
};

}  // namespace Tovrenix
