#pragma once

#include <string_view>

namespace Tovrenix::Melodrift::UltilityExtensions {

/// Logs while `GameManager::printDebug` is set.
void Print(std::string_view message);

}  // namespace Tovrenix::Melodrift::UltilityExtensions
