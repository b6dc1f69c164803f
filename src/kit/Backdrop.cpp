/*
 * Paints a slanted gradient of three colours as two quads, and builds the menu backdrop from it by
 * adding slow lights.
 */
#include "kit/Backdrop.h"

#include "engine/draw/DrawList.h"
#include "engine/draw/Particles.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

// At 1.4 a second and at most 14 seconds of life, about 20 lights are alive at once, which the
// capacity of 24 can hold.
constexpr ParticleStyle Lights{.art = "glow",
                               .capacity = 24,
                               .rate = 1.4f,
                               .life = {8, 14},
                               .size = {60, 340},
                               .speed = {10, 34},
                               .heading = {-0.1f, 0.1f},
                               .fadeIn = 0.35f,
                               .fadeOut = 0.35f,
                               .colorA = Theme::White.WithAlpha(0.1f),
                               .colorB = Theme::White.WithAlpha(0.26f)};

}  // namespace

void Sky::Draw(DrawList& list, Vec2 size) const {
    // The middle colour lies on a line that rises to the right; the far corners are a little short of it.
    constexpr float Slant = 0.09f;
    const int first = list.BeginShape();
    list.AddVertex({0, 0}, colors[0]);
    // Lines of equal colour run parallel to the middle line. Along the left edge the first blend
    // spans 0.59 of the height, and this corner lies level with 0.18 of it, so it is about 31% of
    // the way to the middle colour.
    list.AddVertex({size.x, 0}, Lerp(colors[0], colors[1], 2 * Slant / (0.5f + Slant)));
    list.AddVertex({size.x, size.y * (0.5f - Slant)}, colors[1]);
    list.AddVertex({0, size.y * (0.5f + Slant)}, colors[1]);
    list.AddVertex({0, size.y}, Lerp(colors[2], colors[1], 2 * Slant / (0.5f + Slant)));
    list.AddVertex(size, colors[2]);
    // Both quads use the two middle vertices, so no seam can open between them.
    list.AddQuad(first, first + 1, first + 2, first + 3);
    list.AddQuad(first + 3, first + 2, first + 5, first + 4);
}

Backdrop::Backdrop() : Sky(std::to_array(Theme::Dusk)) {
    Add<Particles>(Place::Fill(), Lights);
}

}  // namespace Tovrenix::Melodrift
