#pragma once

namespace Tovrenix {

inline constexpr float Pi = 3.14159265358979f;

constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// A point or an extent. x grows to the right and y downwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const;
    /// The unit vector at an angle measured clockwise from the right, in radians.
    static Vec2 FromAngle(float radians);
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

/// An extent in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
    constexpr Vec2 ToVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

struct Rect {
    Vec2 origin;
    Vec2 size;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, size}; }
    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 End() const { return origin + size; }
    constexpr Vec2 Centre() const { return origin + size / 2; }
    constexpr Rect Grown(float by) const { return {origin - Vec2{by, by}, size + Vec2{by, by} * 2}; }
    constexpr bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= origin.x && point.y >= origin.y && point.x < End().x && point.y < End().y;
    }
    Rect Intersection(const Rect& other) const;
};

/// An affine map from one node's space into another's.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 translation;

    constexpr Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + translation; }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                Apply(inner.translation)};
    }
    /// A collapsed transform maps every point far outside any box.
    Vec2 ApplyInverse(Vec2 point) const;
    /// The upright box around a transformed one.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace Tovrenix
