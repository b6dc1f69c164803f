#pragma once

#include "engine/scene/Node.h"

namespace Tovrenix {

enum class Axis { Horizontal, Vertical };

/// The component of a vector that runs along an axis.
constexpr float& Along(Axis axis, Vec2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
constexpr float Along(Axis axis, const Vec2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// Lines its active children up along an axis, and takes their total length as its own. Across the
/// axis each child keeps its own place.
class Table : public Node {
public:
    explicit Table(Axis axis, float gap = 0) : axis(axis), gap(gap) {}

    /// Runs by itself in every frame; call it when you need the result sooner.
    void Arrange();

    Axis axis;
    float gap;

protected:
    void OnLayout() override { Arrange(); }
};

/// Puts its active children into cells of one height that share its width, row by row, and takes the
/// rows' height as its own.
class Grid : public Node {
public:
    Grid(int columns, float rowHeight, float gap = 0) : columns(columns), rowHeight(rowHeight), gap(gap) {}

    int columns;
    float rowHeight;
    float gap;

protected:
    void OnLayout() override;
};

}  // namespace Tovrenix
