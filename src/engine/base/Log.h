#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace Tovrenix {

enum class LogType { Info, Warning, Error, Exception };

struct LogLine {
    LogType type;
    std::string text;
    /// Where an exception came from, when that is known.
    std::string trace;
};

/// The engine's log, on standard error. Any thread may write; `Application::onLog` hands each line
/// to the main thread.
namespace Log {

void Write(LogType type, std::string_view text, std::string_view trace = {});

template <class... Arguments>
void Info(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    Write(LogType::Info, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    Write(LogType::Warning, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    Write(LogType::Error, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
}

/// Takes the lines written since the last call, oldest first.
std::vector<LogLine> TakeRecent();

/// Switches the copy on standard error on or off.
void SetEcho(bool on);

}  // namespace Log
}  // namespace Tovrenix
