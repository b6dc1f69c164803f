/*
 * Holds the game's names as constants; Version() is a function, so this header needs no version
 * macro.
 */
#pragma once

#include <string_view>

namespace Tovrenix::AppInfo {

inline constexpr std::string_view Name = "Melodrift";
inline constexpr std::string_view PackageName = "com.quenlark.melodrift2";

/// "1.0.0"
std::string_view Version();

}  // namespace Tovrenix::AppInfo
