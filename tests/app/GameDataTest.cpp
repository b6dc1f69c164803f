/*
 * Launches the game against a loopback content server and checks which data it ends up with:
 * downloaded, saved or built in. Publish puts recognisable values on the server, Relaunch starts a
 * new application on the same data folder, and Downloaded looks for those values and names the
 * tables that have them. The tests vary the versions, the answers and the network between
 * launches. The two Configuration tests at the end need no server; they cover the overrides of
 * stored options and the highlights.
 */
#include <gtest/gtest.h>

#include "analytics/ABTestManager.h"
#include "core/data/EventManager.h"
#include "core/data/GameManager.h"
#include "core/data/SavedCopies.h"
#include "engine/base/Files.h"
#include "engine/text/Localization.h"
#include "platform/PlayerPrefs.h"
#include "platform/http/Network.h"
#include "support/LoopbackServer.h"
#include "support/TestGame.h"

namespace Tovrenix::Melodrift {
namespace {

const std::string Songs = "/md201/ConfigGeneral/Songdata_2018Mar2.csv";
const std::string Properties = "/md201/Apr2017/PropertyData.csv";
const std::string Achievements = "/md201/Apr2017/AchievementData.csv";
const std::string Texts = "/md201/ConfigGeneral/Localization_2018Feb1.csv";
const std::string Levels = "/md201/ConfigGeneral/MD2_ConfigLevel_Aug2.txt";
// Leaves out "/versions" on purpose: a test that breaks all of these still has a server that
// announces its versions.
const std::string AllFiles[] = {"/config", Songs, Properties, Achievements, Texts, Levels};

/// A returning player, and a content server on which every file is newer than the built-in one.
class GameData : public testing::Test {
protected:
    GameData() {
        game.settings = {{"gameVersionURL", server.Url("/versions")},
                         {"configURL", server.Url("/config")},
                         {"contentServerURL", server.Url()}};
        game.SkipOnBoarding();
        Publish(500);
    }

    void Publish(int version) {
        // Gives all five kinds of data the same version. Above the built-in ones it makes every
        // table worth fetching.
        server.Serve("/versions",
                     ToJson(GameVersionModel{version, version, version, version, version}).Dump());
        // The 7 is what Downloaded looks for; the key is there so that a test can search the disk
        // and the log for it.
        server.Serve("/config", R"({"secondsPerLife":7,"PARSE_DOT_NET_KEY":"downloaded-key"})");
        server.Serve(
            Songs,
            "ID,name,author,songURL,fileVersion,storeID,price,starsToUnlock,LvToUnlock,maxBPM,tickPerTile,"
            "speedModifier,category,speedPerStar,type,isRiredEraze\n7,Fresh,Us,,1,fresh,0,0,1,120,240,1,3,,0,"
            "0");
        server.Serve(Properties, *App().LoadResource("AchievementPropertyData") + "\n");
        // The extra line break changes the text but not the rows, so the copy can be told from the
        // built-in one and still be a good table.
        server.Serve(Achievements, *App().LoadResource("AchievementData") + "\n");
        server.Serve(Texts, "KEY,English\nretry,Once more");
        server.Serve(Levels, "header\n1\t0\t0\t77\t1");
    }
    // Everything in memory starts afresh, while saved copies and versions stay for the next launch
    // to find.
    void Relaunch() {
        game.NewApplication();
        game.LaunchAndStayOnSplash();
    }

    /// The names of the data that came from the server.
    static std::string Downloaded() {
        // The names are added in a fixed order, so a test can compare the whole text, and an empty
        // one means that nothing came from the server.
        GameManager& data = GameManager::Instance();
        std::string names;
        if (data.GameConfigs().secondsPerLife == 7) names += "config ";
        if (data.StoreData().listAllSongs.at(0)->name == "Fresh") names += "songs ";
        if (SavedCopies::LoadText(SavedCopies::ACHIEVEMENT_DATA_FILE) !=
            App().LoadResource("AchievementData"))
            names += "achievements ";
        if (Localization::Instance().Get("retry") == "Once more") names += "texts ";
        if (data.configUserLevel.GetConfigUserByLevel(1)->RewardRuby == 77) names += "levels ";
        return names;
    }

    // Declared before the game, so that its addresses exist when the settings are made and it is
    // destroyed after the game.
    LoopbackServer server;
    TestGame game;
};

TEST_F(GameData, EachFileIsFetchedOncePerVersionExceptTheLevelTable) {
    for (int run = 0; run < 2; ++run) {
        Relaunch();
        EXPECT_EQ(Downloaded(), "config songs achievements texts levels ");
    }
    // Two launches at one version: the level table is fetched both times, the others just once.
    for (const std::string& path : AllFiles) EXPECT_EQ(server.Hits(path), path == Levels ? 2 : 1) << path;
    // The served config does not mention this field, so a short download must not wipe out its
    // value.
    EXPECT_EQ(GameConfigs().maxLifeGuestUser, 15);

    for (const std::string& name : Files::List(game.dataFolder.Path()))
        EXPECT_EQ(Files::Read(game.dataFolder / name)->find("downloaded-key"), std::string::npos) << name;
    EXPECT_FALSE(game.Logged("downloaded-key"));

    // Set through beforeLaunch because Relaunch replaces the application. Without a network the
    // saved copies serve, and the level table is missing because it has none.
    game.beforeLaunch = [] { Network::Instance().switchedOff = true; };
    Relaunch();
    EXPECT_EQ(Downloaded(), "config songs achievements texts ");
}

TEST_F(GameData, TheBuiltInVersionsDownloadNothingElse) {
    server.Serve("/versions", ToJson(BuiltinVersions).Dump());
    Relaunch();
    EXPECT_EQ(Downloaded(), "");
    // The one request is for the versions themselves.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(GameData, ABadAnswerFallsBackAndIsNotCached) {
    using Reply = LoopbackServer::Reply;
    // An error status, an empty body, a web page in place of a table, and a connection cut within
    // a body that would parse up to that point.
    const Reply faults[] = {{"oops", 500},
                            {""},
                            {"<html>a,b\nc,d</html>"},
                            {.body = "a,b\nc,d\ne,f\ng,h", .fault = Reply::Fault::CutOff}};
    for (const Reply& fault : faults) {
        for (const std::string& path : AllFiles) server.Answer(path, fault);
        Relaunch();
        EXPECT_EQ(Downloaded(), "") << fault.body;
    }
    // The same version as before. Had a bad answer been noted down as version 500, nothing would
    // be fetched now.
    Publish(500);
    Relaunch();
    EXPECT_EQ(Downloaded(), "config songs achievements texts levels ");
}

TEST_F(GameData, ATableWhoseHeaderIsOneCellIsTaken) {
    const std::string builtin = *App().LoadResource("AchievementPropertyData");
    // Swaps the header for the single cell "h" and keeps the line break and all rows after it.
    const std::string headedH = "h" + builtin.substr(builtin.find('\n'));
    server.Serve(Properties, headedH);
    Relaunch();
    EXPECT_EQ(Downloaded(), "config songs achievements texts levels ");
    EXPECT_EQ(SavedCopies::LoadText(SavedCopies::ACHIEVEMENT_PROPERTY_DATA_FILE), headedH);
}

TEST_F(GameData, WhenANewerVersionCannotBeHadOnlyAchievementsUseTheOlderSavedCopy) {
    Relaunch();
    Publish(501);
    // The versions now say 501 but no file can be had. The saved copies of 500 are still on disk,
    // yet config, songs and texts fall back to the built-in data.
    for (const std::string& path : AllFiles) server.Answer(path, {"gone", 404});
    Relaunch();
    EXPECT_EQ(Downloaded(), "achievements ");
    // The older copy is passed over, not deleted or relabelled.
    EXPECT_EQ(SavedCopies::Load<GameConfigModel>(SavedCopies::GAME_CONFIG_FILE)->configVersion, 500);
}

TEST_F(GameData, SavedVersionsAreRaisedToTheBuiltInOnesButDownloadedOnesAreNot) {
    // An answer that names only the store is taken as it stands, with the other versions at their
    // defaults. When the next launch gets no answer, the saved 400 is raised to the built-in
    // version.
    server.Serve("/versions", R"({"store":400})");
    Relaunch();
    EXPECT_EQ(GameManager::Instance().VersionsData(), (GameVersionModel{.store = 400}));
    server.Answer("/versions", {"down", 503});
    Relaunch();
    EXPECT_EQ(GameManager::Instance().VersionsData(), BuiltinVersions);
}

TEST_F(GameData, OnlyTheDeploymentSettingsMayNameALocalFile) {
    const TempFolder local;
    const std::string levels = "file://" + local.Write("levels", "header\n1\t0\t0\t77\t1");
    // The level file is good and holds the usual 77, so its absence from the result comes from the
    // link alone: the config read from the deployment's setting may be a local file, but a link
    // inside it may not.
    const Json config = Json::Object({{"secondsPerLife", 7}, {"ConfigUserLevel_Link", levels}});
    game.settings["configURL"] = "file://" + local.Write("config", config.Dump());
    Relaunch();
    EXPECT_EQ(Downloaded(), "config songs achievements texts ");
}

TEST(Configuration, OverridesChangeABOptionsInMemoryWhenTheyAreInRange) {
    TestGame game;
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    // The stored 2 is kept and shows as B, since the override of 3 is out of range for levels. For
    // songs 3 is in range and shows as C, and the stored 7 must have been replaced by something
    // below 5.
    prefs.SetInt(ABTestManager::LEVEL_CONFIG_OPTION, 2);
    prefs.SetInt(ABTestManager::SONG_CONFIG_OPTION, 7);
    prefs.SetInt(ABTestManager::IN_GAME_ACHIEVEMENT_OPTION, 1);
    game.configure = [](GameConfigModel& config) {
        config.songConfigOverride = 3;
        config.levelConfigOverride = 3;
    };
    game.LaunchAndStayOnSplash();
    EXPECT_TRUE(game.Logged("Song Config: C"));
    EXPECT_TRUE(game.Logged("Level Config: B"));
    EXPECT_TRUE(game.Logged("In game achievement: A"));
    EXPECT_LT(prefs.GetInt(ABTestManager::SONG_CONFIG_OPTION), 5);
    EXPECT_EQ(prefs.GetInt(ABTestManager::IN_GAME_ACHIEVEMENT_OPTION), 1);
}

TEST(Configuration, AHighlightShowsOncePerVersion) {
    Sandbox sandbox;
    EXPECT_TRUE(EventManager::Instance().SocialNotifiable());
    EXPECT_FALSE(EventManager::Instance().IapNotifiable());
    // Turning it off has to outlast the application; a higher event version then brings it back.
    EventManager::Instance().SetSocialNotifiable(false);
    sandbox.NewApplication();
    EXPECT_FALSE(EventManager::Instance().SocialNotifiable());
    GameManager::Instance().configs.socialEventVersion = 2;
    EXPECT_TRUE(EventManager::Instance().SocialNotifiable());
}

}  // namespace
}  // namespace Tovrenix::Melodrift
