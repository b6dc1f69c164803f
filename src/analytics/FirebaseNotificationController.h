#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "platform/analytics/AnalyticsSinks.h"

namespace Tovrenix::Melodrift {

/// Notes in the log that a push registration token has arrived, without giving it away.
class FirebaseNotificationController : public Node {
protected:
    void OnStart() override {
        AppAnalytics::Instance().onTokenReceived.Connect(
            *this, [](const std::string&) { Log::Error("Token Token: ********"); });
    }
};

}  // namespace Tovrenix::Melodrift
