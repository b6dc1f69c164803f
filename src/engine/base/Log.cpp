#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Tovrenix::Log {
namespace {

/// Nobody takes lines while the game is paused, so the backlog needs a bound.
constexpr std::size_t MaxBacklog = 4096;

std::mutex mutex;
std::vector<LogLine> recent;
bool echo = true;

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
        default: return "";
    }
}

}  // namespace

void Write(LogType type, std::string_view text, std::string_view trace) {
    const std::lock_guard lock(mutex);
    if (echo) std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(text.size()), text.data());
    if (recent.size() < MaxBacklog) recent.push_back({type, std::string(text), std::string(trace)});
}

std::vector<LogLine> TakeRecent() {
    const std::lock_guard lock(mutex);
    return std::exchange(recent, {});
}

void SetEcho(bool on) {
    const std::lock_guard lock(mutex);
    echo = on;
}

}  // namespace Tovrenix::Log
