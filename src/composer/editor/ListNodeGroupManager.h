#pragma once

#include "composer/editor/NodeGroupManager.h"
#include "engine/widgets/RecycledList.h"

namespace Tovrenix::Melodrift {

/// The grid: the song's rows, scrolled so that the one before the cursor lies in the middle.
class ListNodeGroupManager : public RecycledList<NodeGroupManager> {
public:
    explicit ListNodeGroupManager(ComposerManager& screen);

    /// After rows have come or gone: keeps the cursor within them, redraws, and scrolls to it.
    void SetAndRefreshAllRows();
    void RefreshAllRows();
    /// Scrolls to the cursor.
    void RefreshAllRowForSrolling();

    void Draw(DrawList& list, Vec2 size) const override;
    void OnDrag(const Touch& touch) override;
    bool OnWheel(float steps) override;

protected:
    void OnUpdate() override;

private:
    void FitToBox();
    void UpdateCurRowIdx();
    void DrawColumns(DrawList& list, Vec2 size) const;
    void DrawCursor(DrawList& list, Vec2 size) const;
    /// In the list's own box.
    float TopOfRow(int row) const;

    ComposerManager& screen;
    /// The player is moving the list, so the cursor follows the list rather than the list the cursor.
    bool movedByHand = false;
};

}  // namespace Tovrenix::Melodrift
