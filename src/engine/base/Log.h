#pragma once

#include <mutex>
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

/// One application's log: the lines that it has not yet handed to `Application::onLog`, also copied to
/// standard error if `Log::SetEcho` said so when the book was made. Any thread may write.
class LogBook {
public:
    LogBook();

    void Write(LogType type, std::string_view text, std::string_view trace = {});
    /// Takes the lines written since the last call, oldest first.
    std::vector<LogLine> TakeRecent();

private:
    const bool echo;
    std::mutex mutex;
    std::vector<LogLine> recent;
};

/// The log of the application that the calling thread runs. A line written where none runs (before the
/// first, after the last, or on a thread of its own) only goes to standard error; such a thread writes to
/// a game's log through the `LogBook` that it was handed.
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

/// Where the calling thread's lines go from now on; null for standard error alone. `Application` says.
void WriteTo(LogBook* book);

/// Whether lines go to standard error too: those that no application takes, and those of applications
/// made after this call. The process says so once, before its first application.
void SetEcho(bool on);

}  // namespace Log
}  // namespace Tovrenix
