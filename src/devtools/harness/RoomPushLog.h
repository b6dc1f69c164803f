#pragma once

#include "engine/base/Owner.h"

namespace Tovrenix::Melodrift {

/// Until the owner ends, writes each room push on the bus to the log as a warning: a label, then its JSON.
void LogRoomPushes(const Owner& owner);

}  // namespace Tovrenix::Melodrift
