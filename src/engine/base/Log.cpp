#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <utility>

namespace Tovrenix {
namespace {

/// Nobody takes lines while the game is paused, so the backlog needs a bound.
constexpr std::size_t MaxBacklog = 4096;

/// A setting of the process, like its standard error: not of any one game.
std::atomic<bool> echoes = true;
/// The book of the application that this thread runs.
thread_local LogBook* book = nullptr;

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
        default: return "";
    }
}

/// One call, so that lines from several threads do not interleave.
void Echo(LogType type, std::string_view text) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(text.size()), text.data());
}

}  // namespace

LogBook::LogBook() : echo(echoes) {}

void LogBook::Write(LogType type, std::string_view text, std::string_view trace) {
    const std::lock_guard lock(mutex);
    if (echo) Echo(type, text);
    if (recent.size() < MaxBacklog) recent.push_back({type, std::string(text), std::string(trace)});
}

std::vector<LogLine> LogBook::TakeRecent() {
    const std::lock_guard lock(mutex);
    return std::exchange(recent, {});
}

namespace Log {

void Write(LogType type, std::string_view text, std::string_view trace) {
    if (book)
        book->Write(type, text, trace);
    else if (echoes)
        Echo(type, text);
}

void WriteTo(LogBook* to) {
    book = to;
}

void SetEcho(bool on) {
    echoes = on;
}

}  // namespace Log
}  // namespace Tovrenix
