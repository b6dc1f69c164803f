#pragma once

#include <memory>
#include <mutex>
#include <source_location>

#include "core/logging/LogProviders.h"

namespace Tovrenix {
class Clock;
}

namespace Tovrenix::Framework {

struct LogTypeConfig {
    bool debugEnabled = true;
    bool infoEnabled = true;
    bool warnEnabled = true;
    bool errorEnabled = true;
    bool fatalEnabled = true;

    bool Allows(LogType type) const;
    bool operator==(const LogTypeConfig&) const = default;
};

/// Which parts the prefix has.
struct LogFormatConfig {
    /// Knows yyyy, yy, MM, dd, HH, hh (the 12-hour clock), mm and ss.
    std::string dateTimeFormat = "dd/MM/yy hh:mm";
    bool sender = false;
    bool datetime = false;
    bool type = false;

    bool operator==(const LogFormatConfig&) const = default;
};

struct LogSettings {
    LogTypeConfig logTypes;
    LogFormatConfig logFormat{.sender = true, .datetime = true, .type = true};
    bool stackTrace = false;
};

/// What all loggers of an application share: the settings, the providers and the lock. Take the instance
/// on the main thread; any thread may then use it.
class LogDispatcher {
public:
    LogDispatcher();
    static LogDispatcher& Instance();

    LogSettings Settings() const;
    /// Changes the settings under the lock.
    void Configure(const std::function<void(LogSettings&)>& change);
    void AddProvider(std::shared_ptr<ILogProvider> provider);
    IngameConsoleProvider& Console() { return *console; }

    /// Completes the entry's prefix and call stack, and hands it to each provider.
    void Log(LogEntry entry, const std::source_location& caller);

private:
    const Clock& clock;
    /// Re-entrant, since a provider may log.
    mutable std::recursive_mutex mutex;
    LogSettings settings;
    std::shared_ptr<IngameConsoleProvider> console = std::make_shared<IngameConsoleProvider>();
    std::vector<std::shared_ptr<ILogProvider>> providers{console};
};

}  // namespace Tovrenix::Framework
