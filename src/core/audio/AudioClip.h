#pragma once

#include <string_view>

namespace Tovrenix::Melodrift {

/// A short piece for the game's piano, built in as a MIDI file.
struct AudioClip {
    std::string_view resource;
    /// Relative to the level that all clips are matched to.
    float loudness = 1;
};

namespace Clips {
inline constexpr AudioClip LevelUp{"Audio/LevelUp"};
inline constexpr AudioClip Win{"Audio/Win"};
inline constexpr AudioClip Lose{"Audio/Lose"};
inline constexpr AudioClip Die{"Audio/Die"};
/// Diamonds and other gifts.
inline constexpr AudioClip Reward{"Audio/Reward"};
inline constexpr AudioClip Welcome{"Audio/Welcome"};
/// Lies under the buttons' chords.
inline constexpr AudioClip Menu{"Audio/Menu", 0.6f};
}  // namespace Clips

}  // namespace Tovrenix::Melodrift
