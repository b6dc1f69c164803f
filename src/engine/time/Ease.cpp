/*
 * Turns progress into eased progress with one closed formula per curve. Input at or beyond either
 * end returns first, so a finished motion lands exactly on 0 or 1.
 */
#include "engine/time/Ease.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace Tovrenix {

float Eased(Ease ease, float t) {
    constexpr float Overshoot = 1.70158f;
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        // The two halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
        case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Ease::OutBack: return 1 - Eased(Ease::InBack, rest);
        case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * Pi / 3);
    }
    return t;
}

}  // namespace Tovrenix
