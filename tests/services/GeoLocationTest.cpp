/*
 * Follows the country lookup through good, broken, stalled and absent answers. LookUp starts a new
 * application on the same sandbox for each reply, so what one lookup stored is there for the next
 * one to fall back on, and the order of the calls within a test matters.
 */
#include <gtest/gtest.h>

#include "platform/DeploymentSettings.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"
#include "services/geo/GeoLocationManager.h"
#include "support/LoopbackServer.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

struct GeoLocation : testing::Test {
    /// Runs a lookup in a new application, and answers with the country that it ends on.
    std::string LookUp(const LoopbackServer::Reply& reply) {
        server.Answer("/geoip", reply);
        box.NewApplication();
        // The address is set after the application is renewed and before Initialize, which reads
        // it.
        EXPECT_FALSE(DeploymentSettings::Instance().Override(
            Json::Object({{"geoIpFallbackURL", server.Url("/geoip")}}).Dump()));
        GeoLocationManager& geo = GeoLocationManager::Instance();
        geo.Initialize();
        // The second call must not send a second request; the test below counts two hits for two
        // lookups.
        geo.Initialize();
        EXPECT_FALSE(geo.IsLoaded());
        // Only a stall may run into the time-out, however slow this machine is.
        box.frameTime = reply.fault == LoopbackServer::Reply::Fault::Stall ? 0.1 : 0;
        EXPECT_TRUE(box.frameTime > 0 ? box.WaitUntil([&] { return geo.IsLoaded(); }, 5.3)
                                      : box.WaitForOutside([&] { return geo.IsLoaded(); }));
        return geo.CountryCode()->country;
    }

    LoopbackServer server;
    Sandbox box;
};

TEST_F(GeoLocation, FallsBackToTheLastAnswerAndBeforeThatToTheBuiltInRecord) {
    // This has to come first: once a good answer is stored, a failure ends on that one and no
    // longer on the built-in record.
    EXPECT_EQ(LookUp({.status = 500}), "United States");
    EXPECT_EQ(LookUp({R"({"country":"Viet Nam","countryCode":"VN","lat":10.8})"}), "Viet Nam");
    ASSERT_EQ(server.Hits("/geoip"), 2);
    EXPECT_EQ(server.Requests()[0].query, "pass=Wexdalq7Mrn");

    EXPECT_EQ(LookUp({"<html>"}), "Viet Nam");
    EXPECT_EQ(LookUp({.fault = LoopbackServer::Reply::Fault::Stall}), "Viet Nam");
    EXPECT_TRUE(box.Logged("Take the local one instead: Request timed out"));
    // The query carries a password, which must not show up in the log.
    EXPECT_FALSE(box.Logged("Wexdalq7Mrn"));
}

TEST_F(GeoLocation, EndsAtOnceOfflineEvenWithADamagedCache) {
    PlayerPrefs::Instance().SetString("geolocation", "{\"country\": ");
    GeoLocationManager& geo = GeoLocationManager::Instance();
    geo.Initialize();
    // No address is set here, so Initialize finishes within the call. The cached text breaks off
    // in the middle and is passed over, leaving a single space as the code.
    EXPECT_TRUE(geo.IsLoaded());
    EXPECT_EQ(geo.CountryCode()->GetCountryCode(), " ");
}

}  // namespace
}  // namespace Tovrenix::Melodrift
