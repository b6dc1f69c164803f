/*
 * Places active children one after another and sizes the container to match; inactive ones take no
 * room.
 */
#include "engine/widgets/Table.h"

#include <algorithm>

namespace Tovrenix {

void Table::Arrange() {
    float next = 0;
    for (const auto& child : Children()) {
        if (!child->IsActiveSelf()) continue;
        Place& cell = child->place;
        // Zeroed so that the position counts from the container's start and the size is the
        // child's whole length.
        Along(axis, cell.anchor) = Along(axis, cell.pivot) = Along(axis, cell.stretch) = 0;
        Along(axis, cell.position) = next;
        next += Along(axis, cell.size) + gap;
    }
    Along(axis, place.stretch) = 0;
    Along(axis, place.size) = std::max(0.f, next - gap);
}

void Grid::OnLayout() {
    const Vec2 cell{(Size().x - gap * (columns - 1)) / columns, rowHeight};
    int count = 0;
    for (const auto& child : Children()) {
        if (!child->IsActiveSelf()) continue;
        const int row = count / columns;
        child->place = Place::TopLeft(cell, {(cell.x + gap) * (count % columns), (cell.y + gap) * row});
        ++count;
    }
    // Rounds up: five children in two columns need three rows, which at a height of 40 and a gap
    // of 10 make 140.
    const int rows = (count + columns - 1) / columns;
    place.stretch.y = 0;
    place.size.y = std::max(0.f, rows * (rowHeight + gap) - gap);
}

}  // namespace Tovrenix
