/*
 * Makes analytics calls and compares what each sink received with exact lists of events. The
 * fixture answers the helper's questions about Facebook, battles and the player with fixed or
 * switchable values, so the expected texts can be written out in full. Later tests go beyond the
 * helper: to the bucket functions, the text bridge, the usage totals that outlive the application,
 * the journal file, and a whole game starting up.
 */
#include <gmock/gmock.h>

#include "analytics/AbusedAnalyticsHelper.h"
#include "analytics/AnalyticsHelper.h"
#include "analytics/Buckets.h"
#include "analytics/CRControl.h"
#include "analytics/FirebaseHelper.h"
#include "analytics/FirebaseNotificationController.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Files.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "support/LoggedEvents.h"
#include "support/TestGame.h"

namespace Tovrenix::Melodrift {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The callbacks read the two flags when they are called, so a test can flip a flag after set-up.
// The player's 7 songs and 19 diamonds reappear in the expected events.
struct Analytics : testing::Test {
    Analytics() {
        analytics.context.facebook = [this] { return AnalyticsContext::Facebook{facebookReady}; };
        analytics.context.battle = [this] { return AnalyticsContext::Battle{withFriends}; };
        analytics.context.player = [] {
            return AnalyticsContext::Player{.playSongCount = 7, .diamonds = 19};
        };
    }

    // Declared first, so that the sandbox is up before the helper's Instance() is asked for.
    Sandbox box;
    AnalyticsHelper& analytics = AnalyticsHelper::Instance();
    bool facebookReady = true;
    bool withFriends = false;
};

TEST_F(Analytics, EachSinkGetsItsOwnNamesAndKeys) {
    // The lists below are exact, so they also say that opening HomeUI or SongList reaches none of
    // the three sinks.
    for (const char* scene : {"HomeUI", "SongList", "ResultUI"}) analytics.LogOpenScene(scene);
    GameManager::Instance().SessionData().endless = true;
    analytics.LogSongEnd({.name = "Canon", .LvToUnlock = -1}, 2, 0, 150);

    const std::string songEnd = "Song end Song_name=Canon mode=Endless premium=1 result=2 star Play_count=7";
    EXPECT_THAT(LoggedEvents(box, "facebook"),
                ElementsAre("fb_mobile_content_view Scene name=ResultUI", songEnd));
    EXPECT_THAT(LoggedEvents(box, "engine"), ElementsAre("Open Scene Scene name=ResultUI", songEnd));
    // This sink alone is expected to get the crowns and the score, and it counts the finished song
    // as a property.
    EXPECT_THAT(
        LoggedEvents(box, "app"),
        ElementsAre("OpenScene scene=ResultUI", "@property SongEnds=1",
                    "SongEnd song=Canon premium=1 mode=Endless stars=2 crowns=0 score=150 playcount=7"));
}

TEST_F(Analytics, ASinkThatIsOffOrNotReadyGetsNothing) {
    // Shuts two sinks in two ways: Facebook reports that it is not ready, and the other is
    // switched off by its flag. The engine sink must still get the purchase, and the level still
    // arrives as a property in the app sink, unlike the diamonds.
    facebookReady = analytics.useFirebaseAnalytics = false;
    analytics.LogBuyMarketItem("tier1", "Pack", "Small");
    FirebaseHelper::SetDiamonds(5);
    FirebaseHelper::SetLevel(3);

    EXPECT_THAT(LoggedEvents(box, "facebook"), IsEmpty());
    EXPECT_THAT(LoggedEvents(box, "engine"), ElementsAre("Inapp purchase name_of_the_item=Pack",
                                                         "@transaction product=tier1 amount=0 currency=USD"));
    EXPECT_THAT(LoggedEvents(box, "app"), ElementsAre("@property Level=3"));
}

TEST_F(Analytics, BattleEventsTakeTheFriendsPrefixAndTimeEachStep) {
    withFriends = true;
    // Time before the first mark must not count: only the 50.5 and the 3 that pass between marks
    // show up, as 60 and 3.
    box.host.Pass(100);
    analytics.LogTimeBeginBattle();
    analytics.LogBattleLobbyOpen("Replay");
    box.host.Pass(50.5);
    analytics.LogTimeBeginToMovetoGP();
    box.host.Pass(3);
    analytics.LogTimeMoveToGPToReadySong();
    // No event is expected for this call. The score of 100 that follows falls in 50-100, so the
    // upper bound belongs to the range.
    analytics.LogBattlePlayerInfo(1, -404);
    analytics.LogBattlePointRange(100);

    EXPECT_THAT(
        LoggedEvents(box),
        ElementsAre("Friend MP Open Online From=Replay", "Friend MP Step1  Begin To Moveto Time_Range=60",
                    "Friend MP Step2 Moveto To ReadySong Time_Range=3", "MP Player Score Range50-100 Song="));
    // The app sink gets the event without the prefix, even in a battle with friends.
    EXPECT_EQ(LoggedEvents(box, "app").front(), "MP Open Online From=Replay");
}

TEST_F(Analytics, BattleCountsStopAtFiftyButAreStoredBeforeThat) {
    // Starts one short of the limit. The first battle brings the count to 50 and the third to 51,
    // which is stored but reported as 50. The battle with friends has a count of its own and
    // reports 1.
    PlayerPrefs::Instance().SetInt("Battle Count", 49);
    for (const bool friends : {false, true, false}) {
        withFriends = friends;
        AbusedAnalyticsHelper::Instance().OnBattlePlayed();
    }
    EXPECT_THAT(LoggedEvents(box), ElementsAre("MP Battle Count Count=50", "Friend MP Battle Count Count=1",
                                               "MP Battle Count Count=50"));
    EXPECT_EQ(PlayerPrefs::Instance().GetInt("Battle Count"), 51);
}

TEST_F(Analytics, LevelUpBucketsLeaveOutTheUpperBoundAndScoresIncludeIt) {
    using namespace Buckets;
    // The values sit on the edges. An amount paid of 799 is still in 700-800, and 800 opens the
    // next bucket, whereas a battle score of 3000 stays in 2000-3000 and only 3001 leaves it.
    // Negative amounts land in the lowest range, apart from the plain "0".
    const std::pair<std::string, const char*> cases[] = {
        {PaidForPremium(0), "0"},      {PaidForPremium(-1), "<100"},     {PaidForPremium(799), "700-800"},
        {PaidForPremium(800), "800+"}, {PaidForLives(349), "300-350"},   {PaidForContinue(10), "10-20"},
        {Balance(-3), "0-20"},         {Balance(400), "400+"},           {BattleScore(49), "<50"},
        {BattleScore(101), "100-200"}, {BattleScore(3000), "2000-3000"}, {BattleScore(3001), "3000+"}};
    for (const auto& [bucket, expected] : cases) EXPECT_EQ(bucket, expected);

    // The amounts 99, 350 and 0 become buckets. The fixture's 19 diamonds are expected as 0-20 in
    // one list and as the plain number in the app sink.
    analytics.LogLevelUp(7, 1, 2, 3, 4, 5, 6, 99, 350, 0);
    const std::string common =
        "Level Up - 7 level=7 plays=1 days=2 plays_normal=3 plays_premium=4 battles_normal=5 "
        "battles_friend=6 paid_for_premium=<100 paid_for_lives=350+ paid_for_continue=0 diamonds=";
    EXPECT_THAT(LoggedEvents(box), ElementsAre(common + "0-20"));
    EXPECT_THAT(LoggedEvents(box, "app"), ElementsAre(common + "19"));
}

TEST_F(Analytics, TheBridgeKeepsOnlyWellFormedPairs) {
    // A text without a name gives no event. Otherwise the name survives bad pairs: "b" is expected
    // with no parameters at all, a second @ cuts the value short, and of a repeated key the last
    // value wins.
    for (const char* text : {"", ";;", "a", "b;k@,x@y", "c;k@v@w,x@y,z@z;more", "d;k@1,k@2", "e;k@v,broken"})
        CRControl::Instance().OnLogEvent(text);
    EXPECT_THAT(LoggedEvents(box), ElementsAre("a", "b", "c k=v x=y", "d k=2", "e k=v"));
}

TEST_F(Analytics, ThePushTokenStaysOutOfTheLog) {
    box.Canvas().Add<FirebaseNotificationController>({});
    box.Step();
    // The controller was added and stepped first, so that it is there to hear this. The log may
    // say that a token came, but not what it was.
    AppAnalytics::Instance().onTokenReceived.Emit("s3cret");
    EXPECT_TRUE(box.Logged("Token Token: "));
    EXPECT_FALSE(box.Logged("s3cret"));
}

TEST_F(Analytics, UsageAddsUpWithoutTheTimeInTheBackgroundAndSurvivesQuitting) {
    // Written before the helper is first used, so that it starts from these totals. The counters
    // missing here are expected to start at 0.
    box.dataFolder.Write("firebaseprofile.dat", R"({"totalSeconds":100.5,"interstitials":4,"songStarts":2})");
    FirebaseHelper::Instance();
    box.frameTime = 0;
    box.Step();
    box.host.Pass(30);
    FirebaseHelper::MarkGameplayStart();
    // The total is 100.5 + 30 + 30 = 160.5, and only the second 30 is play time. The 1000 in the
    // background count for neither.
    box.host.Pass(30);
    box.PauseFor(1000);
    EXPECT_THAT(LoggedEvents(box, "app"), ElementsAre("@property TotalTime=160.5", "@property PlayTime=30"));

    // Adds 10 to the total, giving 170.5, while the saved play time stays at the 30 reached before
    // the pause.
    box.host.Pass(10);
    FirebaseHelper::MarkGameplayEnd();
    FirebaseHelper::IncreaseSongStarts();
    box.Use().Shutdown();
    EXPECT_EQ(
        Files::Read(box.dataFolder / "firebaseprofile.dat"),
        R"({"totalSeconds":170.5,"playSeconds":30,"interstitials":4,"rewardedVideos":0,"songStarts":3,"songEnds":0})");
}

TEST_F(Analytics, TheJournalIsLinesOfJsonAndStaysBounded) {
    AnalyticsJournal& journal = AnalyticsJournal::Instance();
    const std::string path = box.dataFolder / "analytics.jsonl";
    // The quote and the line break must be escaped to keep the event on one line. The parameters
    // keep their given order, z before a, and the number 1 stays distinct from the text "1".
    journal.Append("app", "a\"b\n", {{"z", 1}, {"a", "1"}});
    journal.Flush();
    EXPECT_EQ(Files::Read(path), R"({"sink":"app","name":"a\"b\n","params":{"z":1,"a":"1"}})"
                                 "\n");

    // Three million bytes of names, to push the journal past its limit.
    for (int i = 0; i < 300; ++i) journal.Append("app", std::string(10000, 'x'), {});
    journal.Append("app", "last", {});
    box.NewApplication();
    EXPECT_EQ(LoggedEvents(box, "app").back(), "last");
    // Taking the value of both reads also fails the test if there is no ".1" file, which shows
    // that the journal did roll over.
    for (const std::string& file : {path, path + ".1"})
        EXPECT_LE(Files::Read(file).value().size(), AnalyticsJournal::MaxFileBytes);
    EXPECT_FALSE(Files::Exists(path + ".2"));
}

TEST(AnalyticsInTheGame, HearsStartUpAndTheRouterAndKeepsTheSecrets) {
    TestGame game;
    game.LaunchAndStayOnSplash();
    SceneManager::Instance().CheckShowRatingInGame("level 3");

    EXPECT_THAT(LoggedEvents(game),
                testing::IsSupersetOf({"Open Scene Scene name=SplashScreen", "Game Launch times=1",
                                       "Rating popup show reason=level 3"}));
    // Exact lists, unlike the superset above: a secret passed along at the start would add to an
    // entry and fail the comparison.
    EXPECT_THAT(LoggedEvents(game, "attribution-named"),
                ElementsAre("@start package=com.quenlark.melodrift2"));
    EXPECT_THAT(LoggedEvents(game, "attribution-token"), ElementsAre("@start account=tovrenixjsc"));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
