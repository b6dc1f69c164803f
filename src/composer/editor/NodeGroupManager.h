#pragma once

#include <array>

#include "composer/editor/KeyColumns.h"
#include "engine/scene/Node.h"

namespace Tovrenix {
class Label;
}

namespace Tovrenix::Melodrift {

class ComposerManager;
class NoteCell;

/// One row of the grid: its number, a cell for each key, and a button that deletes it.
class NodeGroupManager : public Node {
public:
    static constexpr float unitNoteHeigh = 95;

    NodeGroupManager();

    /// Once, before it shows a row.
    void Attach(ComposerManager& composer) { screen = &composer; }
    /// Shows a row of the song, in the octaves that the keyboard shows.
    void RefreshAllNotes(int row);

    void Draw(DrawList& list, Vec2 size) const override;

private:
    bool ShowsARow() const;
    void OnNoteClick(int column);
    void OnNoteHold(int column);
    void RemoveLineNotes();

    ComposerManager* screen = nullptr;
    Label& rowIdxNumText;
    std::array<NoteCell*, KeyColumns::Count> listNotes{};
    int rowIdx = -1;
    /// The row has notes below and above the shown octaves.
    bool hasLower = false, hasHigher = false;
};

}  // namespace Tovrenix::Melodrift
