#pragma once

#include <string>

/// Ids of this installation, drawn at first use and kept in the settings store.
namespace Tovrenix::SystemHelper {

/// Sixteen hexadecimal digits, in the place of the phone's "android_id".
std::string AndroidId();
/// "anr_" and the stored id in lower case without its dashes: 32 hexadecimal digits when the game drew
/// it. Not the same id as `AndroidId`.
std::string deviceUniqueID();

}  // namespace Tovrenix::SystemHelper
