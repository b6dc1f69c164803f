#pragma once

#include <optional>
#include <vector>

#include "gameplay/field/FieldGeometry.h"

namespace Tovrenix::Melodrift {

struct NoteData;
struct TileData;

/// Where one tile of the song lies on the field.
struct TilePlacement {
    const TileData* data = nullptr;
    /// Counts on across the song's repetitions.
    int tileIndex = 0;
    int column = 0;
    double bottom = 0;
    int height = Field::TileHeight;
};

/// A tile that is played with one tap, and the base of the other notes. Notes are pooled: `Setup`
/// makes one as good as new.
class NoteSimple {
public:
    virtual ~NoteSimple() = default;

    /// The hit area grows upwards and sideways with `speedRatio`.
    virtual void Setup(const TilePlacement& where, float speedRatio);
    /// Marks the note as played, at a moment of game time.
    void Press(double now) { pressedAt = now; }
    bool IsClickable() const { return !pressedAt; }

    float Left() const { return static_cast<float>(tile.column * Field::tileWidth); }
    double Top() const { return tile.bottom + tile.height; }
    bool SpansHeight(double y) const { return y >= tile.bottom && y <= Top(); }
    bool SpansWidth(float x) const { return x >= Left() && x <= Left() + Field::tileWidth; }
    /// Whether the hit area holds any point from `touch` to `reach` field units below it.
    bool IsHit(FieldPoint touch, float reach) const;

    /// How far its bottom edge may sink below the miss line before it counts as missed.
    virtual float GetDistanceAcceptPass() const { return Field::TileHeight; }
    /// The height that must stay above the miss line; a field that plays itself presses much sooner.
    double GetTopHeightForPass(bool playsItself) const;
    double GetTopHeightForReset() const;

    TilePlacement tile;
    std::optional<double> pressedAt;
    /// What it sounds at the touch line; null until its press or the line settles that.
    const std::vector<NoteData>* sounds = nullptr;
    /// Its sounds have been handed to the player.
    bool bCheckNoteGoInLine = false;
    /// Off in the dark half of the blinking that marks a missed note.
    bool visible = true;

protected:
    void SizeHitArea(float speedRatio, float baseHeight, float margin);

private:
    Vec2 hitSize;
    /// The middle of the hit area, above the bottom edge.
    float hitCentre = 0;
};

}  // namespace Tovrenix::Melodrift
