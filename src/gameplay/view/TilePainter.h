#pragma once

#include "gameplay/notes/NoteBonus.h"
#include "gameplay/notes/NoteDie.h"
#include "gameplay/notes/NoteMulti.h"
#include "gameplay/view/NumericSprite.h"

namespace Tovrenix {
struct Art;
}

namespace Tovrenix::Melodrift {

/// Draws the notes. Every animation follows from a note's state and the time, so none is kept here.
class TilePainter {
public:
    explicit TilePainter(const NoteCamera& camera);

    /// The lanes and the perfect line.
    void DrawLanes(DrawList& list) const;
    void Draw(DrawList& list, const NoteSimple& note) const;
    void Draw(DrawList& list, const NoteBonus& bonus) const;
    void Draw(DrawList& list, const NoteDie& red) const;
    /// The points that a filled long note has won. They float above all tiles.
    void DrawPoints(DrawList& list, const NoteMulti& note) const;

    /// A tile's box on the canvas.
    Rect BoxOf(const TilePlacement& tile) const;

private:
    void DrawLong(DrawList& list, const NoteMulti& note, const Rect& box) const;
    void DrawHead(DrawList& list, Vec2 centre, bool lit) const;

    const NoteCamera& camera;
    const Art& glow;
    const Art& sheen;
    const Art& diamond;
    const Art& heart;
    const Art& cross;
    DigitGlyphs digits;
};

}  // namespace Tovrenix::Melodrift
