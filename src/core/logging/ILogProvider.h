#pragma once

#include <string>

namespace Tovrenix::Framework {

/// The logger's own levels, which are finer than the engine's.
enum class LogType { Debug = 0, Info = 1, Warn = 2, Error = 3, Fatal = 4 };

struct LogEntry {
    LogType type = LogType::Info;
    /// "[Sender] " while the prefix has that part, else the bare name, which may be empty.
    std::string sender;
    std::string group;
    std::string message;
    /// The prefix: sender, level and time.
    std::string meta;
    std::string callStack;

    /// The group, the message, and on a line of its own the prefix.
    std::string ToText() const { return (group.empty() ? "" : group + ":") + message + "\n" + meta; }
};

/// A receiver of the leveled logger's lines. It is called on the thread that logs, under the logger's lock.
class ILogProvider {
public:
    virtual ~ILogProvider() = default;
    virtual void Log(const LogEntry& entry) = 0;
};

}  // namespace Tovrenix::Framework
