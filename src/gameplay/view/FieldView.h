#pragma once

#include <array>
#include <optional>

#include "gameplay/view/TilePainter.h"

namespace Tovrenix {
class Particles;
}

namespace Tovrenix::Melodrift {

class InfoTile;
class NoteStart;
class NoteTrack;

/// Shows the note field: its lanes and notes, the start and title tiles, and the answer to each press.
class FieldView : public Node {
    /// The start and title tiles.
    Node& opening;

public:
    FieldView(const NoteCamera& camera, const NoteTrack& track, const std::optional<NoteDie>& redTile);

    void ShowOpening();
    void HideOpening();
    /// Sparks at a point of the canvas.
    void ShowPress(Vec2 at);
    /// Lights a lane as its tile sounds.
    void ShowSound(int lane);

    void Draw(DrawList& list, Vec2 size) const override;

    NoteStart& startObj;
    InfoTile& songInfo;

protected:
    void OnLayout() override;

private:
    void DrawLaneLights(DrawList& list, Vec2 size) const;

    const NoteCamera& camera;
    const NoteTrack& track;
    const std::optional<NoteDie>& redTile;
    TilePainter painter;
    Particles& sparks;
    /// Game time
    std::array<std::optional<double>, Field::TILE_COLUMN> soundedAt;
};

}  // namespace Tovrenix::Melodrift
