#pragma once

#include <string_view>

#include "platform/analytics/EventParameters.h"

namespace Tovrenix::Melodrift::Attribution {

/// Whether the configuration wants attribution events.
bool IsEnabled();

/// Starts the client that takes tokens, with the account in the deployment settings.
void StartTokenClient();
/// Starts the client that takes named events, when enabled.
void StartNamedClient();

// These two send nothing unless enabled.

void TrackEvent(const std::string& name, const EventParameters& values);
/// `tokenSetting` is the deployment setting that holds the event's token.
void TrackToken(std::string_view tokenSetting);

}  // namespace Tovrenix::Melodrift::Attribution
