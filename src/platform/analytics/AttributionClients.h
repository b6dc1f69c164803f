#pragma once

#include "platform/analytics/EventParameters.h"

namespace Tovrenix {

// Each `Instance` answers with the provided client, or else with a stand-in that writes to the
// `AnalyticsJournal` and leaves the secrets out.

/// The install-attribution service that takes events by name.
class NamedEventAttribution {
public:
    virtual ~NamedEventAttribution() = default;
    static NamedEventAttribution& Instance();

    /// Reports this launch of the app.
    virtual void Start(const std::string& packageName, const std::string& developerKey) = 0;
    virtual void TrackEvent(const std::string& name, const EventParameters& values) = 0;
};

/// The install-attribution service whose account gives each kind of event a token.
class TokenEventAttribution {
public:
    virtual ~TokenEventAttribution() = default;
    static TokenEventAttribution& Instance();

    /// Reports this launch of the app.
    virtual void Start(const std::string& account, const std::string& secret) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
};

}  // namespace Tovrenix
