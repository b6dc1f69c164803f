/*
 * Holds the geometry that needs the maths library or is too long for the header.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Tovrenix {

float Vec2::Length() const {
    return std::sqrt(x * x + y * y);
}

Vec2 Vec2::FromAngle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low{std::max(origin.x, other.origin.x), std::max(origin.y, other.origin.y)};
    const Vec2 high{std::min(End().x, other.End().x), std::min(End().y, other.End().y)};
    // Boxes that do not meet get a size of zero, never a negative one.
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Vec2 Transform::ApplyInverse(Vec2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-9f) return {-1e9f, -1e9f};
    const Vec2 moved = point - translation;
    // Solves the two axis equations by Cramer's rule, once the translation is undone.
    return Vec2{moved.x * yAxis.y - moved.y * yAxis.x, moved.y * xAxis.x - moved.x * xAxis.y} / determinant;
}

Rect Transform::Bounds(const Rect& rect) const {
    // Absolute values add up the reach of both sides: a 4 by 2 box turned by 90 degrees gives 2 by
    // 4.
    const Vec2 extent{std::abs(xAxis.x) * rect.size.x + std::abs(yAxis.x) * rect.size.y,
                      std::abs(xAxis.y) * rect.size.x + std::abs(yAxis.y) * rect.size.y};
    return Rect::Around(Apply(rect.Centre()), extent);
}

}  // namespace Tovrenix
