#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace Tovrenix {

/// sRGB with straight alpha, each from 0 to 1. White by default, which leaves a picture untinted.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// One colour, or a straight gradient across a box.
struct Fill {
    Color from;
    Color to;
    /// How much of the change runs across and how much down; the two add up to 1.
    Vec2 direction{0, 1};

    constexpr Fill(Color solid = {}) : from(solid), to(solid) {}
    constexpr Fill(Color from, Color to, Vec2 direction = {0, 1})
        : from(from), to(to), direction(direction) {}

    /// The colour at a point given in fractions of the box.
    constexpr Color At(Vec2 point) const {
        return Lerp(from, to, Clamp01(point.x * direction.x + point.y * direction.y));
    }
};

}  // namespace Tovrenix
