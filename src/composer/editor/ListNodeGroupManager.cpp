/*
 * Keeps the grid's scroll offset and the composer's cursor row in step, and draws the columns and
 * the cursor's mark. The link runs one way at a time. At first the list scrolls to the cursor;
 * once the player drags it or turns the wheel, each update sets the cursor from the offset
 * instead. When that motion ends, the list springs to the cursor's row and follows the cursor
 * again.
 */
#include "composer/editor/ListNodeGroupManager.h"

#include <cmath>

#include "composer/ComposerManager.h"
#include "engine/draw/DrawList.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float SpringSeconds = 0.14f;

}  // namespace

ListNodeGroupManager::ListNodeGroupManager(ComposerManager& composer)
    : RecycledList("grid", NodeGroupManager::unitNoteHeigh), screen(composer) {
    // Rows are built without arguments, so each gets its composer here; RefreshAllNotes reads the
    // song through that pointer.
    onRowCreated.Connect(*this, [this](NodeGroupManager& view) { view.Attach(screen); });
    onRowShown.Connect(*this, [](NodeGroupManager& view, int row) { view.RefreshAllNotes(row); });
}

void ListNodeGroupManager::SetAndRefreshAllRows() {
    const int rowCount = screen.song.listLineNotes.Count();
    // The cursor may equal the row count, which is the place after the last row. With 5 rows left,
    // a cursor of 7 goes back to 5.
    if (rowCount < screen.CurRowIdx()) screen.SetCurRowIdx(rowCount, false);
    SetCount(rowCount);
    RefreshAllRowForSrolling();
}

void ListNodeGroupManager::RefreshAllRows() {
    ForEachShownRow([](NodeGroupManager& view, int row) { view.RefreshAllNotes(row); });
}

void ListNodeGroupManager::RefreshAllRowForSrolling() {
    // Without this the next update would overwrite the cursor with the row at the old offset.
    movedByHand = false;
    ScrollToRow(screen.CurRowIdx(), SpringSeconds);
}

void ListNodeGroupManager::OnDrag(const Touch& touch) {
    movedByHand = true;
    RecycledList::OnDrag(touch);
}

bool ListNodeGroupManager::OnWheel(float steps) {
    movedByHand = true;
    return RecycledList::OnWheel(steps);
}

void ListNodeGroupManager::OnUpdate() {
    FitToBox();
    RecycledList::OnUpdate();
    if (!movedByHand) return;
    UpdateCurRowIdx();
    if (!IsMoving()) RefreshAllRowForSrolling();
}

// The offset is the cursor's row times the pitch, so the rows hang from just below the middle.
void ListNodeGroupManager::FitToBox() {
    const float height = Size().y;
    // With a height of 950 and a pitch of 95 the rows start at 522.5, and that room takes 5.5
    // rows, so spareRows is 6.
    Content().place.position.y = (height + Pitch()) / 2;
    endPadding = height;
    spareRows = static_cast<int>(std::ceil(Content().place.position.y / Pitch()));
}

void ListNodeGroupManager::UpdateCurRowIdx() {
    // Takes the nearest row: an offset of 250 at a pitch of 95 is 2.63 rows, so row 3. The upper
    // bound is Count() itself, not the last row.
    screen.SetCurRowIdx(std::clamp(static_cast<int>(std::lround(Offset() / Pitch())), 0, Count()), true);
}

float ListNodeGroupManager::TopOfRow(int row) const {
    // Must use the same start as FitToBox, or the cursor's mark would drift from the rows.
    return (Size().y + Pitch()) / 2 + row * Pitch() - Offset();
}

void ListNodeGroupManager::Draw(DrawList& list, Vec2 size) const {
    list.Clip({{}, size});
    DrawColumns(list, size);
    DrawCursor(list, size);
}

void ListNodeGroupManager::DrawColumns(DrawList& list, Vec2 size) const {
    const float width = (size.x - 2 * KeyColumns::Gutter) / KeyColumns::Count;
    // Runs one step past the last column, so that the right edge gets a line too.
    for (int column = 0; column <= KeyColumns::Count; ++column) {
        const float left = KeyColumns::Gutter + column * width;
        // A sharp gets a dark band and an octave's start a wide bar. The thin line is left for two
        // naturals side by side, such as columns 4 and 5. Column 0 is taken by the octave test, so
        // column - 1 is not asked for there.
        if (KeyColumns::IsSharp(column))
            list.Box({{left, 0}, {width, size.y}}, Theme::Ink.WithAlpha(0.4f));
        else if (column % KeyColumns::Semitones == 0)
            list.Box({{left - 2, 0}, {4, size.y}}, Theme::BrightGlass);
        else if (!KeyColumns::IsSharp(column - 1))
            list.Box({{left - 1, 0}, {2, size.y}}, Theme::Ink.WithAlpha(0.4f));
    }
}

// In playback the row that sounds is lit; else a frame shows where the next key will land.
void ListNodeGroupManager::DrawCursor(DrawList& list, Vec2 size) const {
    const bool playing = screen.song.IsSoundPlaying();
    const Color color = playing ? Theme::Amber : Theme::Aqua;
    const Rect row{{8, TopOfRow(screen.CurRowIdx() - (playing ? 1 : 0))}, {size.x - 16, Pitch()}};
    list.RoundedBox(row, 20, color.WithAlpha(playing ? 0.3f : 0.1f));
    list.Outline(row, 20, 3, color.WithAlpha(0.8f));

    const Vec2 pointer{row.origin.x, row.Centre().y};
    const int first = list.BeginShape();
    for (const Vec2 corner : {Vec2{0, -18}, Vec2{20, 0}, Vec2{0, 18}})
        list.AddVertex(pointer + corner, color);
    list.AddTriangle(first, first + 1, first + 2);
}

}  // namespace Tovrenix::Melodrift
