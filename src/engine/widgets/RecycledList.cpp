/*
 * Shows a long list through a small pool of row nodes. Each pass works out which indices are in
 * view, frees the slots outside that range, and gives the missing indices to free slots, making a
 * row only when none is free.
 */
#include "engine/widgets/RecycledList.h"

#include <algorithm>
#include <cmath>

namespace Tovrenix {

RecycledListBase::RecycledListBase(std::string controlName, float rowHeight, float gap)
    : ScrollView(std::move(controlName), Axis::Vertical), rowHeight(rowHeight), gap(gap) {}

void RecycledListBase::SetCount(int rows) {
    count = std::max(rows, 0);
    if (Offset() > MaxOffset()) ScrollTo(MaxOffset());
    // Forgets every index so that Recycle refills rows still in view, whose data may have changed.
    for (Slot& slot : slots) slot.index = -1;
    Recycle();
}

// Rows filled here are laid out in this same frame; the second look catches tweens and late changes.
void RecycledListBase::OnUpdate() {
    ScrollView::OnUpdate();
    Recycle();
}

void RecycledListBase::OnLayout() {
    ScrollView::OnLayout();
    Recycle();
}

void RecycledListBase::Recycle() {
    // With a pitch of 100, an offset of 250, a height of 600 and no spare rows, this gives rows 2
    // up to but not including 9.
    const int first = std::max(0, static_cast<int>(std::floor(Offset() / Pitch())) - spareRows);
    const int end = std::min(count, static_cast<int>(std::ceil((Offset() + Size().y) / Pitch())) + spareRows);
    for (Slot& slot : slots)
        if (slot.index < first || slot.index >= end) slot.index = -1;

    for (int index = first; index < end; ++index) {
        if (std::ranges::count(slots, index, &Slot::index) > 0) continue;
        auto slot = std::ranges::find(slots, -1, &Slot::index);
        if (slot == slots.end()) slot = slots.insert(slot, {&MakeRow(Place::TopBand(rowHeight)), -1});
        slot->index = index;
        Node& row = *slot->row;
        row.place.position.y = index * Pitch();
        row.SetActive(true);
        FillRow(row, index);
    }
    for (const Slot& slot : slots)
        if (slot.index < 0) slot.row->SetActive(false);
}

}  // namespace Tovrenix
