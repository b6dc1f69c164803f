/*
 * These tests check the screen after a game: the marks and best score it shows, the experience,
 * songs and diamonds it pays, and the popups that follow it. Most of them skip the game itself:
 * Prepare brings the application up without a home screen, and Finish fills the session and the
 * counters and then changes to the result. A few play a real game through TestPlayer instead.
 * Rewards are often read back from the saved profile, so that storing is checked along with
 * showing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/files/FileUtilities.h"
#include "core/scenes/SSApplication.h"
#include "core/scenes/SSSceneManager.h"
#include "core/scenes/SceneManager.h"
#include "core/session/Counter.h"
#include "engine/draw/Particles.h"
#include "engine/scene/Stage.h"
#include "kit/RollingCounter.h"
#include "online/BattleManager.h"
#include "profile/DailyRewardManager.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"
#include "screens/progress/PopUpLevelUpScene.h"
#include "screens/result/ResultMarks.h"
#include "screens/result/SongResult.h"
#include "services/leaderboards/SongLeaderboardManager.h"
#include "songs/catalogue/SongManager.h"
#include "support/HomeGame.h"
#include "support/LoggedEvents.h"
#include "support/LoopbackServer.h"
#include "support/SoundLog.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

using testing::Each;
using testing::Lt;

/// A level that no built-in song comes with.
constexpr int HighLevel = 30;

// Deriving from HomeGame lets the tests call its helpers without naming an object, and gives each
// test a game of its own.
class ResultScreen : public testing::Test, public HomeGame {
protected:
    /// On a quiet stage, with the menu bar but no home screen.
    void Prepare(bool returning = true) {
        // Steps of a twentieth of a second keep the many waits short to run.
        frameTime = 1.0 / 20;
        if (returning) SkipOnBoarding();
        LaunchAndStayOnSplash();
        SceneManager::Instance().LoadMenu();
        song = SongManager::FindSong("Canon", GameManager::Instance().storeData.listAllSongs);
    }

    /// Ends a game with these tallies; `marks` counts stars and then crowns.
    void Finish(int score, int marks, bool newGame = true, double seconds = 3.7) {
        // The session and the counters have to be complete before the scene changes, since the
        // result is made from them.
        Session().song = song;
        // False brings the result up again for a game already rewarded; the first test checks that
        // it earns no more experience.
        GameManager::Instance().sessionLevel = newGame;
        Counter::Clear();
        Counter::Count(Counter::KeyScore, score);
        Counter::Count(Counter::KeyStar, marks);
        // After a previous Finish the result screen is already the current scene, so it is reset
        // instead of being changed to.
        if (SceneManager::Instance().CurrentScene == Scenes::ResultUI)
            SSSceneManager::Instance()->Reset();
        else
            SceneManager::Instance().OnProgressChangeScene(Scenes::ResultUI);
        Wait(seconds);
    }

    void DoubleTap(std::string_view control) {
        // The place is looked up once, before the first tap, so the second tap lands there even if
        // the control has gone by then.
        const Vec2 middle = Find<Node>(control).CanvasBounds().Centre();
        Tap(middle);
        Tap(middle);
    }

    // Puts the player at the start of the level, or pointsToNext short of the next one: with 1, a
    // single point of experience brings a level up. The level must have a row in the
    // configuration.
    static void SetLevel(int level, int pointsToNext = 0) {
        const auto* row = GameManager::Instance().configUserLevel.GetConfigUserByLevel(level);
        Player().UserData()->level = level;
        Player().UserData()->totalExp =
            row->EXPInTotal + (pointsToNext ? row->ExpNeedtoNextLevel - pointsToNext : 0);
    }
    // Adds one song more than a level up gives away, so tests can tell the first three from the
    // rest. The identifiers run from 9001 to 9004, and the store identifiers from new9001 to
    // new9004; ID is initialised first, so storeID sees the raised number.
    static void AddSongsOfLevel(int level) {
        const std::pair<const char*, const char*> songs[] = {{"Morning Mood", "Grieg"},
                                                             {"The Blue Danube", "Strauss"},
                                                             {"Sakura", "Traditional"},
                                                             {"Fourth", ""}};
        for (int id = 9000; const auto& [title, author] : songs)
            GameManager::Instance().storeData.Add({.ID = ++id,
                                                   .name = title,
                                                   .author = author,
                                                   .storeID = "new" + std::to_string(id),
                                                   .LvToUnlock = level});
    }
    /// The depths of the layers in which confetti is falling now.
    static std::vector<int> ConfettiDepths() {
        std::vector<int> depths;
        // The search serves as a walk over the tree: the predicate answers false each time, so it
        // does not end at the first match.
        App().stage.Root().FindIf([&](Node& node) {
            const auto* confetti = dynamic_cast<Particles*>(&node);
            if (confetti && confetti->IsActive() && confetti->Count() > 0 &&
                confetti->style.art == "confetti")
                depths.push_back(LayerDepth(node));
            return false;
        });
        return depths;
    }
    // Climbs to the nearest Camera, the node itself included, whose depth orders the layers. The
    // node must have a Camera at or above it, as the climb has no other end.
    static int LayerDepth(const Node& node) {
        const Node* at = &node;
        while (!dynamic_cast<const Camera*>(at)) at = at->Parent();
        return static_cast<const Camera*>(at)->depth;
    }
    static int DepthOf(Scenes popup) { return SSSceneManager::Instance()->GetRoot(GetName(popup))->depth; }
    static ProfileHelper& Player() { return ProfileHelper::Instance(); }
    static SessionDataModel& Session() { return GameManager::Instance().SessionData(); }
    static int Counted(const char* id) { return AchievementHelper::Instance().GetPropertyValue(id); }
    // Decodes the profile from its file, so a test sees what would survive a restart and not what
    // is merely in memory. A missing or unreadable file throws from value().
    static UserDataModel Saved() {
        const auto text = FileUtilities::LoadFileWithPassword("userdata", FileUtilities::LocalFilePassword());
        return UserDataModel::FromJson(text.value()).value();
    }

    // The song that Finish plays. Prepare sets it to Canon, and a test may put another in its
    // place afterwards.
    SongPtr song;
};

TEST(SongResultTest, NewMarksEarnMoreThanRepeatedOnes) {
    const Sandbox sandbox;
    GameConfigModel config;
    // Each weight is a different power of ten, so the digits of a share tell which marks were
    // counted.
    config.FirstExpForStar = 1;
    config.receivedExpForStar = 10;
    config.FirstExpForCrown = 100;
    config.receivedExpForCrown = 1000;
    const struct {
        int stars, crowns, oldStars, oldCrowns;
        // Marks up to the old count are repeated, those above it are new. In the last row three
        // repeated stars give 30, one repeated crown 1000 and one new crown 100, together 1130; in
        // the third, two repeated stars and a new one give 21.
        float share;
    } cases[] = {{2, 0, 0, 0, 2}, {2, 0, 2, 0, 20}, {3, 0, 2, 0, 21}, {1, 0, 3, 2, 10}, {3, 2, 3, 1, 1130}};
    for (const auto& row : cases)
        EXPECT_EQ((SongResult{0, row.stars, row.crowns, {.stars = row.oldStars, .crowns = row.oldCrowns}})
                      .ExperienceShare(config),
                  row.share);
}

TEST_F(ResultScreen, StoresAndShowsTheBestOfEachGame) {
    Prepare();
    // From the start of a high level these games do not reach the next one, so no level-up popup
    // covers the result.
    SetLevel(HighLevel);
    const int expBefore = Player().TotalExp();
    Finish(214, 2);
    Shoot("ResultUI");
    EXPECT_TRUE(ShowsText("214") && ShowsText("New best") && !IsShown("endless"));
    EXPECT_EQ(Find<ResultMarks>("starMarks").Lit(), 2);
    const int expAfter = Saved().totalExp;
    EXPECT_GT(expAfter, expBefore);
    EXPECT_FALSE(SongManager::Instance().IsBought(song));
    EXPECT_EQ(CountEvents(*this, "@property NumStars=2", "app"), 1);

    // The same result shown again must not pay its experience twice.
    Finish(214, 2, false);
    EXPECT_EQ(Player().TotalExp(), expAfter);

    // Ten minutes after it was switched on, double experience is still running, so its mark has to
    // show.
    Player().SetLastTimeUseDoubleXP(host.UtcNow().AddSeconds(-600));
    // Six marks are three stars and three crowns. The score of 190 is below the 214 of the first
    // game, which stays the best.
    Finish(190, 6);
    ShootAllShapes("ResultUI-crowns");
    EXPECT_TRUE(ShowsText("Best 214") && CanPress("endless") && IsShown("doubleXP"));
    EXPECT_EQ(Find<ResultMarks>("crownMarks").Lit(), 3);
    const PlayerSong saved = Saved().songs.back();
    EXPECT_EQ((std::array{saved.score, saved.stars, saved.crowns, saved.plays, saved.trials}),
              (std::array{214, 3, 3, 3, PlayerSong::Owned}));
    EXPECT_EQ((std::array{Counted("songFinish"), Counted("song3Stars"), Counted("turn6Stars")}),
              (std::array{3, 1, 1}));

    // Three marks are stars alone, so no crown is lit, and the result switches the endless flag
    // off again.
    Session().endless = true;
    Finish(90, 3);
    EXPECT_EQ(Find<ResultMarks>("crownMarks").Lit(), 0);
    EXPECT_FALSE(Session().endless);
}

TEST_F(ResultScreen, TheFirstOneEndsOnboardingAndOffersTheDailyReward) {
    Prepare(false);
    Finish(30, 1);
    WaitFor(Scenes::DailyRewardPopUp);
    EXPECT_TRUE(GameManager::IsOnBoardingDone());
    EXPECT_FALSE(IsShown("ResultUI/video"));
}

TEST_F(ResultScreen, ConfettiFallsInItsScreensLayerUnderEveryPopupOpenedLater) {
    Prepare(false);
    // Half a second is enough to reach the result but leaves it time to start its confetti while
    // the popup opens.
    Finish(214, 2, true, 0.5);
    WaitFor(Scenes::DailyRewardPopUp);
    // Each holds for an empty list too, so the depths are compared only once some confetti is
    // falling.
    ASSERT_TRUE(WaitUntil([] { return !ConfettiDepths().empty(); }));
    EXPECT_THAT(ConfettiDepths(), Each(Lt(DepthOf(Scenes::DailyRewardPopUp))));
    Wait(0.3);
    Shoot("DailyRewardPopUp-over-confetti");

    Press("DailyRewardPopUp/claim");
    // A popup opened later, while confetti still falls, must again lie above it.
    SceneManager::Instance().OpenPopup(Scenes::LivesPopup);
    WaitFor(Scenes::LivesPopup);
    ASSERT_FALSE(ConfettiDepths().empty());
    EXPECT_THAT(ConfettiDepths(), Each(Lt(DepthOf(Scenes::LivesPopup))));
}

TEST_F(ResultScreen, AsksForARatingOnceAfterThreeStars) {
    Prepare();
    SetLevel(HighLevel);
    // The first two rows fall short, by a game and by a star. Four marks are three stars and a
    // crown, which ask; the last row comes after that and must not ask again.
    const struct {
        int gamesPlayed, marks;
        bool asked;
    } cases[] = {{2, 3, false}, {3, 2, false}, {3, 4, true}, {4, 3, false}};
    for (const auto& row : cases) {
        // The count is set before each result, so the rows do not depend on how many games ran
        // before them.
        Player().SetPlaySongCount(row.gamesPlayed);
        Finish(100, row.marks);
        ASSERT_EQ(FrontScene(), GetName(row.asked ? Scenes::RatePopUp : Scenes::ResultUI));
        if (row.asked) Press("RatePopUp/close");
        WaitFor(Scenes::ResultUI);
    }
}

TEST_F(ResultScreen, ItsButtonsLikeRewardAndLeave) {
    Prepare();
    SetLevel(HighLevel);
    Finish(300, 3);
    Press("like");
    // The heart must change on the screen and the choice must be in the profile file as well.
    EXPECT_TRUE(IsShown("liked") && Saved().songs.back().favorite);

    Press("ResultUI/video");
    WatchVideo();
    EXPECT_EQ(Player().CurrentDiamond(), 40);

    Press("ResultUI/home");
    EXPECT_EQ(SceneManager::Instance().CurrentScene, Scenes::HomeUI);
}

TEST_F(ResultScreen, ADoubleTapOpensEachPopupOnceAndLeavesTheScreenAlive) {
    Prepare();
    Finish(100, 1);
    // The sharing popup comes twice, to show that its button works again after the popup has been
    // closed. If a double tap opened two popups, one Back would not lead to the result.
    for (const auto& [button, popup] : {std::pair("ResultUI/leaderboard", Scenes::SongLeaderboardPopup),
                                        {"ResultUI/share", Scenes::ShareFacebookPopUp},
                                        {"ResultUI/share", Scenes::ShareFacebookPopUp}}) {
        DoubleTap(button);
        ASSERT_TRUE(SettlesOn(popup));
        Back();
        ASSERT_TRUE(SettlesOn(Scenes::ResultUI));
    }
    Press("ResultUI/login");
    Wait(1);
    EXPECT_FALSE(ShowsText("compare scores"));
    Back();
    // Giving up the login has to bring its button back, or the player could not try a second time.
    EXPECT_TRUE(WaitUntil([this] { return CanPress("ResultUI/login"); }));
    EXPECT_EQ(CountEvents(*this, "FB login Place=ResultSingle"), 1);
}

TEST_F(ResultScreen, TellsOfTheLeaderboardsAndNeverLowersARow) {
    LoopbackServer backend;
    // The rows start at rank 7, so Ada is seventh and Bo eighth, and a player with 100 points
    // comes ninth. With 400 points the player passes Bo but not Ada.
    backend.Serve("/functions/GetGlobalSongLeaderboard", R"({"result":{"data":{"rank":7,"records":[
        {"userId":"a","userName":"Ada","score":900},{"userId":"b","userName":"Bo","score":300}]}}})");
    settings["PARSE_SERVER_URL"] = backend.Url("/");
    Prepare();
    SetLevel(HighLevel);
    Finish(100, 3);
    // The answer comes over a real connection, so this waits for something outside the game's own
    // clock.
    ASSERT_TRUE(WaitForOutside([this] { return ShowsText("Your rank: 9"); }));

    Finish(400, 3);
    EXPECT_TRUE(WaitUntil([this] { return ShowsText("Places climbed") && IsShown("rankUp"); }));
    Wait(0.5);
    Shoot("ResultUI-climbed");

    Finish(350, 4);
    // 350 is no improvement on 400, even with a crown, so nothing is climbed and the row keeps the
    // value of the better game.
    EXPECT_FALSE(IsShown("rankUp"));
    SongLeaderboardManager& boards = SongLeaderboardManager::Instance();
    EXPECT_EQ(boards.GlobalLeaderboards.GetLeaderboard("Canon")->MyRecord()->value, 40013);

    // Up a place among friends, and yet last: there is nobody to name.
    SongLeaderboard& friends = *boards.FriendLeaderboards.GetLeaderboard("Canon");
    friends.myOldRank = 2;
    MessageBus::Annouce({MessageBusType::FriendSongLeaderboardLoaded});
    EXPECT_FALSE(WaitUntil([this] { return ShowsText("overtaken"); }));
    // Cleo ranks below the player and gives the screen a friend to name. The message is announced
    // again because the screen looks at the board when it arrives.
    friends.records.emplace_back("c", "Cleo", 0, 1, 10);
    MessageBus::Annouce({MessageBusType::FriendSongLeaderboardLoaded});
    EXPECT_TRUE(WaitUntil([this] { return ShowsText("overtaken"); }));
}

TEST_F(ResultScreen, FollowsARealGameAndReplaysIt) {
    // The game starts at the home screen, without Prepare, because the song is played for real.
    Start();
    SetLevel(HighLevel);
    Press("twinkle_pt/play");
    WaitFor(Scenes::MainGame);
    TestPlayer player(*this);
    player.Start();
    player.PlayToMilestone(4);
    player.Miss();
    Press("giveUp");
    WaitFor(Scenes::ResultUI);
    Wait(3.5);
    // The fourth milestone is the first beyond the three stars, so one crown is lit, and the menu
    // bar counts the same one.
    EXPECT_EQ(Find<ResultMarks>("crownMarks").Lit(), 1);
    EXPECT_EQ(Lookup("MainMenu/crowns")->Find<RollingCounter>()->Value(), 1);
    EXPECT_EQ(Counted("numTurnPlayed"), 2);

    Press("replay");
    WaitFor(Scenes::MainGame);
    player.Start();
    // A replay is counted once its game is under way, hence the start before the check.
    EXPECT_EQ(Counted("numTimeReplay"), 1);
}

TEST_F(ResultScreen, AnEndlessReplayWithoutALifeLeavesNoTrace) {
    Prepare();
    SetLevel(HighLevel);
    Finish(300, 3);
    Player().SetCurrentLife(0);
    Press("endless");
    WaitFor(Scenes::LivesPopup);
    // The press asked for an endless game, but without a life none began, so the flag must not
    // stay behind for the next game.
    EXPECT_FALSE(Session().endless);
    Back();

    Player().SetCurrentLife(1);
    Press("endless");
    // Pressed while the endless game is already on its way: neither this nor Back may change the
    // choice.
    Press("replay");
    Back();
    EXPECT_TRUE(Session().endless);
    EXPECT_EQ(SceneManager::Instance().CurrentScene, Scenes::ResultUI);
    // Counted over the whole test: the refused press and the late replay log nothing.
    EXPECT_EQ(CountEvents(*this, "Single Play Clicked place=ResultUI"), 1);
}

TEST_F(ResultScreen, CountsDownTheFreeSongAndShowsTrials) {
    Prepare();
    SetLevel(HighLevel);
    GameManager::Instance().configs.freeSongId = "gift";
    // Add returns the stored song, which takes the place of Canon for Finish.
    song = GameManager::Instance().storeData.Add(
        {.name = "Silent Night", .storeID = "gift", .pricePrimary = 9, .category = 7});
    DailyRewardManager::Instance().ResetFreeSongLimitedTime();
    // Leaves 60 seconds of the two hours. Finish then uses 3.7, so the clock reads between 50 and
    // 59 seconds, whatever the frames make of it.
    host.Pass(7200 - 60);
    Finish(48, 0);
    Shoot("ResultUI-free");
    EXPECT_TRUE(ShowsText("00:00:5") && IsShown("trials"));
    EXPECT_EQ(Player().GetSong("gift")->trials, 2);
    PauseFor(60);
    // The pause takes the offer past its end, and one frame lets the screen notice.
    Step();
    EXPECT_FALSE(IsShown("freeTime"));
}

TEST_F(ResultScreen, ALevelUpPaysOnceAndOffersItsFirstThreeSongs) {
    Prepare();
    // One point short of the next level, so the experience of this game is sure to reach it.
    SetLevel(HighLevel, 1);
    AddSongsOfLevel(HighLevel + 1);
    // The log has to exist before the game ends, or it could miss the sound.
    const SoundLog sounds;
    Finish(120, 2);
    PauseFor(30);
    WaitFor(Scenes::LevelUpPopUp);
    Wait(2.5);
    Shoot("LevelUpPopUp");
    EXPECT_EQ(std::ranges::count(sounds.clips, "Audio/LevelUp"), 1);
    EXPECT_EQ(std::ranges::count(Saved().songs, PlayerSong::Owned, &PlayerSong::trials), 3);
    // The level has four songs, but only the first three are given.
    EXPECT_FALSE(SongManager::Instance().IsBought("new9004"));

    // The second tap must not collect again: the saved diamonds below hold the reward once, on top
    // of the 20 there were, and a single event is logged.
    DoubleTap("collect");
    WaitFor(Scenes::ResultUI);
    Wait(1.5);
    Shoot("ResultUI-new-song");
    const int reward =
        GameManager::Instance().configUserLevel.GetConfigUserByLevel(HighLevel + 1)->RewardRuby;
    EXPECT_EQ(Saved().diamond, 20 + reward);
    EXPECT_EQ(CountEvents(*this, "Level_Up"), 1);
    Press("newSong");
    // Of the three songs won, the result offers the first.
    EXPECT_EQ(Session().song->storeID, "new9001");
}

TEST_F(ResultScreen, ALevelsSongsSurviveAKillBeforeItsPopup) {
    Prepare();
    SetLevel(HighLevel, 1);
    AddSongsOfLevel(HighLevel + 1);
    // Half a second is too short for the level-up popup to appear, so anything found after the
    // restart was stored with the result itself.
    Finish(120, 2, true, 0.5);
    // A new application reads the profile from its file, as after the game was killed.
    NewApplication();
    LaunchAndStayOnSplash();
    EXPECT_EQ(Player().Level(), HighLevel + 1);
    EXPECT_TRUE(SongManager::Instance().IsBought("new9001") && SongManager::Instance().IsBought("new9003"));
    EXPECT_FALSE(SongManager::Instance().IsBought("new9004"));
}

TEST_F(ResultScreen, WhoLeavesAtOnceHasMusicAndTheNewSongsAndPlaysOnUndisturbed) {
    Start();
    song = SongManager::FindSong("Canon", GameManager::Instance().storeData.listAllSongs);
    SetLevel(HighLevel, 1);
    AddSongsOfLevel(HighLevel + 1);
    // Silence first, so that music heard at home was started by going there.
    GameManager::Instance().StopMusicBackground();
    Finish(120, 2, true, 0.5);
    // Leaves before the level-up popup has opened. The popup is still owed, while the songs are
    // already the player's and listed at home.
    Back();
    WaitFor(Scenes::HomeUI);
    Wait(0.6);
    EXPECT_TRUE(GameManager::Instance().MusicBackgoundSource.IsPlaying());
    EXPECT_TRUE(IsShown("new9003"));

    SongManager::Instance().TryToPlay(song, "SongList");
    WaitFor(Scenes::MainGame);
    // Long enough for the owed popup to show if it could break into a game. It must wait for the
    // next result instead.
    Wait(5);
    ASSERT_EQ(FrontScene(), GetName(Scenes::MainGame));
    TestPlayer player(*this);
    player.Start();
    player.Miss();
    Press("giveUp");
    WaitFor(Scenes::LevelUpPopUp);
    Wait(1.5);
    Press("collect");
    EXPECT_TRUE(SettlesOn(Scenes::ResultUI));
}

TEST_F(ResultScreen, ALevelUpRowWithoutLivesLeadsToTheLivesPopup) {
    Prepare();
    AddSongsOfLevel(HighLevel);
    Player().SetCurrentLife(0);
    SceneManager::Instance().OpenPopup(Scenes::LevelUpPopUp, std::vector{HighLevel});
    WaitFor(Scenes::LevelUpPopUp);
    Wait(1.5);
    // A song started from this popup is a game for one player, so the press must clear the flag
    // even when no life is left.
    BattleManager::Instance().goingToBattle = true;
    Press("new9002/play");
    EXPECT_FALSE(BattleManager::Instance().goingToBattle);
    WaitFor(Scenes::LivesPopup);
    // Gives a late change of scenes time to happen: the lives popup must stay in front and the
    // level-up popup must be gone.
    Wait(1);
    EXPECT_EQ(FrontScene(), GetName(Scenes::LivesPopup));
    EXPECT_FALSE(SSSceneManager::Instance()->IsSceneActive(GetName(Scenes::LevelUpPopUp)));
}

TEST_F(ResultScreen, ALevelUpAfterABattleLeadsOnToTheNextOne) {
    Prepare();
    BattleManager::Instance().goingToBattle = true;
    Open(Scenes::LevelUpPopUp, std::vector{HighLevel});
    DoubleTap("collect");
    // Once by the popup, and once by the battle manager as it opens the lobby.
    EXPECT_EQ(CountEvents(*this, "MP Open Online From=Replay"), 2);
}

TEST_F(ResultScreen, TheLevelUpPopupShowsEachLevelAndClosesWithoutOne) {
    Prepare();
    SetLevel(HighLevel + 1);
    // The popup shows the levels one after the other, moving on at each collect. Level 999 pays
    // nothing and shows +0.
    SceneManager::Instance().OpenPopup(Scenes::LevelUpPopUp, std::vector{HighLevel, 999});
    Wait(3);
    Shoot("LevelUpPopUp-no-songs");
    Press("collect");
    EXPECT_TRUE(WaitUntil([this] { return ShowsText("+0"); }));
    Press("collect");
    WaitFor(Scenes::SplashScreen);

    // No data, data of another type and an empty list all name no level, so the popup has to close
    // by itself.
    for (const std::any& data : {std::any(), std::any(7), std::any(std::vector<int>{})}) {
        SceneManager::Instance().OpenPopup(Scenes::LevelUpPopUp, data);
        Wait(1.5);
        EXPECT_EQ(FrontScene(), GetName(Scenes::SplashScreen));
    }
    // One event for each of the two levels shown, and none for the three popups without a level.
    EXPECT_EQ(CountEvents(*this, "Level_Up"), 2);
}

TEST_F(ResultScreen, TheSummingLevelUpPopupUnlocksWhenCollected) {
    Prepare();
    AddSongsOfLevel(HighLevel);
    // This scene gets a name of its own, so the usual level-up popup stays registered beside it.
    SSApplication::Instance().Register("Summing", [] { return std::make_unique<PopUpLevelUpScene>(); });
    SSSceneManager::Instance()->PopUp("Summing", std::vector{HighLevel, 2});
    Wait(1.5);
    // Both levels are shown at once, with their rewards added up.
    EXPECT_TRUE(ShowsText("+120"));
    EXPECT_FALSE(SongManager::Instance().IsBought("new9004"));
    // Back counts as collecting here: until then the fourth song is not owned, and afterwards the
    // profile file holds four songs.
    Back();
    EXPECT_EQ(Saved().songs.size(), 4u);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
