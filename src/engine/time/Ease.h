#pragma once

namespace Tovrenix {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutElastic };

/// Maps progress from 0 to 1, clamped, along a curve. The back and elastic curves overshoot.
float Eased(Ease ease, float t);

}  // namespace Tovrenix
