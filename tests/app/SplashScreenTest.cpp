/*
 * Takes the game through its start-up to the onboarding, home or update screen under differing
 * conditions: no server, a returning player, stalled or useless replies, an update prompt and
 * several system languages. The server's replies, the settings and the stored preferences are put
 * in place before the launch that uses them. A loopback server counts the requests, which shows
 * what a press on the retry button fetches again and what it leaves alone.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "app/startup/LanguageChoice.h"
#include "core/data/GameManager.h"
#include "core/scenes/SSSceneManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/text/Localization.h"
#include "platform/DeviceInfo.h"
#include "platform/PlayerPrefs.h"
#include "support/LoopbackServer.h"
#include "support/TestGame.h"

namespace Tovrenix::Melodrift {
namespace {

TEST(SplashScreen, AFirstRunWithoutAServerReachesOnBoardingWithoutAMessage) {
    TestGame game;
    game.Launch();
    game.WaitFor(Scenes::SplashScreen);
    // The limit is short beside the 16 that a stalled request is given in a later test, so a
    // launch held up by a time-out would fail here.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Logged("Entering the game"); }, 1));
    EXPECT_FALSE(game.IsShown("retry"));
    game.WaitFor(Scenes::OnBoarding);
    EXPECT_EQ(GameManager::Instance().isCPStatus, -1);
    EXPECT_FALSE(GameManager::Instance().StoreData().listAllSongs.empty());
}

TEST(SplashScreen, AReturningPlayerGoesHomeAndLaunchesAreCounted) {
    TestGame game;
    game.LaunchToHome();
    const std::string device = GameManager::Instance().DeviceID();
    // Acts as a restart: the start count of 2 and the unchanged device id below show that saved
    // data outlives the first application.
    game.NewApplication();
    game.LaunchToHome();
    EXPECT_EQ(GameManager::Instance().GameData().numStart, 2);
    EXPECT_EQ(GameManager::Instance().DeviceID(), device);
    EXPECT_EQ(GameManager::Instance().isCPStatus, 0);
}

TEST(SplashScreen, AFirstRunWaitsOnTheRetryButtonUntilTheVersionsFileComes) {
    LoopbackServer server;
    // The request arrives but its reply stalls, so the retry button can come only after the
    // time-out.
    server.Answer("/versions", {.fault = LoopbackServer::Reply::Fault::Stall});
    TestGame game;
    game.settings["gameVersionURL"] = server.Url("/versions");
    game.Launch();
    ASSERT_TRUE(game.WaitForOutside([&] { return server.Hits("/versions") == 1; }));
    game.Wait(1);
    game.Shoot("SplashScreen");
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanPress("retry"); }, 16));
    game.Wait(1);
    EXPECT_TRUE(game.Logged("Error downloading game version data: Request timed out"));
    game.Shoot("SplashScreen-retry");

    // While the loading cover is up the retry button must not take presses; the cover has to go
    // again before the test can use the button.
    SceneManager::Instance().SetLoadingVisible(true);
    game.Step();
    game.Shoot("Loading");
    EXPECT_FALSE(game.CanPress("retry"));
    SceneManager::Instance().SetLoadingVisible(false);

    // A network's sign-in page is a completed download that holds no versions. It must bring the
    // retry button back instead of letting the game go on.
    server.Serve("/versions", "<html>Please sign in to the network</html>");
    game.Press("retry");
    ASSERT_TRUE(game.WaitForOutside([&] { return server.Hits("/versions") == 2 && game.CanPress("retry"); }));

    server.Serve("/versions",
                 R"({"config":476,"store":422,"achievement":391,"localization":417,"configLevel":16})");
    game.Press("retry");
    ASSERT_TRUE(game.WaitForOutside([&] { return game.FrontScene() == GetName(Scenes::OnBoarding); }));
    // One stalled, one useless and one good reply make three requests, while the store data is set
    // up just once.
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(std::ranges::count(game.log, "Store data initialized..."), 1);
}

TEST(SplashScreen, ARetryLeavesStepsAloneThatAreUnderWay) {
    LoopbackServer server;
    // Against the test above, store is 423 instead of 422 and configLevel is 17 instead of 16. The
    // song data then stalls while the config level, for which the server has no answer set, fails.
    // That shows the retry button with one step still under way.
    server.Serve("/versions",
                 R"({"config":476,"store":423,"achievement":391,"localization":417,"configLevel":17})");
    server.Answer("/md201/ConfigGeneral/Songdata_2018Mar2.csv",
                  {.fault = LoopbackServer::Reply::Fault::Stall});
    TestGame game;
    game.settings = {{"gameVersionURL", server.Url("/versions")}, {"contentServerURL", server.Url()}};
    game.Launch();
    ASSERT_TRUE(game.WaitForOutside([&] { return game.CanPress("retry") && server.Requests().size() == 3; }));
    game.Wait(0.5);
    EXPECT_TRUE(game.ShowsText("Error downloading config level"));

    game.Press("retry");
    game.WaitFor(Scenes::OnBoarding, 20);
    // Still three, so the press did not start the stalled download a second time. Level 1 can be
    // looked up all the same, though its download failed.
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(std::ranges::count(game.log, "Initializing store data..."), 1);
    EXPECT_TRUE(GameManager::Instance().configUserLevel.GetConfigUserByLevel(1));
}

TEST(SplashScreen, AnUpdatePromptHoldsTheGameUp) {
    for (const bool mandatory : {false, true}) {
        TestGame game;
        game.configure = [&](GameConfigModel& config) {
            config.updatePrompt = mandatory ? "mandatory" : "optional";
        };
        game.SkipOnBoarding();
        game.Launch();
        game.WaitFor(Scenes::UpdatePopup);
        game.Wait(1);
        EXPECT_EQ(SceneManager::Instance().CurrentScene, Scenes::SplashScreen);
        ASSERT_EQ(game.CanPress("continue"), !mandatory);
        // A mandatory update offers no way on, so only the optional one is followed to the home
        // screen.
        if (mandatory) continue;
        game.Press("continue");
        EXPECT_TRUE(game.WaitUntil([] { return SSSceneManager::Instance()->IsSceneActive("HomeUI"); }));
    }
}

TEST(SplashScreen, ChoosesTheLanguage) {
    // A stored choice wins over the system's language, as in the German row. Chinese is mapped to
    // the table's own name for it, and the name that gets chosen is stored. ChineseSimplified has
    // no match: English is shown, but the stored value stays as it was, so the fallback is not
    // recorded as a choice.
    const struct {
        const char* system;
        const char* stored;
        const char* selected;
        const char* storedAfter;
    } cases[] = {
        {"Portuguese", "", "Portuguese", "Portuguese"},
        {"Chinese", "", "Chinese (Sim)", "Chinese (Sim)"},
        {"ChineseSimplified", "", "English", ""},
        {"German", "Chinese (Traditional)", "Chinese (Traditional)", "Chinese (Traditional)"},
    };
    for (const auto& [system, stored, selected, storedAfter] : cases) {
        TestGame game;
        DeviceInfo::Instance().systemLanguage = system;
        PlayerPrefs::Instance().SetString("cache_language", stored);
        game.LaunchAndStayOnSplash();
        EXPECT_EQ(Localization::Instance().Language(), selected);
        EXPECT_EQ(PlayerPrefs::Instance().GetString("cache_language"), storedAfter);
    }
    // The whole name before the # has to match. "Old Norse#a" merely contains the word and is
    // passed over; "Norse#b" matches and is returned without its ending.
    EXPECT_EQ(MatchLanguage({"Old Norse#a", "Norse#b"}, "Norse"), "Norse");
}

}  // namespace
}  // namespace Tovrenix::Melodrift
