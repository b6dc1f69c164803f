#pragma once

#include <string>
#include <string_view>

namespace Tovrenix::Melodrift::StringExtensions {

/// Puts the base letter in the place of each accented Vietnamese one.
std::string Sanitize(std::string_view text);
/// Removes the space characters only.
std::string StripWhiteSpace(std::string_view text);

}  // namespace Tovrenix::Melodrift::StringExtensions
