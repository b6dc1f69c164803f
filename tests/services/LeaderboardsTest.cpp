/*
 * Checks the overall and the per-song boards, both as data and in their popups. A test scripts the
 * backend's reply, sets the player's best with SetBest and calls RequestData, directly or through
 * a popup; the board then merges the player's row into the received records and works out the
 * rank. RequestData answers true when the board at hand will do and false when a new answer is
 * awaited. Boards are kept across runs, so several tests go on in a new application or with a
 * fresh list object.
 */
#include <gtest/gtest.h>

#include "core/data/GameManager.h"
#include "engine/draw/Image.h"
#include "engine/text/Label.h"
#include "profile/ProfileHelper.h"
#include "profile/model/CloudDataModel.h"
#include "services/facebook/FacebookAvatar.h"
#include "services/facebook/FacebookPicture.h"
#include "services/leaderboards/LeaderboardManager.h"
#include "services/leaderboards/SongLeaderboardManager.h"
#include "support/OnlineGame.h"
#include "support/ScriptedBackend.h"

namespace Tovrenix::Melodrift {
namespace {

// The store id of the catalogue's song number 1, so SetBest(Song) and SongNumber(1) speak of the
// same song.
const std::string Song = "twinkle_pt";

class Leaderboards : public testing::Test {
protected:
    Leaderboards() {
        game.settings = backend.settings;
        game.Start();
    }

    static void SetBest(const std::string& songId, int crowns, int stars, int score) {
        PlayerSong& record = ProfileHelper::Instance().AddSong(songId);
        record.crowns = crowns;
        record.stars = stars;
        record.score = score;
    }
    static SongPtr SongNumber(int id) { return GameManager::Instance().StoreData().GetSongDataModelById(id); }
    // Asks the singleton on each call, so it can be used on either side of NewApplication, where a
    // reference held from before might not.
    static LeaderboardController& World() { return LeaderboardManager::Instance().GlobalLeaderboard; }
    static SongLeaderboardList& SongWorld() { return SongLeaderboardManager::Instance().GlobalLeaderboards; }

    ScriptedBackend backend;
    OnlineGame game;
};

TEST_F(Leaderboards, TheOverallBoardMergesThePlayerInAndIsAskedAgainOnlyWhenStaleOrTopped) {
    backend.Function("GetGlobalLeaderboard",
                     R"({"rank":41,"records":[{"userId":"c","crowns":0,"stars":1,"value":99999999},
        null,{"userId":"a","crowns":2,"stars":0},{"userId":"b","crowns":1,"stars":9999}]})");
    SetBest(Song, 1, 3, 100);
    EXPECT_FALSE(World().RequestData());
    // The second request is made while the first is under way and must not reach the backend, as
    // the count of one below shows.
    EXPECT_FALSE(World().RequestData());
    ASSERT_TRUE(game.WaitForOutside([] { return World().Leaderboard(); }));
    EXPECT_EQ(backend.Calls("GetGlobalLeaderboard"), 1);
    EXPECT_EQ(backend.LastParameters("GetGlobalLeaderboard").Dump(), R"({"crowns":1,"stars":3})");
    // The backend's rank belongs to the first record. The player stands at index 2, so 41 + 2 =
    // 43.
    EXPECT_EQ(World().Leaderboard()->myRank, 43);
    EXPECT_EQ(World().Leaderboard()->records.at(2).userName, "You");

    // The board is still good after 599 seconds and stale after 601.
    game.host.Pass(599);
    EXPECT_TRUE(World().RequestData());
    game.host.Pass(2);
    EXPECT_FALSE(World().RequestData());
    game.Settle();

    game.NewApplication();
    game.LaunchToHome();
    // The stored board is still fresh after a restart, because its age was kept with it.
    EXPECT_TRUE(World().RequestData());
    backend.Function("GetGlobalLeaderboard", R"({"records":[]})");
    // Three crowns beat the top record's two, so the fresh board no longer reaches high enough and
    // is asked for again.
    SetBest(Song, 3, 3, 100);
    EXPECT_FALSE(World().RequestData());
    game.Settle();
    // An answer without records does not wipe the board: the three earlier ones and the player
    // remain.
    EXPECT_EQ(World().Leaderboard()->records.size(), 4u);
    LeaderboardManager::Instance().UpdateMyNewRecord();
    // The player now stands at index 0, so the rank is 41 + 0.
    EXPECT_EQ(World().Leaderboard()->myRank, 41);
}

TEST_F(Leaderboards, ABoardMadeWithoutAnAnswerIsNeverFresh) {
    LeaderboardController& friends = LeaderboardManager::Instance().FriendLeaderboard;
    // Without a login there are no friends to ask about, so the answer is true and no request is
    // awaited.
    EXPECT_TRUE(friends.RequestData());
    EXPECT_TRUE(SongLeaderboardManager::Instance().FriendLeaderboards.RequestData(Song));
    // This makes a board of the player's own result. It must not pass for an answer, or the
    // request after the login below would be skipped.
    LeaderboardManager::Instance().UpdateMyNewRecord();
    game.NewApplication();
    game.LaunchToHome();
    EXPECT_TRUE(SongLeaderboardManager::Instance().FriendLeaderboards.RequestData(Song));

    game.LogIn();
    EXPECT_FALSE(LeaderboardManager::Instance().FriendLeaderboard.RequestData());
    EXPECT_FALSE(SongLeaderboardManager::Instance().FriendLeaderboards.RequestData(Song));
    EXPECT_FALSE(World().RequestData());
    EXPECT_EQ(World().Leaderboard()->records.size(), 1u);
}

TEST_F(Leaderboards, NumbersFromOutsideNeitherOverflowNorIndexOutOfRange) {
    // A list made after this write reads the stored boards from the file. The null board counts as
    // absent, and the index of -5 with no records must lead to no record below instead of a read
    // outside the list.
    game.dataFolder.Write("FriendSongLeaderboards",
                          R"({"leaderboards":{"gone":null,"odd":{"myIndex":-5,"records":null}}})");
    SongLeaderboardListFriend friends;
    EXPECT_FALSE(friends.GetLeaderboard("gone"));
    EXPECT_FALSE(friends.GetLeaderboard("odd")->RecordBelowMe());

    // The player's rank would be one more than the largest int, and comparing scores by
    // subtraction would overflow against the smallest. The right order is high, the player, low.
    backend.Function("GetGlobalSongLeaderboard", R"({"data":{"rank":2147483647,"records":[
        {"userId":"low","score":-2147483648},{"userId":"high","score":2147483647,"crowns":2147483647}]}})");
    SetBest(Song, 0, 1, 10);
    game.Open(Scenes::SongLeaderboardPopup, SongNumber(1));
    game.Settle();
    EXPECT_EQ(SongWorld().GetLeaderboard(Song)->RecordBelowMe()->userId, "low");
}

TEST_F(Leaderboards, ABetterResultClimbsTheSongBoardAndIsPushedOnlyWhenLinked) {
    backend.Function("GetGlobalSongLeaderboard", R"({"data":{"rank":120,"records":[
        {"userId":"a","score":500,"stars":3},{"userId":"b","score":499,"crowns":3},{"userId":"c","score":90}]}})");
    SongWorld().RequestData(Song);
    game.Settle();
    // The player has no score yet and comes behind all three records: 120 + 3 = 123.
    EXPECT_EQ(SongWorld().GetLeaderboard(Song)->myRank, 123);

    SongLeaderboardManager::Instance().UpdateMySongRecord(Song, 0, 2, 500);
    // Songs are ranked by score, so 500 passes b's 499 in spite of its three crowns, while a stays
    // ahead on the tie. The rank goes from 123 to 121, a climb of 2.
    EXPECT_EQ(SongWorld().GetLeaderboard(Song)->MyRankUp(), 2);
    EXPECT_EQ(SongWorld().GetLeaderboard(Song)->RecordBelowMe()->userId, "b");
    SongLeaderboardListGlobal nextRun;
    EXPECT_EQ(nextRun.GetLeaderboard(Song)->myRank, 121);
    // The new rank is stored, but the climb is not shown again in the next run.
    EXPECT_EQ(nextRun.GetLeaderboard(Song)->MyRankUp(), 0);

    game.LogIn();
    SongLeaderboardManager::Instance().UpdateMySongRecord(Song, 1, 3, 600);
    game.Settle();
    // The first result was reported while unlinked and is not sent later, so the one call carries
    // the second result.
    EXPECT_EQ(backend.Calls("UpdateSongRecord"), 1);
    EXPECT_EQ(
        backend.LastParameters("UpdateSongRecord").Dump(),
        R"({"userId":"1","userName":"Ada Allegro","songId":"twinkle_pt","crowns":1,"stars":3,"score":600})");
}

TEST_F(Leaderboards, TheSongPopupShowsItsLockedLoadingAndErrorStates) {
    game.Open(Scenes::SongLeaderboardPopup, SongNumber(1));
    // Without a star on the song the popup shows what has to be earned, not the invitation to log
    // in.
    EXPECT_TRUE(game.ShowsText("Earn 1"));
    EXPECT_FALSE(game.IsShown("invitation"));
    game.Shoot("SongLeaderboardPopup-locked");

    SetBest(Song, 0, 1, 10);
    backend.Answer("/parse/functions/GetGlobalSongLeaderboard",
                   {.fault = LoopbackServer::Reply::Fault::Stall});
    // The popup was opened before the star was earned, so the tab is pressed again to make it look
    // at the record anew.
    game.Press("world");
    EXPECT_TRUE(game.IsShown("SongLeaderboardPopup/loading"));
    game.Shoot("SongLeaderboardPopup-loading");
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("error"); }, 20));
    EXPECT_FALSE(game.IsShown("SongLeaderboardPopup/loading"));
    game.Shoot("SongLeaderboardPopup-error");

    // Well-formed JSON of the wrong shape has to end in the error state as well.
    backend.Function("GetGlobalSongLeaderboard", "[1,2]");
    game.Press("world");
    game.Settle();
    EXPECT_TRUE(game.IsShown("error"));

    game.Press("friends");
    game.Wait(0.3);
    game.Shoot("SongLeaderboardPopup-invitation");
    game.Back();
    game.WaitFor(Scenes::HomeUI);
    // Opened without a song, the popup has nothing to ask for; pressing both tabs just has to be
    // survived.
    game.Open(Scenes::SongLeaderboardPopup);
    game.Press("world");
    game.Press("friends");
}

TEST_F(Leaderboards, TheOverallPopupSpinsOnlyUntilAFailedAnswerAndThenShowsTheOwnRow) {
    backend.Answer("/parse/functions/GetGlobalLeaderboard", {.fault = LoopbackServer::Reply::Fault::Stall});
    game.Open(Scenes::Leaderboard);
    game.Press("world");
    EXPECT_TRUE(game.IsShown("Leaderboard/loading"));
    game.Shoot("Leaderboard-loading");
    ASSERT_TRUE(game.WaitUntil([&] { return !game.IsShown("Leaderboard/loading"); }, 20));
    // Unlike the song popup, this one falls back on the player's own row and shows no error.
    EXPECT_TRUE(game.IsShown("Leaderboard/me"));
    EXPECT_FALSE(game.IsShown("error"));
}

TEST_F(Leaderboards, ASongThatWaitedBehindAnotherIsAskedForAfterwards) {
    backend.Answer("/parse/functions/GetGlobalSongLeaderboard",
                   {.fault = LoopbackServer::Reply::Fault::Stall});
    SongWorld().RequestData("another");
    // The first request must have reached the server before the reply is replaced, or it would
    // take the good answer and nothing would be left waiting.
    ASSERT_TRUE(game.WaitForOutside([&] { return backend.Calls("GetGlobalSongLeaderboard") == 1; }));
    backend.Function("GetGlobalSongLeaderboard",
                     R"({"data":{"rank":1,"records":[{"userId":"a","userName":"Rival"}]}})");
    SetBest(Song, 0, 1, 10);
    game.Open(Scenes::SongLeaderboardPopup, SongNumber(1));
    // The popup's song has its turn once the stalled request has timed out.
    ASSERT_TRUE(game.WaitUntil([] { return SongWorld().RequestedSong() == Song; }, 20));
    game.Settle();
    EXPECT_TRUE(game.ShowsText("Rival"));
}

TEST_F(Leaderboards, TheWorldTabIsFilledAgainAfterALoginThatTookTheCloudProfile) {
    backend.Function("GetGlobalSongLeaderboard",
                     R"({"data":{"rank":1,"records":[{"userId":"a","userName":"Rival"}]}})");
    SetBest(Song, 0, 1, 10);
    UserDataModel cloud = *ProfileHelper::Instance().UserData();
    // The extra diamond brings up the conflict question, which is needed to choose the cloud
    // profile below.
    cloud.diamond += 1;
    // The best of 10 was set before the profile was copied, so 777 on the popup can come from the
    // cloud copy alone.
    cloud.songs.front().score = 777;
    backend.Function("GetPlayerDataV1", CloudDataModel(cloud, "1", "Ada Allegro").ToJson());
    game.Open(Scenes::SongLeaderboardPopup, SongNumber(1));
    game.Settle();

    game.Press("SongLeaderboardPopup/login");
    game.ChooseAccount();
    game.Press("cloud/keep");
    game.Settle();
    EXPECT_TRUE(game.ShowsText("777") && game.ShowsText("Rival"));
    EXPECT_FALSE(game.IsShown("invitation"));
}

TEST_F(Leaderboards, ThePlayersRowHasANameBeforeFacebookHasToldIt) {
    // The name cannot be read from this answer, so the row has to fall back on "You".
    backend.Serve("/graph/me", "nonsense");
    game.LogIn();
    game.Press("friends");
    game.Settle();
    EXPECT_TRUE(game.Find<Node>("Leaderboard/me").FindIf([](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        return label && label->GetText().Resolve() == "You";
    }));
}

TEST_F(Leaderboards, ALatePictureDoesNotLandOnARowThatWasReused) {
    backend.Serve("/graph/7/picture", Image({4, 4}).EncodePng());
    auto& avatar = game.Canvas().Add<FacebookAvatar>({});
    avatar.Show("7", Avatar::Other);
    // The row is given another id before the first picture arrives. That picture must not be set
    // on it, yet it is kept, as the last lines show.
    avatar.Show("../me?x", Avatar::Other);
    game.Settle();
    EXPECT_FALSE(avatar.GetImage());
    // The slash and the question mark are escaped, so the id stays a single part of the path.
    EXPECT_EQ(backend.Hits("/graph/..%2Fme%3Fx/picture"), 1);
    // Escaping leaves dots alone, so this id would still climb one level in the path; it gets no
    // address.
    EXPECT_EQ(FacebookPictureAddress(".."), "");
    avatar.Show("7", Avatar::Other);
    // No frame passes after Show, so the picture comes from what was kept, not from a new request.
    EXPECT_TRUE(avatar.GetImage());
}

}  // namespace
}  // namespace Tovrenix::Melodrift
