#pragma once

#include <source_location>
#include <string>

namespace Tovrenix::Framework {

/// Marks a stack text for the viewer: "$@" before each frame line and "$" before the text between them.
/// What follows the last frame is dropped, and a text without frames stays as it is.
std::string FormatCallstack(const std::string& text);

struct MessageAndCallstack {
    std::string message;
    std::string callstack;
};
/// Splits a text at its first frame line.
MessageAndCallstack BreakMessageAndFormatCallstack(const std::string& text);

/// The short name of the class, or else the namespace, whose code stands there.
std::string ClassOf(const std::source_location& where);
/// "$@Class:Method (at file:line)"
std::string FrameLine(const std::source_location& where);

}  // namespace Tovrenix::Framework
