/*
 * Holds the shared log settings and completes each entry before the providers see it. Every access
 * to the settings or the provider list takes the one mutex, so no other thread can change them
 * while an entry is being formatted and handed out. Log does not look at the level switches;
 * GMLogger asks for them through Settings first.
 */
#include "core/logging/LogDispatcher.h"

#include <fmt/core.h>

#include "core/logging/CallStack.h"
#include "engine/Application.h"
#include "engine/base/Strings.h"

namespace Tovrenix::Framework {
namespace {

constexpr const char* LevelNames[] = {"DEBUG", "INFO", "WARN", "ERROR", "FATAL"};

std::string FormatTime(DateTime time, std::string text) {
    const DateTime::Fields now = time.Split();
    // The order matters: yy before yyyy would match twice inside it. For hh, hour 0 gives 11 % 12
    // + 1 = 12 and hour 13 gives 24 % 12 + 1 = 1.
    const std::pair<const char*, int> fields[] = {
        {"yyyy", now.year}, {"yy", now.year % 100},           {"MM", now.month},  {"dd", now.day},
        {"HH", now.hour},   {"hh", (now.hour + 11) % 12 + 1}, {"mm", now.minute}, {"ss", now.second}};
    for (const auto& [mark, value] : fields)
        text = Strings::ReplaceAll(text, mark, fmt::format("{:02}", value));
    return text;
}

}  // namespace

bool LogTypeConfig::Allows(LogType type) const {
    // The value of LogType is the index, so this order, the enum's and that of LevelNames must
    // stay the same.
    const bool switches[] = {debugEnabled, infoEnabled, warnEnabled, errorEnabled, fatalEnabled};
    return switches[static_cast<int>(type)];
}

LogDispatcher::LogDispatcher() : clock(App().clock) {}

LogDispatcher& LogDispatcher::Instance() {
    return App().services.Get<LogDispatcher>();
}

LogSettings LogDispatcher::Settings() const {
    const std::lock_guard lock(mutex);
    return settings;
}

void LogDispatcher::Configure(const std::function<void(LogSettings&)>& change) {
    const std::lock_guard lock(mutex);
    change(settings);
}

void LogDispatcher::AddProvider(std::shared_ptr<ILogProvider> provider) {
    const std::lock_guard lock(mutex);
    providers.push_back(std::move(provider));
}

void LogDispatcher::Log(LogEntry entry, const std::source_location& caller) {
    const std::lock_guard lock(mutex);
    const LogFormatConfig& format = settings.logFormat;
    if (format.sender) {
        entry.sender = fmt::format("[{}] ", entry.sender.empty() ? ClassOf(caller) : entry.sender);
        entry.meta = entry.sender;
    }
    if (format.type) entry.meta += fmt::format("{}, ", LevelNames[static_cast<int>(entry.type)]);
    if (format.datetime) entry.meta += FormatTime(clock.LocalNow(), format.dateTimeFormat) + " ";
    if (settings.stackTrace) entry.callStack = FrameLine(caller);
    for (const auto& provider : providers) provider->Log(entry);
}

}  // namespace Tovrenix::Framework
