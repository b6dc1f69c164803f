/*
 * Runs the online features end to end, with several simulated devices talking to one local
 * backend. The fixture brings up the server and a first device, and each further device goes
 * through Start to reach the same server. The tests change progress through the profile
 * singletons, drive the screens by name, and let traffic finish with Settle before they check
 * anything. Results are read on the device, in the backend's replies, or in the files the server
 * leaves in its state folder. The singletons belong to whichever device is in use, so the order in
 * which devices are started and used matters.
 */
#include <gtest/gtest.h>

#include "core/data/GameManager.h"
#include "engine/base/Files.h"
#include "engine/draw/Image.h"
#include "platform/backend/ParseClient.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"
#include "services/geo/GeoLocationManager.h"
#include "services/leaderboards/LeaderboardManager.h"
#include "services/leaderboards/SongLeaderboardManager.h"
#include "support/LocalServer.h"
#include "support/OnlineGame.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

// Fetches the instance on each call, so an expectation reads the profile that is current at that
// moment and not one held from an earlier device.
ProfileHelper& Profile() {
    return ProfileHelper::Instance();
}

/// Against the real backend of localserver/, which takes seconds to start: hence few, long tests.
class CloudJourney : public testing::Test {
protected:
    CloudJourney() { Start(game); }

    // The settings go in before the device starts, so that its launch already talks to the local
    // server.
    void Start(OnlineGame& device) {
        device.settings = server.settings;
        device.Start();
    }
    // Turns a callback request into a return value. It makes the fixture's game current, passes a
    // callback that stores the reply, and lets Settle run the traffic. If nothing has come by
    // then, the caller gets the "no answer" reply. The callback writes to a local variable, so the
    // reply has to arrive during Settle.
    ParseReply Ask(const std::function<void(ParseClient&, ParseClient::OnReply)>& call) {
        game.Use();
        ParseReply answer{"no answer"};
        call(ParseClient::Instance(), [&](const ParseReply& reply) { answer = reply; });
        game.Settle();
        return answer;
    }
    // The request goes out from the fixture's game, whichever device was driven last, so the
    // account logged in there decides what the backend allows.
    ParseReply Call(const char* function, const Json& parameters) {
        return Ask(
            [&](ParseClient& client, auto onReply) { client.CallFunction(function, parameters, onReply); });
    }

    // Members are built in this order and destroyed in reverse, so the server is up before the
    // game starts and outlives it.
    LocalServer server{{"backend"}};
    OnlineGame game;
};

TEST_F(CloudJourney, OtherDevicesMeetTheConflictAndTakeEitherSide) {
    EXPECT_EQ(GeoLocationManager::Instance().CountryCode()->country, "Austria");
    Profile().SetCurrentDiamond(1250);
    Profile().AddSong("Canon").UpdateStars(3);
    AchievementHelper::Instance().LogAchievement("numTurnPlayed", 7);
    game.Press("crowns");
    game.Settle();
    game.Wait(1);
    game.Shoot("Leaderboard-guest");
    game.Press("Leaderboard/login");
    game.Settle();
    game.Shoot("TestLogin");
    game.ChooseAccount();
    ASSERT_TRUE(Profile().IsFacebookLinked());

    // This device earns progress of its own before it logs in, so that there is a conflict to
    // settle. The crown and the achievement are there to be lost: after the cloud side is kept,
    // the checks expect 0 crowns and no unlocked achievement, which a merge of both sides would
    // not give.
    OnlineGame second;
    Start(second);
    Profile().AddSong("JingleBells").UpdateCrowns(1);
    AchievementHelper::Instance().LogAchievement("songFinish", 3);
    // Without this, the later check that no achievement is unlocked could pass without anything
    // having been removed.
    ASSERT_FALSE(AchievementHelper::Instance().GetUnlockedAchievements().empty());
    second.LogIn();
    second.ShootAllShapes("ProfileConflict");
    second.Press("cloud/keep");
    second.Settle();
    // A fresh application shows that the choice was saved and not merely held in memory.
    second.NewApplication();
    second.LaunchToHome();
    EXPECT_TRUE(Profile().IsFacebookLinked());
    EXPECT_EQ(Profile().CurrentDiamond(), 1250);
    EXPECT_EQ(Profile().GetStars("Canon"), 3);
    EXPECT_EQ(Profile().TotalCrowns(), 0);
    EXPECT_EQ(AchievementHelper::Instance().GetPropertyValue("numTurnPlayed"), 7);
    EXPECT_EQ(AchievementHelper::Instance().GetPropertyValue("songFinish"), 0);
    EXPECT_TRUE(AchievementHelper::Instance().GetUnlockedAchievements().empty());

    OnlineGame third;
    Start(third);
    // Far fewer diamonds than the 1250 in the cloud, so keeping the local side has to win by
    // choice and not because it is the larger number.
    Profile().SetCurrentDiamond(5);
    third.LogIn();
    third.Press("local/keep");
    third.Settle();
    EXPECT_EQ(Profile().CurrentDiamond(), 5);
    // Call switches back to the first game, so this 5 comes from the backend and not from the
    // third device's memory.
    EXPECT_EQ(Call("GetPlayerDataV1", Json::Object({{"userId", "1001"}})).value["diamonds"].AsInt(), 5);
}

TEST_F(CloudJourney, APlayerClimbsPastAFriendAndSharesTheResult) {
    {
        // The rival lives only in this block. What remains of it afterwards is the record on the
        // server, which is all the player has to beat.
        OnlineGame rival;
        Start(rival);
        Profile().AddSong("twinkle_pt").UpdateStars(1);
        rival.LogIn("Ben Baritone");
        SongLeaderboardManager::Instance().UpdateMySongRecord("twinkle_pt", 0, 1, 25);
        rival.Settle();
    }
    game.LogIn();
    game.Press("friends");
    game.Settle();
    EXPECT_TRUE(game.ShowsText("Ben Baritone"));
    EXPECT_EQ(LeaderboardManager::Instance().FriendLeaderboard.Leaderboard()->myRank, 2);
    // Taken before the song is played. Among friends the exact ranks 2 and then 1 are known, but
    // for the world the test only asks that the number gets smaller.
    const int worldRank = LeaderboardManager::Instance().GlobalLeaderboard.Leaderboard()->myRank;
    game.Back();

    game.Press("twinkle_pt/play");
    game.WaitFor(Scenes::MainGame);
    TestPlayer player(game);
    player.Start();
    player.PlayToMilestone(2);
    player.Miss();
    game.WaitFor(Scenes::ContinuePopup);
    game.Press("giveUp");
    game.WaitFor(Scenes::ResultUI);
    // Popups may cover the result, one after another and with delays between them. Each round
    // closes whatever is in front unless it is the result itself. All eight rounds run even when
    // the result is already in front, because a popup may still follow.
    for (int second = 0; second < 8; ++second) {
        game.Settle();
        if (game.FrontScene() != GetName(Scenes::ResultUI)) game.Back();
        game.Wait(0.4);
    }
    EXPECT_EQ(LeaderboardManager::Instance().FriendLeaderboard.Leaderboard()->myRank, 1);
    EXPECT_LT(LeaderboardManager::Instance().GlobalLeaderboard.Leaderboard()->myRank, worldRank);

    game.Press("ResultUI/leaderboard");
    game.Press("friends");
    game.Settle();
    EXPECT_EQ(SongLeaderboardManager::Instance()
                  .FriendLeaderboards.GetLeaderboard("twinkle_pt")
                  ->RecordBelowMe()
                  ->userName,
              "Ben Baritone");
    game.Shoot("SongLeaderboardPopup-friends");
    game.Press("world");
    game.Settle();
    game.ShootAllShapes("SongLeaderboardPopup");
    game.Back();

    game.Press("ResultUI/share");
    game.Press("comment");
    game.Type("Two stars!");
    game.Wait(0.6);
    game.ShootAllShapes("ShareFacebookPopUp");
    game.Press("post");
    game.ChooseAccount();
    game.Wait(1);
    game.Settle();
    const std::vector<std::string> posted = Files::List(server.state / "photos");
    // The lines below index into the list, so a wrong count must end the test here. The first file
    // listed has to decode as an image, and the second holds the comment word for word.
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_TRUE(Image::Decode(*Files::Read(server.state / ("photos/" + posted[0]))));
    EXPECT_EQ(Files::Read(server.state / ("photos/" + posted[1])), "Two stars!");

    game.Open(Scenes::Leaderboard);
    game.Settle();
    game.Shoot("Leaderboard-friends");
    game.Press("world");
    game.Settle();
    game.Wait(1);
    game.ShootAllShapes("Leaderboard");

    const Json asked = Json::Object({{"friends", Json::Array({"1001", "1002"})}});
    EXPECT_EQ(Call("GetFriendSongLeaderboards", asked).value["leaderboards"][0]["records"].Size(), 1u);
}

TEST_F(CloudJourney, TheBackendTakesFeedbackAndKeepsPlayersApart) {
    const Json ada = Json::Object({{"userId", "1001"}});
    EXPECT_TRUE(Call("GetPlayerDataV1", ada).IsFaulted());
    // The user id names one player and the token another, and the backend must not accept the
    // pair.
    EXPECT_TRUE(Ask([](ParseClient& client, auto onReply) {
                    client.LogInWithFacebook("1001", "test.1002.email", {}, onReply);
                }).IsFaulted());

    game.LogIn("Ben Baritone");
    game.Back();
    Json record = Json::Object({{"userId", "1001"},
                                {"userName", "x"},
                                {"songId", "Canon"},
                                {"crowns", 0},
                                {"stars", 0},
                                {"score", 1}});
    // The same question as before the login. Being logged in as somebody else must not open this
    // player's data.
    EXPECT_TRUE(Call("GetPlayerDataV1", ada).IsFaulted());
    EXPECT_TRUE(Call("UpdatePlayerData", Json::Object({{"jsonData", record.Dump()}})).IsFaulted());
    EXPECT_TRUE(Call("UpdateSongRecord", record).IsFaulted());
    // Only the user id differs from the record refused just above, which shows that the refusal
    // was about whose record it is and not about its form.
    EXPECT_FALSE(Call("UpdateSongRecord", record.Set("userId", "1002")).IsFaulted());

    game.Press("settingsTab");
    game.Press("feedback");
    game.Press("FeedbackPopup/message");
    game.Type("The second crown is too hard for me.");
    game.Press("FeedbackPopup/email");
    game.Type("ben@melodrift.example");
    game.Press("submit");
    game.Settle();
    game.WaitFor(Scenes::HomeUI);
    EXPECT_FALSE(game.Logged("Backend call failed: classes/"));

    const auto find = [&](const char* className, const char* field, const char* value) {
        return Ask(
            [&](ParseClient& client, auto onReply) { client.FindFirst(className, field, value, onReply); });
    };
    // Even a logged-in player may not search these classes. Comparing the exact error tells a
    // refusal from a search that merely found nothing.
    for (const char* closed : {"UserFeedback", "SongRequest", "RatingFeedbacks", "Player"})
        EXPECT_EQ(find(closed, "objectId", "any").error, "Permission denied") << closed;

    // The counter starts at 1 and Increment(1) must bring it to 2; a backend that stored the
    // operand instead of adding it would leave 1. The object has to be settled first, since the
    // update needs the objectId that the search returns.
    ParseClient::Instance().CreateObject("SURVEY", Json::Object({{"dataName", "Yes"}, {"counters", 1}}));
    game.Settle();
    ParseClient::Instance().UpdateObject("SURVEY",
                                         find("SURVEY", "dataName", "Yes").value["objectId"].AsString(),
                                         Json::Object({{"counters", ParseClient::Increment(1)}}));
    game.Settle();
    EXPECT_EQ(find("SURVEY", "dataName", "Yes").value["counters"].AsInt(), 2);

    // The same server offers every data file.
    Files::MakeFolders(server.state / "content");
    // The file has to be in place before the new application launches, because the log of that
    // launch is what the checks below read.
    server.state.Write(
        "content/versions.json",
        R"({"config":900,"store":900,"achievement":900,"localization":900,"configLevel":900})");
    game.NewApplication();
    game.LaunchToHome();
    EXPECT_TRUE(game.Logged("New game config data loaded, version: 900"));
    EXPECT_TRUE(game.Logged("New game store data loaded, version: 900"));
    EXPECT_FALSE(game.Logged("Failed to download"));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
