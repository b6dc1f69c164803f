#pragma once

#include "engine/text/TextStyle.h"

/// The look in one place. Sizes are layout units on a canvas of 1080 by 1920; times are seconds.
namespace Tovrenix::Melodrift::Theme {

inline constexpr Color Ink = Color::Hex(0x14122B);
inline constexpr Color Deep = Color::Hex(0x231C57);
inline constexpr Color Violet = Color::Hex(0x6C4CF1);
inline constexpr Color Rose = Color::Hex(0xFF5C9A);
inline constexpr Color Amber = Color::Hex(0xFFC24B);
inline constexpr Color Aqua = Color::Hex(0x3DDCFF);
inline constexpr Color Mint = Color::Hex(0x4BE3A4);
inline constexpr Color Muted = Color::Hex(0xB9B4E6);
inline constexpr Color White{};
inline constexpr Color Clear = White.WithAlpha(0);

/// Cards and quiet buttons.
inline constexpr Color Glass = White.WithAlpha(0.11f);
inline constexpr Color BrightGlass = White.WithAlpha(0.19f);
/// Counters, fields and tracks.
inline constexpr Color Well = Ink.WithAlpha(0.5f);
/// Behind a popup.
inline constexpr Color Scrim = Ink.WithAlpha(0.62f);

inline constexpr Fill Action{Color::Hex(0xFFD676), Color::Hex(0xFF9A3E), {0.1f, 0.9f}};
inline constexpr Fill Sheet{Color::Hex(0x4533AC), Color::Hex(0x2A2070), {0.2f, 0.8f}};
/// For song covers, avatars and badges.
inline constexpr Fill Accents[] = {{Rose, Violet, {0.3f, 0.7f}},
                                   {Aqua, Violet, {0.3f, 0.7f}},
                                   {Amber, Rose, {0.3f, 0.7f}},
                                   {Mint, Violet, {0.3f, 0.7f}}};

/// The menus' sky, from the top down.
inline constexpr Color Dusk[] = {Deep, Color::Hex(0x3F2A9C), Color::Hex(0x7E3AB5)};

inline constexpr TextStyle Display{.size = 190, .font = Font::Heavy};
inline constexpr TextStyle Title{.size = 64, .font = Font::Heavy};
inline constexpr TextStyle Heading{.size = 46, .font = Font::Bold};
inline constexpr TextStyle Body{.size = 40, .font = Font::Medium};
inline constexpr TextStyle Caption{.size = 34, .font = Font::Medium, .color = Muted};

inline constexpr float ScreenWidth = 1080;
inline constexpr float Margin = 48;
inline constexpr float ContentWidth = ScreenWidth - 2 * Margin;
inline constexpr float Gap = 24;
inline constexpr float CardRadius = 40;
inline constexpr float ButtonHeight = 136;
inline constexpr float SmallButtonHeight = 110;
inline constexpr Vec2 RoundButton{110, 110};

inline constexpr float Quick = 0.18f;
inline constexpr float Smooth = 0.36f;

}  // namespace Tovrenix::Melodrift::Theme
