#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "core/logging/ILogProvider.h"

namespace Tovrenix::Framework {

class LogDispatcher;

/// The developer tools' leveled logger, whose lines reach the debug console. Make it on the main thread;
/// any thread may then log through it. Without a sender it names the class that calls.
class GMLogger {
public:
    /// A text that remembers where it was logged.
    struct Line {
        Line(const char* text, std::source_location caller = std::source_location::current())
            : text(text ? text : ""), caller(caller) {}
        Line(std::string text, std::source_location caller = std::source_location::current())
            : text(std::move(text)), caller(caller) {}

        std::string text;
        std::source_location caller;
    };

    explicit GMLogger(std::string sender = {});

    void Debug(const Line& message) const { Log(LogType::Debug, message); }
    void Info(const Line& message) const { Log(LogType::Info, message); }
    void Warn(const Line& message) const { Log(LogType::Warn, message); }
    void Error(const Line& message) const { Log(LogType::Error, message); }
    void Fatal(const Line& message) const { Log(LogType::Fatal, message); }
    void Debug(std::string_view group, const Line& value) const { Log(LogType::Debug, value, group); }
    void Info(std::string_view group, const Line& value) const { Log(LogType::Info, value, group); }

    // "{0}" is the first argument. A pattern that does not fit its arguments is logged as it is.
    void DebugFormat(const Line& format, const auto&... args) const { Debug(Filled(format, args...)); }
    void InfoFormat(const Line& format, const auto&... args) const { Info(Filled(format, args...)); }
    void WarnFormat(const Line& format, const auto&... args) const { Warn(Filled(format, args...)); }
    void ErrorFormat(const Line& format, const auto&... args) const { Error(Filled(format, args...)); }
    void FatalFormat(const Line& format, const auto&... args) const { Fatal(Filled(format, args...)); }

    /// Logs an error even while that level is switched off.
    void Exception(const Line& message, const std::exception& error, const std::string& stack = {}) const;

private:
    static Line Filled(const Line& format, const auto&... args) {
        return sizeof...(args) == 0 ? format : Fill(format, fmt::make_format_args(args...));
    }
    static Line Fill(const Line& format, fmt::format_args args);
    void Log(LogType type, const Line& message, std::string_view group = {}) const;

    LogDispatcher& dispatcher;
    std::string sender;
};

}  // namespace Tovrenix::Framework
