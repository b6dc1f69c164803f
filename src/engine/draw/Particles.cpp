/*
 * Emits, moves and draws small pictures from the atlas. Each update runs Simulate, which pays out
 * the steady rate through Burst, ages and moves the particles, and removes those whose life is
 * over. Draw only reads them, working out fade and growth from the share of life that has passed.
 */
#include "engine/draw/Particles.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"

namespace Tovrenix {

Particles::Particles(const ParticleStyle& style)
    : style(style), art(Atlas::Instance().Get(style.art)), random(App().random.Next()) {
    particles.reserve(style.capacity);
}

void Particles::Burst(int count, Vec2 at) {
    const auto pick = [this](ParticleStyle::Range range) { return random.Between(range.low, range.high); };
    // The space reserved in the constructor is the limit. Once it is full, further particles are
    // dropped, so the vector never reallocates.
    for (; count > 0 && particles.size() < particles.capacity(); --count) {
        const Vec2 heading = Vec2::FromAngle((pick(style.heading) - 0.25f) * 2 * Pi);
        const float spin = pick(style.spin) * 2 * Pi;
        particles.push_back({.position = at,
                             .velocity = heading * pick(style.speed),
                             .age = 0,
                             .life = pick(style.life),
                             .size = pick(style.size),
                             .angle = spin == 0 ? 0 : random.Between(0, 2 * Pi),
                             .spin = spin,
                             .color = Lerp(style.colorA, style.colorB, random.Between(0, 1))});
    }
}

void Particles::OnStart() {
    constexpr float Step = 0.25f;
    if (style.rate <= 0) return;
    // Runs one longest life in coarse steps: a life of 1 second takes four.
    for (int step = 0; step * Step < style.life.high; ++step) Simulate(Step);
}

void Particles::OnUpdate() {
    Simulate(App().clock.DeltaTime());
}

void Particles::Simulate(float seconds) {
    // The fraction left over carries to the next frame. At 10 a second and 0.016 seconds a frame,
    // the seventh frame reaches 1.12, emits one and keeps 0.12.
    for (owed += style.rate * seconds; owed >= 1; --owed)
        Burst(1, Size() * Vec2{random.Between(0, 1), random.Between(0, 1)});
    for (Particle& particle : particles) {
        particle.age += seconds;
        // Dividing, rather than subtracting a share, keeps strong drag or a long frame from
        // reversing the motion.
        particle.velocity = (particle.velocity + style.gravity * seconds) / (1 + style.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Draw(DrawList& list, Vec2) const {
    if (!art.image) return;
    const DrawList::State outer = list.state;
    list.state.additive = style.additive;
    for (const Particle& particle : particles) {
        const float t = particle.age / particle.life;
        // The weakest of the limits wins: with a fade-out of 0.5, a particle at 0.75 of its life
        // is half opaque.
        const float opacity = std::min({1.f, style.fadeIn > 0 ? t / style.fadeIn : 1,  //
                                        style.fadeOut > 0 ? (1 - t) / style.fadeOut : 1});
        const Vec2 right = Vec2::FromAngle(particle.angle);
        // Built from the saved transform each time, so particles do not inherit each other's
        // position or turn.
        list.state.transform = outer.transform * Transform{right, {-right.y, right.x}, particle.position};
        const Vec2 size = art.Size() * (particle.size * Lerp(1, style.growth, t) / art.Size().x);
        list.Picture(art, Rect::Around({}, size), particle.color.WithAlpha(particle.color.a * opacity));
    }
    list.state = outer;
}

}  // namespace Tovrenix
