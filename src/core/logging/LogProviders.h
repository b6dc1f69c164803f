#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "core/logging/ILogProvider.h"
#include "engine/base/Signal.h"

namespace Tovrenix {
class LogBook;
}

namespace Tovrenix::Framework {

/// Writes every line to the engine's log of the application that it was made in, from any thread.
class EngineLogProvider : public ILogProvider {
public:
    EngineLogProvider();
    void Log(const LogEntry& entry) override;

private:
    LogBook& book;
};

/// Hands every line to the debug console on the main thread, and echoes all but `Debug` to the engine's log.
class IngameConsoleProvider : public ILogProvider, public Owner {
public:
    IngameConsoleProvider();
    void Log(const LogEntry& entry) override;

    /// At the start of the frame after the line was logged.
    Signal<const LogEntry&> onLine;

private:
    void Deliver();

    EngineLogProvider engine;
    std::mutex mutex;
    std::vector<LogEntry> waiting;
};

}  // namespace Tovrenix::Framework
