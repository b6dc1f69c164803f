#pragma once

#include <string_view>

/// The names of the enciphered copies of the game's data in the writable folder.
namespace Tovrenix::Melodrift::SavedCopies {

inline constexpr std::string_view GAME_CONFIG_FILE = "34658328956";
inline constexpr std::string_view STORE_DATA_FILE = "9867934593324";
inline constexpr std::string_view GAME_VERSION_DATA_FILE = "54320958_20170630";
inline constexpr std::string_view GAME_STATE_DATA_FILE = "42364237648965435";
inline constexpr std::string_view ACHIEVEMENT_DATA_FILE = "395867345";
inline constexpr std::string_view ACHIEVEMENT_PROPERTY_DATA_FILE = "1334465436";

}  // namespace Tovrenix::Melodrift::SavedCopies
