/*
 * Draws lanes, notes and won points onto a draw list, working out each animation afresh from a
 * note's timestamps and the clock. BoxOf turns a tile's place in the field into a canvas box, and
 * the note drawing starts from that box. A timestamp that is set selects the look: pressed, or
 * completed for a long note, leads to the shared flash in DrawPressed. The camera is held by
 * reference, so it must outlive the painter.
 */
#include "gameplay/view/TilePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Panel.h"
#include "gameplay/view/PerfectSystem.h"
#include "gameplay/view/PlayTheme.h"
#include "songs/TileData.h"

namespace Tovrenix::Melodrift {
namespace {

using PlayTheme::TileRadius;

constexpr float HeadRadius = 30;
/// From each end of a long note to its line.
constexpr float LineInset = 70;

// The subtraction is done in double and only the small difference is narrowed, so ages stay exact
// even when the clock has run for long.
float Since(double moment) {
    return static_cast<float>(App().clock.Time() - moment);
}

/// Swings between 0 and 1.
float Wave(double perSecond) {
    return static_cast<float>(0.5 + 0.5 * std::sin(App().clock.Time() * perSecond * 2 * Pi));
}

Rect Square(Vec2 centre, float radius) {
    return Rect::Around(centre, {2 * radius, 2 * radius});
}

/// A played tile flashes, sends out a ripple, and stays as a pane of glass.
void DrawPressed(DrawList& list, const Rect& box, float age, Color flash) {
    constexpr float FlashTime = 0.3f;
    constexpr float Ripple = 36;
    // Halfway through the flash, at 0.15 seconds, t is 0.875: the ripple has grown by 31.5 units
    // and keeps an eighth of its opacity. Its corner radius grows by the same amount, which keeps
    // the corners parallel to the tile's.
    const float t = Eased(Ease::OutCubic, age / FlashTime);
    list.RoundedBox(box, TileRadius, Lerp(flash.WithAlpha(0.92f), PlayTheme::PressedTile, t));
    if (t < 1) list.Outline(box.Grown(Ripple * t), TileRadius + Ripple * t, 6, flash.WithAlpha(1 - t));
}

void DrawBody(DrawList& list, const Rect& box, const Fill& fill) {
    list.RoundedBox(box, TileRadius, fill);
    list.Outline(box, TileRadius, 3, PlayTheme::TileRim);
}

}  // namespace

TilePainter::TilePainter(const NoteCamera& camera)
    : camera(camera),
      glow(Atlas::Instance().Get("glow")),
      sheen(Atlas::Instance().Get("play/sheen")),
      diamond(Atlas::Instance().Get("diamond")),
      heart(Atlas::Instance().Get("icon_heart")),
      cross(Atlas::Instance().Get("play/cross")),
      digits(PlayTheme::Rating) {}

Rect TilePainter::BoxOf(const TilePlacement& tile) const {
    // The field counts upwards and the canvas downwards, so the box's origin is the tile's top
    // edge, bottom plus height. The negative growth takes the gap off every side, which leaves 10
    // units between tiles in neighbouring lanes.
    const Vec2 corner = camera.ToCanvas({float(tile.column * Field::tileWidth), tile.bottom + tile.height});
    return Rect{corner, Vec2{Field::tileWidth, float(tile.height)} * camera.Zoom()}.Grown(
        -PlayTheme::TileGap);
}

void TilePainter::DrawLanes(DrawList& list) const {
    // Only DrawPoints uses the digits, but they are prepared here, so the lanes have to be drawn
    // before the points.
    digits.Prepare(list);
    const Vec2 size = camera.canvas;
    // Thinner than a pixel, a line would come and go with the window's size.
    const float hair = std::max(2.f, 1 / list.PixelsPerUnit());
    for (int lane = 1; lane < Field::TILE_COLUMN; ++lane)
        list.Box({{size.x * lane / Field::TILE_COLUMN - hair / 2, 0}, {hair, size.y}}, PlayTheme::LaneLine);

    constexpr float Haze = 90;
    // PerfectLineHeight is a share of the canvas measured from the bottom, hence the subtraction
    // from 1.
    const float lineY = size.y * (1 - PerfectLineHeight);
    list.Box({{0, lineY - Haze}, {size.x, Haze}}, {Theme::Clear, Theme::Glass});
    list.Box({{0, lineY}, {size.x, Haze}}, {Theme::Glass, Theme::Clear});
    list.Box({{0, lineY - hair}, {size.x, 2 * hair}}, PlayTheme::PerfectLine);
}

void TilePainter::Draw(DrawList& list, const NoteSimple& note) const {
    if (!note.visible || note.tile.bottom > camera.Top() || note.Top() < camera.Bottom()) return;
    const Rect box = BoxOf(note.tile);
    // Long notes must be sorted out before pressedAt is tested: for them a press only starts the
    // filling, and the flash waits for completedAt.
    if (const auto* multi = dynamic_cast<const NoteMulti*>(&note)) return DrawLong(list, *multi, box);
    if (note.pressedAt) return DrawPressed(list, box, Since(*note.pressedAt), Theme::White);
    DrawBody(list, box, PlayTheme::Tile);
    list.Picture(sheen, box);
}

void TilePainter::DrawLong(DrawList& list, const NoteMulti& note, const Rect& box) const {
    if (note.completedAt) return DrawPressed(list, box, Since(*note.completedAt), PlayTheme::LongFill.from);

    const float middle = box.Centre().x;
    // The fill is converted to canvas units and capped, since the box is shorter than the note by
    // the gaps and the fill would otherwise run out over the top.
    const float filled = std::min(note.FilledHeight() * camera.Zoom().y, box.size.y);
    const float lineTop = box.origin.y + LineInset;
    // Until it is touched, the head waits 112 units above the box's lower edge; after that it
    // rides on the top of the fill.
    const float headY = box.End().y - (note.pressedAt ? filled : 1.6f * LineInset);
    DrawBody(list, box, PlayTheme::LongTile);
    list.RoundedBox({{middle - 3, lineTop}, {6, headY - HeadRadius - lineTop}}, 3,
                    {Theme::White.WithAlpha(0.4f), Theme::White.WithAlpha(0.9f)});
    if (!note.pressedAt)
        return list.Outline(Square({middle, headY}, HeadRadius + 4), Panel::Round, 7, Theme::Aqua);

    // A note that is let go keeps its fill, at half opacity and without the glow around the head.
    const bool lit = note.isHeld || note.isActiveAuto;
    const Fill dimmed{PlayTheme::LongFill.from.WithAlpha(0.5f), PlayTheme::LongFill.to.WithAlpha(0.5f)};
    list.RoundedBox({{box.origin.x, headY}, {box.size.x, filled}}, TileRadius,
                    lit ? PlayTheme::LongFill : dimmed);
    DrawHead(list, {middle, headY}, lit);
}

void TilePainter::DrawHead(DrawList& list, Vec2 centre, bool lit) const {
    if (lit) {
        // Three ripples a second, each growing from the head's radius to 112 while fading out.
        // Halfway through one, the radius is 71 and the opacity one half.
        const auto ripple = static_cast<float>(std::fmod(App().clock.Time() * 3, 1));
        list.Picture(glow, Square(centre, Lerp(100, 124, Wave(6))), Theme::White.WithAlpha(0.85f));
        list.Outline(Square(centre, Lerp(HeadRadius, 112, ripple)), Panel::Round, 5,
                     Theme::White.WithAlpha(1 - ripple));
    }
    list.RoundedBox(Square(centre, HeadRadius), HeadRadius, Theme::White.WithAlpha(lit ? 1 : 0.5f));
}

void TilePainter::DrawPoints(DrawList& list, const NoteMulti& note) const {
    constexpr float Life = 0.7f;
    if (!note.completedAt) return;
    const float t = Since(*note.completedAt) / Life;
    if (t >= 1) return;
    // It rises against the scroll, so that it can be read before the note has left.
    const Rect box = BoxOf(note.tile);
    // The number starts 90 units above the box and climbs 420 in 0.7 seconds, relative to a box
    // that is itself moving with the scroll.
    const Vec2 centre{box.Centre().x, box.origin.y - 90 - 420 * t};
    // Fully opaque for the first two thirds of its life, then fading to nothing over the last
    // third.
    const float opacity = Clamp01((1 - t) * 3);
    const int points = note.tile.data->score;
    digits.Draw(list, DigitGlyphs::Sign::Plus, points, centre + Vec2{0, 4},
                Theme::Ink.WithAlpha(.35f * opacity));
    digits.Draw(list, DigitGlyphs::Sign::Plus, points, centre, Theme::White.WithAlpha(opacity));
}

void TilePainter::Draw(DrawList& list, const NoteBonus& bonus) const {
    const Rect box = BoxOf(bonus.tile);
    if (bonus.pressedAt) return DrawPressed(list, box, Since(*bonus.pressedAt), Theme::Aqua);
    list.RoundedBox(box, TileRadius, PlayTheme::BonusTile);
    list.Outline(box, TileRadius, 6, Theme::Aqua);
    list.Picture(glow, Square(box.Centre(), Lerp(130, 170, Wave(2))), Theme::Aqua.WithAlpha(0.7f));
    // Every type other than Life shows the diamond.
    list.Picture(bonus.bonusType == BonusType::Life ? heart : diamond, Square(box.Centre(), 80));
}

void TilePainter::Draw(DrawList& list, const NoteDie& red) const {
    const float age = Since(red.shownAt);
    if (age >= NoteDie::Life) return;
    const Rect box = BoxOf(red.tile);
    const float outerAlpha = list.state.alpha;
    // The tile blinks 2.5 times a second between full and 0.6 opacity, starting at full, and fades
    // out over its last quarter of a second. Multiplying keeps any opacity already set on the
    // list, which is restored below so that later drawing is unaffected.
    list.state.alpha *=
        Lerp(0.6f, 1, 0.5f + 0.5f * std::cos(age * 5 * Pi)) * Clamp01((NoteDie::Life - age) * 4);
    list.RoundedBox(box, TileRadius, PlayTheme::RedTile);
    list.Outline(box, TileRadius, 5, Theme::White);
    list.Picture(cross, Square(box.Centre(), 56));
    list.state.alpha = outerAlpha;
}

}  // namespace Tovrenix::Melodrift
