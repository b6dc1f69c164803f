#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace Tovrenix {

struct Art;

/// Each particle draws its values from these ranges. Units are layout units, seconds and turns.
struct ParticleStyle {
    struct Range {
        float low = 0;
        float high = 0;
    };

    std::string_view art;
    int capacity = 32;
    /// Particles a second, born anywhere in the node's box. 0 for bursts only.
    float rate = 0;
    Range life{1, 1};
    Range size{20, 20};
    Range speed;
    /// Clockwise from straight up.
    Range heading{0, 1};
    Range spin;
    Vec2 gravity;
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 0;
    /// The size at the end of a life, over that at its start.
    float growth = 1;
    /// The shares of a life spent fading in and out.
    float fadeIn = 0;
    float fadeOut = 0.5f;
    /// Each particle takes a colour between these.
    Color colorA;
    Color colorB;
    bool additive = false;
};

/// Emits and draws particles, without allocating after it is built.
class Particles : public Node {
public:
    explicit Particles(const ParticleStyle& style);

    /// Emits at a point of the node, or else at its centre.
    void Burst(int count, Vec2 at);
    void Burst(int count) { Burst(count, Size() / 2); }
    void Clear() { particles.clear(); }
    std::size_t Count() const { return particles.size(); }

    void Draw(DrawList& list, Vec2 size) const override;

    ParticleStyle style;

protected:
    /// A steady emitter starts as if it had been running for a while.
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, angle, spin;
        Color color;
    };

    void Simulate(float seconds);

    const Art& art;
    /// Its own, so that decoration never disturbs the game's chance.
    Random random;
    std::vector<Particle> particles;
    float owed = 0;
};

}  // namespace Tovrenix
