#pragma once

#include <vector>

namespace Tovrenix::Melodrift {

/// Plays so many lone tiles in the real game, at a steady speed and 60 frames a second, and listens to
/// the mix. Answers, in rising order, the seconds from each sound's exact moment to its first sample.
std::vector<double> MeasureOnsetDelays(int tileCount);

}  // namespace Tovrenix::Melodrift
