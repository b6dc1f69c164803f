#pragma once

#include "engine/text/Label.h"

namespace Tovrenix::Melodrift {

/// Writes the time that the free song has left: in green, and in red for the last ten minutes.
void ShowFreeSongTime(Label& label, int seconds);

}  // namespace Tovrenix::Melodrift
