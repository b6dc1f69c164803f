#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers. All text is UTF-8, and nothing here depends on the locale.
namespace Tovrenix::Strings {

/// Keeps empty pieces: "a,,b" gives three, and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);

/// The whole text must be the number, blanks around it aside.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::size_t CountCharacters(std::string_view text);
/// The first `count` characters.
std::string_view FirstCharacters(std::string_view text, std::size_t count);
/// The byte index of the character after, or before, the one at `index`.
std::size_t NextCharacter(std::string_view text, std::size_t index);
std::size_t PreviousCharacter(std::string_view text, std::size_t index);
/// Puts the replacement character in the place of bytes that are not UTF-8.
std::string MakeValidUtf8(std::string_view text);

/// The 32-bit FNV-1a hash of the bytes, the same on every machine and in every version, since stored files
/// and their names hold it. It catches accidental damage, not tampering.
std::uint32_t Fnv1a(std::string_view bytes);

}  // namespace Tovrenix::Strings
