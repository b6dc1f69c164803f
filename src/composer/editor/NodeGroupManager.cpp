/*
 * Shows one row of the song as 24 cells and turns presses on them into edits. RefreshAllNotes
 * copies the row's notes into the cells for the octaves in view, and the click and hold handlers
 * read that copy to decide what to do. They then change the song's rows and ask for a redraw, so a
 * cell's content comes from the song and is not set by the press itself. Attach must come before
 * all of this.
 */
#include "composer/editor/NodeGroupManager.h"

#include "composer/ComposerManager.h"
#include "composer/editor/NoteCell.h"
#include "engine/draw/DrawList.h"
#include "kit/IconButton.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float DeleteSize = 80;

}  // namespace

NodeGroupManager::NodeGroupManager()
    : rowIdxNumText(Add<Label>(Place::Left({KeyColumns::Gutter - 44, 60}, {24, 0}), "", Theme::Caption)) {
    Node& cells = Add(KeyColumns::Box);
    for (int column = 0; column < KeyColumns::Count; ++column) {
        auto& cell = cells.Add<NoteCell>(KeyColumns::Spanning(column), KeyColumns::ControlName(column),
                                         KeyColumns::IsSharp(column));
        // The column is captured by value, so each cell keeps its own number after the loop has
        // moved on.
        cell.onShortPress.Connect(*this, [=, this] { OnNoteClick(column); });
        cell.onPressAndHold.Connect(*this, [=, this] { OnNoteHold(column); });
        listNotes[column] = &cell;
    }
    // The button of 80 stands in the middle of the gutter of 132, with 26 free on either side.
    auto& remove =
        Add<IconButton>(Place::Right({DeleteSize, DeleteSize}, {(KeyColumns::Gutter - DeleteSize) / 2, 0}),
                        "Delete", "delete_outline", Theme::Clear, Theme::Muted);
    remove.autoPlayNextNote = false;
    remove.onClick.Connect(this, &NodeGroupManager::RemoveLineNotes);
}

void NodeGroupManager::RefreshAllNotes(int row) {
    const NoteRows& rows = screen->song.listLineNotes;
    rowIdx = row;
    name = "row" + std::to_string(row);
    rowIdxNumText.SetText(Text::Number(row));
    for (NoteCell* cell : listNotes) cell->content = {};
    // The cells and both flags are cleared before the check below, so a reused view that lies
    // outside the song shows no old notes.
    hasLower = hasHigher = false;
    if (!ShowsARow()) return;

    for (const NoteEntry entry : rows[row]) {
        // Columns count from the lowest note in view: note 40 with lower octave 2 is 40 - 24 =
        // column 16. Results below 0 or from 24 up have no cell and just set an edge mark.
        const int column = entry.note - screen->CurOctaveIdx() * KeyColumns::Semitones;
        // Null when the next row lacks this note. The note goes on only if the entry there exists
        // and is not a new start.
        const NoteEntry* below = rows.Find(row + 1, entry.note);
        if (column < 0)
            hasLower = true;
        else if (column >= KeyColumns::Count)
            hasHigher = true;
        else
            listNotes[column]->content = {true, entry.IsStart(), below && !below->IsStart()};
    }
}

void NodeGroupManager::Draw(DrawList& list, Vec2 size) const {
    const bool onBeat = rowIdx % RowsPerBeat == 0;
    list.Box({{}, size}, Theme::White.WithAlpha(0.035f));
    list.Box({{}, {size.x, onBeat ? 4.f : 2.f}}, onBeat ? Theme::White.WithAlpha(0.3f) : Theme::Glass);
    const auto markEdge = [&](float x) {
        list.RoundedBox(Rect::Around({x, size.y / 2}, {8, 44}), 4, Theme::Aqua);
    };
    if (hasLower) markEdge(KeyColumns::Gutter - 10);
    if (hasHigher) markEdge(size.x - KeyColumns::Gutter + 10);
}

bool NodeGroupManager::ShowsARow() const {
    return rowIdx >= 0 && rowIdx < screen->song.listLineNotes.Count();
}

void NodeGroupManager::OnNoteClick(int column) {
    if (!ShowsARow()) return;
    NoteRows& rows = screen->song.listLineNotes;
    const std::string_view noteName = KeyColumns::NoteName(column);
    const int octave = KeyColumns::Octave(column, screen->CurOctaveIdx());
    // True for a later piece of a long note as well as for its start, so a tap on either takes the
    // removal path.
    if (listNotes[column]->content.enableStatus) {
        if (rows.RemoveNoteAtIndex(rowIdx, noteName, octave) == MidiActionStatus::Success)
            screen->SetAndRefreshListNoteGroup();
    } else if (rows.AddNoteAtIndex(rowIdx, noteName, octave, 1) == MidiActionStatus::Success) {
        // A note of length 1 lies in this row alone, so redrawing this row is enough.
        screen->song.PlayANote(noteName, octave);
        RefreshAllNotes(rowIdx);
    }
}

void NodeGroupManager::OnNoteHold(int column) {
    // A hold acts on an empty cell only. Success refreshes more than this row, because a cell's
    // link to the next piece is read from the row below it.
    if (!ShowsARow() || listNotes[column]->content.enableStatus) return;
    const int octave = KeyColumns::Octave(column, screen->CurOctaveIdx());
    if (screen->song.listLineNotes.IncreaseNoteLengthAtIndex(rowIdx, KeyColumns::NoteName(column), octave,
                                                             1) == MidiActionStatus::Success)
        screen->RefreshAllNoteGroup();
}

void NodeGroupManager::RemoveLineNotes() {
    if (!ShowsARow() || screen->song.listLineNotes.RemoveLineAtIndex(rowIdx) == MidiActionStatus::Failed)
        return;
    // The cursor steps back before the refresh, so that the refresh works with its new place; at 0
    // it stays.
    if (screen->CurRowIdx() > 0) screen->SetCurRowIdx(screen->CurRowIdx() - 1, true);
    screen->SetAndRefreshListNoteGroup();
}

}  // namespace Tovrenix::Melodrift
