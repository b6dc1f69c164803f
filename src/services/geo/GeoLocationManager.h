#pragma once

#include <optional>

#include "core/Singleton.h"
#include "services/geo/CountryCodeModel.h"

namespace Tovrenix::Melodrift {

/// Asks once per run which country the player is in, and remembers the answer for runs without a network.
class GeoLocationManager : public Singleton<GeoLocationManager> {
public:
    /// The key in the settings store, and the name of the built-in record.
    static constexpr std::string_view GEOLOCATION_KEY = "geolocation";

    /// Starts the lookup; does nothing the second time.
    void Initialize();
    /// Whether the lookup has ended, however it ended.
    bool IsLoaded() const { return isLoaded; }
    /// The last run's record until then; nothing before `Initialize`.
    const std::optional<CountryCodeModel>& CountryCode() const { return countryCode; }

private:
    void OnCompletedRequest(bool succeeded, const std::string& text);

    std::optional<CountryCodeModel> countryCode;
    /// Owns the answer and the time-out: whichever comes first ends the other.
    Owner lookup;
    bool isLoaded = false;
};

}  // namespace Tovrenix::Melodrift
