/*
 * Plays logins and profile pushes against a scripted backend and checks what ends up linked, sent
 * and stored. The CloudSyncing fixture starts a game that is pointed at the backend; a test then
 * scripts the replies, logs in or lets game time pass, settles, and reads the profile and the
 * backend's call counts. Replies have to be set before the step that asks for them. The two
 * TestLogin cases do without the backend, to see how the login answers when there is nothing
 * behind it.
 */
#include <gtest/gtest.h>

#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Files.h"
#include "platform/backend/ParseClient.h"
#include "profile/ProfileHelper.h"
#include "profile/model/CloudDataModel.h"
#include "services/cloud/CloudSync.h"
#include "services/facebook/FacebookManager.h"
#include "support/OnlineGame.h"
#include "support/ScriptedBackend.h"

namespace Tovrenix::Melodrift {
namespace {

ProfileHelper& Profile() {
    return ProfileHelper::Instance();
}

class CloudSyncing : public testing::Test {
protected:
    CloudSyncing() {
        // The settings are handed over before Start, so that the game meets the scripted backend
        // from its first request on.
        game.settings = backend.settings;
        game.Start();
    }

    void StoreInCloud(const UserDataModel& profile) {
        // This is what a login will find in the cloud, so it has to be called before LogIn.
        backend.Function("GetPlayerDataV1", CloudDataModel(profile, "1", "Ada Allegro").ToJson());
    }
    // Counts the pushes that reached the backend, refused ones included.
    int Pushes() const { return backend.Calls("UpdatePlayerData"); }
    /// Long enough for the periodic check to find a push due.
    void LetAPushFallDue() {
        // Steps of a tenth of a second cover the long wait in a sixth of the frames that the usual
        // 1/60 would take. The usual step is put back afterwards, so a test that wants long steps
        // again has to set them itself.
        game.frameTime = 0.1;
        game.Wait(2 * GameConfigs().timeSyncData + 1);
        game.frameTime = 1.0 / 60;
    }

    // Declared before the game, so that it is built first and outlives the game, which may still
    // have requests to it when it is torn down.
    ScriptedBackend backend;
    OnlineGame game;
};

TEST_F(CloudSyncing, ANewPlayerIsLinkedPushedAndStaysLinkedWithNoSecretInTheClear) {
    game.LogIn();
    EXPECT_TRUE(Profile().IsFacebookLinked());
    EXPECT_EQ(Profile().UserData()->email, "ada@melodrift.example");
    // The profile travels as JSON text inside the JSON parameters, hence the second parse.
    const Json pushed = *Json::Parse(backend.LastParameters("UpdatePlayerData")["jsonData"].AsString());
    EXPECT_EQ(pushed["userId"].AsString(), "1");
    EXPECT_EQ(pushed["lastSyncDevice"].AsString(), GameManager::Instance().DeviceID());

    // Two further launches on the same data folder show that the link and the friends come back
    // from what was stored, without another LogIn.
    for (int run = 0; run < 2; ++run) {
        game.NewApplication();
        game.LaunchToHome();
        game.Settle();
        EXPECT_TRUE(Profile().IsFacebookLinked());
        EXPECT_TRUE(FacebookManager::Instance().HasFriends());
    }
    // The device signs in again once per backend version, and its failure changes nothing.
    EXPECT_EQ(backend.Hits("/parse/login"), 1);
    EXPECT_TRUE(ParseClient::Instance().CurrentUser());

    // The log and each file in the data folder are searched for the same marker, so a token
    // written out by any part of the game fails the test.
    EXPECT_FALSE(game.Logged("secret-"));
    for (const std::string& name : Files::List(game.dataFolder.Path()))
        EXPECT_EQ(Files::Read(game.dataFolder / name)->find("secret-"), std::string::npos) << name;

    CloudSync::Instance().LogoutFacebook();
    EXPECT_FALSE(Profile().IsFacebookLinked());
    EXPECT_FALSE(ParseClient::Instance().CurrentUser());
}

TEST_F(CloudSyncing, EveryFailedLoginEndsUnlinkedAndCanBeTriedAgain) {
    const int diamonds = Profile().CurrentDiamond();
    const auto expectOfferedAgain = [&](const std::string& after) {
        game.Settle();
        EXPECT_FALSE(Profile().IsFacebookLinked()) << after;
        EXPECT_TRUE(game.CanPress("Leaderboard/login")) << after;
        EXPECT_FALSE(game.IsShown("loggingIn")) << after;
    };
    game.Open(Scenes::Leaderboard);
    game.Press("Leaderboard/login");
    // A second login while the first is under way has to be ignored, which the single fetch of the
    // accounts confirms.
    CloudSync::Instance().LoginFacebook();
    game.Settle();
    EXPECT_EQ(backend.Hits("/graph/test-accounts"), 1);
    game.Back();
    expectOfferedAgain("cancelling");

    backend.Serve("/graph/me", "[]");
    backend.Answer("/parse/users", {"down", 503});
    game.LogIn();
    expectOfferedAgain("a refused sign-in");

    const std::pair<std::string, std::string> nonsense[] = {{"/parse/users", "{}"},
                                                            {"/parse/functions/GetPlayerDataV1", "<html>"},
                                                            {"/parse/functions/GetPlayerDataV1", "{}"}};
    for (const auto& [path, body] : nonsense) {
        // Each round first restores a good sign-in and then spoils one path. In the first round
        // the spoiled path is the sign-in itself; in the other two the sign-in succeeds and the
        // reading of the profile fails.
        backend.Serve("/parse/users", R"({"objectId":"user1","sessionToken":"s"})");
        backend.Serve(path, body);
        game.Press("Leaderboard/login");
        expectOfferedAgain(path + body);
    }
    EXPECT_EQ(Profile().CurrentDiamond(), diamonds);
    EXPECT_EQ(Pushes(), 0);
}

TEST_F(CloudSyncing, AFailedPushIsRepeatedAndASuccessfulOneIsNot) {
    // Without a login a push that falls due is not sent.
    LetAPushFallDue();
    game.Settle();
    EXPECT_EQ(Pushes(), 0);

    backend.Answer("/parse/functions/UpdatePlayerData", {"down", 500});
    game.LogIn();
    EXPECT_EQ(Pushes(), 1);
    // Saving again right after the failure does not push at once; the repeat is left to the
    // periodic check.
    Profile().SaveUserData();
    game.Settle();
    EXPECT_EQ(Pushes(), 1);

    backend.Function("UpdatePlayerData", "null");
    game.frameTime = 0.1;
    // The repeat may take up to 130 seconds of game time. The final count of two is the refused
    // push and the accepted one, and a further period adds none.
    ASSERT_TRUE(game.WaitUntil([] { return Profile().isCloudDataSaved; }, 130));
    game.Settle();
    LetAPushFallDue();
    game.Settle();
    EXPECT_EQ(Pushes(), 2);
}

TEST_F(CloudSyncing, APushMadeAtQuittingStillArrives) {
    game.LogIn();
    LetAPushFallDue();
    game.Settle();
    // The earlier push is out of the way by now, so the new number can reach the backend just by a
    // push made after this line.
    Profile().SetCurrentDiamond(4321);
    game.Use().Shutdown();
    game.NewApplication();
    EXPECT_NE(backend.LastParameters("UpdatePlayerData")["jsonData"].AsString().find("4321"),
              std::string::npos);
}

TEST_F(CloudSyncing, ACopyThatDiffersOnlyInResultsLinksWithoutAQuestion) {
    UserDataModel cloud = *Profile().UserData();
    cloud.userName = "Ada Allegro";
    cloud.email = "ada@melodrift.example";
    // A different score alone raises no conflict. The link is made without a question, and the
    // score of 0 on the device stays instead of 999.
    cloud.songs.front().score = 999;
    StoreInCloud(cloud);
    game.LogIn();
    EXPECT_EQ(game.FrontScene(), GetName(Scenes::Leaderboard));
    EXPECT_TRUE(Profile().IsFacebookLinked());
    EXPECT_EQ(Profile().Songs().front().score, 0);
}

TEST_F(CloudSyncing, AConflictCannotBeBackedOutOfAndAScreenChangeEndsTheLogin) {
    UserDataModel cloud = *Profile().UserData();
    // One diamond of difference is enough to make the login stop and ask which profile to keep.
    cloud.diamond += 1;
    StoreInCloud(cloud);
    game.LogIn();
    game.Back();
    EXPECT_TRUE(game.SettlesOn(Scenes::ProfileConflict));
    EXPECT_TRUE(game.ShowsText("Cannot go back at this stage"));
    EXPECT_TRUE(CloudSync::Instance().IsLoggingIn());

    // Unlike the back key, a change of scene from elsewhere does end the login, and the profile
    // stays unlinked.
    SceneManager::Instance().OnProgressChangeScene(Scenes::OnBoarding);
    game.WaitFor(Scenes::OnBoarding);
    EXPECT_FALSE(CloudSync::Instance().IsLoggingIn());
    EXPECT_FALSE(Profile().IsFacebookLinked());
}

TEST_F(CloudSyncing, ALapsedSessionIsDroppedAndRenewedForTheNextPush) {
    backend.Answer("/parse/functions/UpdatePlayerData",
                   {R"({"code":209,"error":"Invalid session token"})", 400});
    game.LogIn();
    EXPECT_FALSE(ParseClient::Instance().CurrentUser());

    backend.Function("UpdatePlayerData", "null");
    // The session was dropped by the refused push, so this save has to sign in again before it can
    // send. The refused push and this one make two.
    Profile().ForceSaveUserData();
    game.Settle();
    EXPECT_TRUE(ParseClient::Instance().CurrentUser());
    EXPECT_EQ(Pushes(), 2);
    EXPECT_TRUE(Profile().isCloudDataSaved);
}

TEST(TestLogin, AKitThatHasNotStartedStillAnswers) {
    const Sandbox sandbox;
    std::vector<int> codes;
    const auto note = [&](const CallbackFromFacebook& answer) { codes.push_back(answer.result_code); };
    FacebookManager::Instance().FBLogin(note);
    FacebookManager::Instance().RequestPublishAction(note);
    // The codes are compared without letting a frame pass, so both calls must answer before they
    // return: -101 for the login, -103 for the publish request.
    EXPECT_EQ(codes, (std::vector{-101, -103}));
}

TEST(TestLogin, SaysHowToGetAccountsWhenThereIsNoServer) {
    // No settings are given to this game, so the login has no server to take accounts from and
    // shows a hint instead.
    OnlineGame game;
    game.Start();
    game.Press("crowns");
    game.Press("Leaderboard/login");
    game.Settle();
    EXPECT_TRUE(game.ShowsText("local server"));
    game.Shoot("TestLogin-no-server");
    game.Press("TestLogin/cancel");
    game.Settle();
    EXPECT_TRUE(game.CanPress("Leaderboard/login"));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
