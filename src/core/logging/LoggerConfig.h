#pragma once

#include "core/logging/LogDispatcher.h"
#include "engine/scene/Node.h"

namespace Tovrenix::Framework {

/// The boot scene's settings for the leveled logger. Its switches win over any change made elsewhere.
class LoggerConfig : public Node {
public:
    LogTypeConfig logTypes;
    LogFormatConfig logFormat{.sender = true, .datetime = true, .type = true};
    bool stackTrace = false;

protected:
    void OnStart() override {
        LogDispatcher::Instance().Configure(
            [this](LogSettings& settings) { settings.logFormat = logFormat; });
    }
    void OnLayout() override {
        LogDispatcher::Instance().Configure([this](LogSettings& settings) {
            settings.logTypes = logTypes;
            settings.stackTrace = stackTrace;
        });
    }
};

}  // namespace Tovrenix::Framework
