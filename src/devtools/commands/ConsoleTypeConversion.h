#pragma once

#include <cstdint>
#include <optional>

#include "devtools/commands/CommandLine.h"
#include "engine/base/Geometry.h"

namespace Tovrenix::Framework {

using Bytes = std::vector<std::uint8_t>;

/// The types that a command's parameters may have: how each is read from a token, and named in the help.
namespace ConsoleTypeConversion {

bool Convert(const Token& token, int& value);
/// Finite numbers only.
bool Convert(const Token& token, float& value);
bool Convert(const Token& token, bool& value);
bool Convert(const Token& token, std::string& value);
/// From a list of numbers up to 255.
bool Convert(const Token& token, Bytes& value);
/// From a list of two numbers.
bool Convert(const Token& token, Vec2& value);

template <class T>
inline constexpr const char* Name = nullptr;
template <>
inline constexpr const char* Name<int> = "Int32";
template <>
inline constexpr const char* Name<float> = "Single";
template <>
inline constexpr const char* Name<bool> = "Boolean";
template <>
inline constexpr const char* Name<std::string> = "String";
template <>
inline constexpr const char* Name<Bytes> = "Byte[]";
template <>
inline constexpr const char* Name<Vec2> = "Vector2";

}  // namespace ConsoleTypeConversion

}  // namespace Tovrenix::Framework
