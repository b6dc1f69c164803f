/*
 * Binds the fields of the geo-IP reply to their JSON names and gives out the country in lower
 * case.
 */
#include "services/geo/CountryCodeModel.h"

#include "engine/base/Strings.h"
#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {

std::string CountryCodeModel::GetCountryCode() const {
    // "Germany" becomes "germany". The result is not empty even without a country, so a caller has
    // to compare with " ".
    return country.empty() ? " " : Strings::ToLower(country);
}

void CountryCodeModel::MapFields(JsonFields& map) {
    map("city", city)("country", country)("countryCode", countryCode)("isp", isp)("lat", lat)("lon", lon);
    map("org", org)("query", query)("region", region)("regionName", regionName)("status", status);
    map("timezone", timezone);
}

}  // namespace Tovrenix::Melodrift
