#pragma once

#include "engine/draw/Particles.h"

namespace Tovrenix::Melodrift {

/// Ripples and stars that follow a finger. Each fades and is gone by itself.
class TouchEffects : public Node {
public:
    TouchEffects();

    std::size_t RippleCount() const { return ripples.Count(); }

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    Particles& ripples;
    Particles& stars;
    /// Game time
    double readyAt = 0;
};

}  // namespace Tovrenix::Melodrift
