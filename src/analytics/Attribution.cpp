/*
 * Passes attribution events to two clients, one that takes names with values and one that takes
 * tokens. Both ways of sending check the same configuration flag at each event, and the
 * credentials and tokens come from the deployment settings.
 */
#include "analytics/Attribution.h"

#include "core/data/GameManager.h"
#include "platform/AppInfo.h"
#include "platform/DeploymentSettings.h"
#include "platform/analytics/AttributionClients.h"

namespace Tovrenix::Melodrift::Attribution {

bool IsEnabled() {
    return GameConfigs().useAppsflyer;
}

// Starts whatever the flag says; for this client the flag is checked only in TrackToken.
void StartTokenClient() {
    const DeploymentSettings& settings = DeploymentSettings::Instance();
    TokenEventAttribution::Instance().Start(settings.Get("attributionAccount"),
                                            settings.Get("attributionSecret"));
}

void StartNamedClient() {
    // The flag is read at this moment, so the configuration has to be loaded before the call.
    if (!IsEnabled()) return;
    NamedEventAttribution::Instance().Start(std::string(AppInfo::PackageName),
                                            DeploymentSettings::Instance().Get("attributionDeveloperKey"));
}

void TrackEvent(const std::string& name, const EventParameters& values) {
    if (IsEnabled()) NamedEventAttribution::Instance().TrackEvent(name, values);
}

void TrackToken(std::string_view tokenSetting) {
    if (IsEnabled())
        TokenEventAttribution::Instance().TrackEvent(DeploymentSettings::Instance().Get(tokenSetting));
}

}  // namespace Tovrenix::Melodrift::Attribution
