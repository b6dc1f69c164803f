#pragma once

#include <string>

namespace Tovrenix {
class JsonFields;
}

namespace Tovrenix::Melodrift {

/// What the geo-IP service knows of the device's public address.
struct CountryCodeModel {
    std::string city;
    std::string country;
    std::string countryCode;
    std::string isp;
    float lat = 0;
    float lon = 0;
    std::string org;
    std::string query;
    std::string region;
    std::string regionName;
    std::string status;
    std::string timezone;

    /// `country`, not `countryCode`, in lower case; one blank without it.
    std::string GetCountryCode() const;
    void MapFields(JsonFields& map);
};

}  // namespace Tovrenix::Melodrift
