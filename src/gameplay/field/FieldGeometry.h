#pragma once

#include "engine/base/Geometry.h"

namespace Tovrenix::Melodrift {

/// The note field is measured in field units: x from its left edge, y upwards from the middle of the
/// screen as it stands before play. Speeds are in world units a second.
namespace Field {

inline constexpr int TILE_COLUMN = 4;
inline constexpr int tileWidth = 272;
inline constexpr int Width = TILE_COLUMN * tileWidth;
inline constexpr int TileHeight = 480;
inline constexpr float UnitsPerWorldUnit = 960;
/// A row's height in world units.
inline constexpr float tileLengthInUnit = TileHeight / UnitsPerWorldUnit;
/// A tile sounds when its bottom edge comes this near to the bottom of the screen.
inline constexpr float TouchLine = 400;

}  // namespace Field

/// Heights are doubles: a long run climbs millions of units, where a float would shake the rhythm.
struct FieldPoint {
    float x = 0;
    double y = 0;
};

/// What the screen shows of the field. The field stands still and the camera climbs.
struct NoteCamera {
    /// The field's height at the middle of the screen.
    double y = 0;
    Vec2 canvas{1080, 1920};

    /// Field units from the bottom of the screen to its top.
    float Height() const { return 1080 * canvas.y / canvas.x; }
    double Bottom() const { return y - Height() / 2; }
    double Top() const { return y + Height() / 2; }
    /// 1 on a screen of 9:16, less on a wider one, more on a taller one.
    float Scale() const { return Height() / 1920; }
    /// Canvas units to a field unit.
    Vec2 Zoom() const { return {canvas.x / Field::Width, canvas.y / Height()}; }

    FieldPoint ToField(Vec2 point) const { return {point.x / Zoom().x, Top() - point.y / Zoom().y}; }
    Vec2 ToCanvas(FieldPoint point) const { return Vec2{point.x, float(Top() - point.y)} * Zoom(); }
};

}  // namespace Tovrenix::Melodrift
