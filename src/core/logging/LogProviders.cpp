/*
 * Receives finished entries: one provider writes them to the engine's log, the other also queues
 * them until the frame signal runs Deliver. The queue has its own mutex, as logging threads fill
 * it while Deliver empties it.
 */
#include "core/logging/LogProviders.h"

#include "engine/Application.h"

namespace Tovrenix::Framework {
namespace {

/// No frame takes lines away while the game is paused.
constexpr std::size_t MaxWaiting = 1024;

}  // namespace

EngineLogProvider::EngineLogProvider() : book(App().log) {}

void EngineLogProvider::Log(const LogEntry& entry) {
    using EngineType = Tovrenix::LogType;
    const EngineType type = entry.type >= LogType::Error  ? EngineType::Error
                            : entry.type == LogType::Warn ? EngineType::Warning
                                                          : EngineType::Info;
    book.Write(type, entry.ToText());
}

IngameConsoleProvider::IngameConsoleProvider() {
    App().onFrame.Connect(this, &IngameConsoleProvider::Deliver);
}

void IngameConsoleProvider::Log(const LogEntry& entry) {
    if (entry.type != LogType::Debug) engine.Log(entry);
    const std::lock_guard lock(mutex);
    // Once 1024 entries wait, later ones are left out of the console.
    if (waiting.size() < MaxWaiting) waiting.push_back(entry);
}

void IngameConsoleProvider::Deliver() {
    std::vector<LogEntry> lines;
    {
        const std::lock_guard lock(mutex);
        // Emitting happens after the lock is released, so a receiver may log again.
        lines.swap(waiting);
    }
    for (const LogEntry& line : lines) onLine.Emit(line);
}

}  // namespace Tovrenix::Framework
