#pragma once

#include "engine/base/Signal.h"
#include "platform/analytics/EventParameters.h"

namespace Tovrenix {

// Each `Instance` answers with the provided service, or else with a stand-in that writes to the
// `AnalyticsJournal`.

/// The app-event log of the Facebook kit.
class FacebookAppEvents {
public:
    virtual ~FacebookAppEvents() = default;
    static FacebookAppEvents& Instance();

    /// One event, which counts 1 towards the sum of its name.
    virtual void LogAppEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void LogPurchase(int amount, const std::string& currency, const EventParameters& parameters) = 0;
};

class EngineAnalytics {
public:
    virtual ~EngineAnalytics() = default;
    static EngineAnalytics& Instance();

    virtual void CustomEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void Transaction(const std::string& productId, int amount, const std::string& currency) = 0;
};

/// The service that also holds facts about the player, and hands out push tokens.
class AppAnalytics {
public:
    virtual ~AppAnalytics() = default;
    static AppAnalytics& Instance();

    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    /// Replaces the earlier value of that name.
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    /// Names the player in all later events.
    virtual void SetUserId(const std::string& id) = 0;

    /// The push registration token, which is a secret. The stand-in never has one.
    Signal<const std::string&> onTokenReceived;
};

}  // namespace Tovrenix
