#pragma once

#include <array>

#include "kit/Theme.h"

/// The colours and type of the playing field.
namespace Tovrenix::Melodrift::PlayTheme {

/// Each from the top down. All are bright, so that the dark tiles read at any speed.
inline constexpr std::array<Color, 3> Skies[] = {
    {Color::Hex(0x4C80F1), Color::Hex(0xA06CF3), Color::Hex(0xFF8FB1)},
    {Color::Hex(0x22B4E8), Color::Hex(0x6C8CF8), Color::Hex(0xD592F5)},
    {Color::Hex(0x9A5CF2), Color::Hex(0xF8639E), Color::Hex(0xFFA86B)},
    {Color::Hex(0x6A5CF2), Color::Hex(0x2C9FE0), Color::Hex(0x36D3AE)},
    {Color::Hex(0xE5489B), Color::Hex(0xFA7263), Color::Hex(0xFFB648)},
};

inline constexpr Fill Tile{Color::Hex(0x2B2566), Color::Hex(0x110F24), {0.15f, 0.85f}};
inline constexpr Fill TileRim{Theme::White.WithAlpha(0.22f), Theme::White.WithAlpha(0.02f)};
inline constexpr Color PressedTile = Theme::White.WithAlpha(0.22f);
inline constexpr Fill LongTile{Color::Hex(0x5A3BE0), Color::Hex(0x171337), {0.05f, 0.95f}};
inline constexpr Fill LongFill{Color::Hex(0x6BE8FF), Color::Hex(0x25B4E0)};
inline constexpr Fill BonusTile{Color::Hex(0x3B2FA8), Color::Hex(0x1B1650)};
inline constexpr Fill RedTile{Color::Hex(0xFF4560), Color::Hex(0xD3123C)};
inline constexpr Fill TitleTile{Color::Hex(0x30268A, 0.94f), Color::Hex(0x191541, 0.96f), {0.2f, 0.8f}};
inline constexpr Color LaneLine = Theme::White.WithAlpha(0.26f);
inline constexpr Color PerfectLine = Theme::White.WithAlpha(0.6f);
/// Behind words that stand on the sky.
inline constexpr Color Plate = Theme::Ink.WithAlpha(0.66f);

inline constexpr float TileRadius = 26;
/// Between a tile and the edge of its lane.
inline constexpr float TileGap = 5;

inline constexpr TextStyle Score{.size = 150, .font = Font::Heavy};
inline constexpr TextStyle Rating{.size = 76, .font = Font::Heavy};

}  // namespace Tovrenix::Melodrift::PlayTheme
