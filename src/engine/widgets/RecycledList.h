#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace Tovrenix {

/// The part of `RecycledList` that does not depend on the type of row.
class RecycledListBase : public ScrollView {
public:
    int Count() const { return count; }
    /// Fills every shown row anew, and keeps the offset within the new length.
    void SetCount(int rows);
    /// From the top of one row to the top of the next.
    float Pitch() const { return rowHeight + gap; }
    void ScrollToRow(int index, float seconds = 0) { ScrollTo(index * Pitch(), seconds); }

    /// Rows to keep filled beyond each edge, for rows that draw outside their box.
    int spareRows = 0;

protected:
    struct Slot {
        Node* row;
        /// -1 while the row is spare.
        int index;
    };

    RecycledListBase(std::string controlName, float rowHeight, float gap);
    virtual Node& MakeRow(const Place& where) = 0;
    virtual void FillRow(Node& row, int index) = 0;
    float ContentLength() const override { return count * Pitch(); }
    void OnUpdate() override;
    void OnLayout() override;

    std::vector<Slot> slots;

private:
    void Recycle();

    float rowHeight;
    float gap;
    int count = 0;
};

/// A vertical list of any length that builds only as many rows as fit its box and reuses them.
template <class Row>
class RecycledList : public RecycledListBase {
public:
    RecycledList(std::string controlName, float rowHeight, float gap = 0)
        : RecycledListBase(std::move(controlName), rowHeight, gap) {}

    void ForEachShownRow(const std::function<void(Row&, int index)>& visit) const {
        for (const Slot& slot : slots)
            if (slot.index >= 0) visit(static_cast<Row&>(*slot.row), slot.index);
    }

    /// Once for each row object: the place to connect its buttons.
    Signal<Row&> onRowCreated;
    /// Whenever a row object takes another index.
    Signal<Row&, int> onRowShown;

protected:
    Node& MakeRow(const Place& where) override {
        Row& row = Content().template Add<Row>(where);
        onRowCreated.Emit(row);
        return row;
    }
    void FillRow(Node& row, int index) override { onRowShown.Emit(static_cast<Row&>(row), index); }
};

}  // namespace Tovrenix
