/*
 * Finds out where the device is, with one lookup per run and a stored answer to fall back on.
 * Initialize takes the cached answer first, so a value is there during the wait, and then starts a
 * request and a timer. Whichever ends first goes through OnCompletedRequest, which stores a
 * readable reply for the next run or else takes the local data.
 */
#include "services/geo/GeoLocationManager.h"

#include "core/data/GameManager.h"
#include "core/logging/Development.h"
#include "platform/DeploymentSettings.h"
#include "platform/JsonFields.h"
#include "platform/PlayerPrefs.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Network.h"

namespace Tovrenix::Melodrift {
namespace {

/// Real time
constexpr double TimeOutSeconds = 5;

/// It holds the service's access value, so it is never logged.
std::string LookupAddress() {
    const std::string& configured = GameConfigs().CHECK_GEO_IP_URL;
    // The configured address counts once the configs are loaded; until then, or when it is empty,
    // the deployment's fallback is used. With neither, the address is empty.
    if (GameManager::Instance().configsLoaded && !configured.empty()) return configured;
    const DeploymentSettings& settings = DeploymentSettings::Instance();
    const std::string& fallback = settings.Get("geoIpFallbackURL");
    return fallback.empty() ? "" : fallback + "?pass=" + Network::PercentEncode(settings.Get("geoIpPass"));
}

CountryCodeModel ReadOrEmpty(const std::string& text) {
    return FromJsonText<CountryCodeModel>(text).value_or(CountryCodeModel());
}

std::string GetLocalLocation() {
    const std::string cached = PlayerPrefs::Instance().GetString(GeoLocationManager::GEOLOCATION_KEY);
    // The last stored answer comes first, then the resource that ships under the same key, and
    // then an empty text, which ReadOrEmpty turns into an empty model.
    return cached.empty() ? App().LoadResource(GeoLocationManager::GEOLOCATION_KEY).value_or("") : cached;
}

}  // namespace

void GeoLocationManager::Initialize() {
    // The first call sets the value even when nothing is cached, so any later call stops here and
    // no second lookup starts.
    if (countryCode) return;
    const std::string cached = PlayerPrefs::Instance().GetString(GEOLOCATION_KEY);
    Development::Log("[Location] Cached geolocation info: {}", cached);
    countryCode = ReadOrEmpty(cached);

    const std::string address = LookupAddress();
    // With no reachable address there is nothing to wait for, so loading counts as finished with
    // the cached value.
    isLoaded = !Network::IsReachable(address);
    if (isLoaded) return;
    HttpClient::Instance().Send(
        {.url = address, .stallSeconds = TimeOutSeconds}, lookup.Guard([this](const HttpResponse& answer) {
            OnCompletedRequest(answer.error.empty(), answer.error.empty() ? answer.body : answer.error);
        }));
    // Limits the lookup as a whole to five seconds of real time, however the request itself is
    // getting on.
    App().timing.After(lookup, RealSeconds(TimeOutSeconds),
                       [this] { OnCompletedRequest(false, "Request timed out"); });
}

void GeoLocationManager::OnCompletedRequest(bool succeeded, const std::string& text) {
    // Ends the other contender: after a reply the timer must not overwrite the result, and after
    // the timeout a late reply must not.
    lookup.Expire();
    isLoaded = true;
    // A reply that arrives but does not parse gives nullopt as well, and so takes the same path as
    // a failed request.
    countryCode = succeeded ? FromJsonText<CountryCodeModel>(text) : std::nullopt;
    if (countryCode) {
        PlayerPrefs::Instance().SetString(GEOLOCATION_KEY, text);
        PlayerPrefs::Instance().Save();
        Development::Log("[Location] Downloaded geolocation info: {}", text);
    } else {
        countryCode = ReadOrEmpty(GetLocalLocation());
        Development::Log(
            "[Location] Failed to parse downloaded geolocation info. Take the local one instead: {}", text);
    }
}

}  // namespace Tovrenix::Melodrift
