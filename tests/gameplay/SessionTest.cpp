#include <gmock/gmock.h>

#include "analytics/ABTestManager.h"
#include "core/bus/MessageBus.h"
#include "gameplay/PlayStage.h"

namespace Tovrenix::Melodrift {
namespace {

using Session = PlayStage;

// With 60 tiles the thresholds are 20 and 40, and the star for the first is given on press 21. The
// miss comes at 35 tiles, which is (35 - 20) / (40 - 20) = 75 percent of the way, with 5 tiles to
// go.
TEST_F(Session, AStarComesOnePressAfterItsThresholdAndRaisesTheSpeed) {
    ABTestManager::Instance().InGameAchievementOption = 1;
    Start(std::string(60, 'n'));
    player.PlayToScore(20);
    EXPECT_EQ(Stars(), 0);
    player.PlayToScore(21);
    EXPECT_EQ(Stars(), 1);
    player.PlayToScore(35);
    box.Shoot("MainGame-bars");
    EXPECT_NEAR(session.GetCurrentSpeed(), 2.1, 0.005);

    player.Miss();
    box.Wait(1.4);
    EXPECT_EQ(Counter::GetQuantity(Counter::KeyPercenToNextStar), 75);
    EXPECT_EQ(session.GetNumTileTillNextStar(1), 5);
}

TEST_F(Session, AShortSongStillEarnsEveryCrownAndThenKeepsSpeedingUp) {
    Start("nnnnnn");
    player.PlayToMilestone(6);
    EXPECT_TRUE(player.PlayUntil([&] { return session.GetCurrentSpeed() > 2 * 1.7f * 1.03f; }, 30));
    EXPECT_EQ(Stars(), 6);
}

TEST_F(Session, AtTheSpeedCapNoStarIsGiven) {
    MadeUpSong song("nnnnnn");
    // A top tempo equal to the song's own leaves no room to speed up, so thresholds that are
    // passed give no star.
    song.level.songData.maxBPM = song.level.BPM;
    Start(song);
    player.PlayToScore(15);
    EXPECT_EQ(Stars(), 0);
}

// The modifier makes the full speed 2 * 1.6 = 3.2, and play eases in from 2.6. With 600 tiles the
// first milestone is at 200, so no star changes the speed during the test.
TEST_F(Session, AFastSongEasesInAtItsStartAndAfterAContinue) {
    MadeUpSong song(std::string(600, 'n'));
    song.level.songData.speedModifier = 1.6f;
    Prepare(song);
    box.Wait(4);
    EXPECT_FLOAT_EQ(session.GetCurrentSpeed(), 2.6f);
    player.Start();
    player.PlayToScore(30);
    EXPECT_NEAR(session.GetCurrentSpeed(), 3.2, 0.025);

    player.Miss();
    box.Wait(1.4);
    session.ContinueGame(false);
    box.Wait(6);
    EXPECT_FLOAT_EQ(session.GetCurrentSpeed(), 2.6f);
    player.PlayToScore(75);
    EXPECT_NEAR(session.GetCurrentSpeed(), 3.2, 0.025);
}

TEST_F(Session, APauseStopsPlayUntilATapButRevivesAndStartsNothing) {
    Prepare(MadeUpSong("nnnn"));
    box.PauseFor(5);
    box.Wait(1);
    EXPECT_EQ(State(), GameState::Initialized);

    player.Start();
    box.PauseFor(5);
    EXPECT_EQ(State(), GameState::Paused);
    box.Wait(0.6);
    ASSERT_EQ(State(), GameState::Continue);
    box.Shoot("MainGame-paused");
    // The tap lands two lanes beside the note, so resuming does not depend on hitting a tile, and
    // such a tap is not punished as a miss.
    box.Tap(At(Note(0), 100, 2));
    EXPECT_EQ(State(), GameState::Playing);

    player.Miss();
    // A pause after the miss must not bring the run back through the continue state.
    box.PauseFor(5);
    box.Wait(2);
    EXPECT_EQ(State(), GameState::GameOver);
}

TEST_F(Session, EndlessPlayNeedsThreeStarsAndStartsWithThem) {
    const MadeUpSong song(std::string(27, 'n') + "3");
    PlayMode::Session().endless = true;
    Prepare(song);
    // Preparing a song without the three stars clears the endless flag, which is why it is set
    // again below.
    EXPECT_FALSE(PlayMode::Session().endless);

    ProfileHelper::Instance().AddSong("made_up").stars = 3;
    PlayMode::Session().endless = true;
    Prepare(song);
    box.Wait(3);
    box.Shoot("MainGame-endless");
    EXPECT_TRUE(box.ShowsText("Endless"));
    EXPECT_EQ(Score(), 27);
    EXPECT_EQ(Counter::GetStarQuantity(true), 0);
    player.Start();
    player.PlayToMilestone(4);
    EXPECT_FALSE(box.ShowsText("Endless"));
    // The run starts with 27 points. The fourth milestone lies at 4 * 9 = 36 tiles and is given on
    // press 37; one of those tiles is the long one, worth 3 points instead of 1, which adds the 2.
    EXPECT_EQ(Score(), 27 + 37 + 2);
    EXPECT_EQ(Counter::GetStarQuantity(true), 4);
}

TEST_F(Session, ListeningPlaysEveryTileForNothingUntilItIsStopped) {
    Prepare(MadeUpSong("nn3ddnnnnnnnnnnn"));
    box.Press("listen");
    EXPECT_EQ(State(), GameState::AutoPlay);
    box.Wait(1.9);
    box.Shoot("MainGame-listen");
    box.Wait(10);
    std::vector<int> ids = heard.TakeIds();
    // The song has 16 tiles with sounds 40 to 55, so the last two show that it repeats. Had fewer
    // sounds been heard, resize would fill up with zeros and the comparison would fail.
    ids.resize(18);
    EXPECT_THAT(ids,
                testing::ElementsAre(40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 40, 41));
    EXPECT_EQ(Score() + Stars(), 0);

    // While the only finger rests on the stop button, the field's own presses have no touch to rate.
    const Vec2 stop = box.Lookup("stop")->CanvasBounds().Centre();
    box.Post(TouchEvent{0, TouchPhase::Began, stop});
    // Holding the button does not stop the run; it ends on release.
    box.Wait(1);
    EXPECT_EQ(gameOvers, 0);
    box.Post(TouchEvent{0, TouchPhase::Ended, stop});
    box.Step();
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(Counter::GetQuantity(Counter::KeyPercenToNextStar), 0);
}

TEST_F(Session, ListeningToAnEndlessRunKeepsItsSoundsInStepWithTheTiles) {
    ProfileHelper::Instance().AddSong("made_up").stars = 3;
    PlayMode::Session().endless = true;
    Prepare(MadeUpSong("nnnn"));
    box.Press("listen");
    // Speed and sound ratio must carry the same factor of 1.15, or the sounds would drift away
    // from the tiles.
    EXPECT_FLOAT_EQ(session.GetCurrentSpeed(), 2 * 1.15f);
    EXPECT_FLOAT_EQ(session.SoundTimeRatio(), 1.15f);
}

TEST_F(Session, DiamondsDropFromTheSecondRepetitionOnAndGiveNoPoints) {
    config.diamondChance = 2;
    config.scoreToDropDiamond = 0;
    config.speedToDropDiamond = 0;
    config.maxDiamondPerGame = 1;
    const int diamonds = ProfileHelper::Instance().CurrentDiamond();
    Start(std::string(20, 'n'));
    // A reference to the live list, so the condition below sees a bonus as soon as it is added.
    const std::vector<NoteBonus>& bonuses = field.track.listBonusTiles;
    ASSERT_TRUE(player.PlayUntil([&] { return !bonuses.empty() && HeightOf(bonuses[0]) < 600; }));
    ASSERT_EQ(bonuses.size(), 1u);
    // The song has 20 tiles, so index 21 lies in the second pass.
    EXPECT_EQ(bonuses[0].tile.tileIndex, 21);
    box.Shoot("MainGame-bonus");

    const int score = Score();
    box.Tap(At(bonuses[0], 240));
    // The second tap on the same bonus must not pay again. It also needs the taken bonus to remain
    // in the list.
    box.Tap(At(bonuses[0], 240));
    EXPECT_EQ(ProfileHelper::Instance().CurrentDiamond(), diamonds + 1);
    EXPECT_EQ(Score(), score);
    ASSERT_TRUE(player.PlayUntil([&] { return box.ShowsText("+1"); }, 2));
    player.PlayFor(0.3);
    box.Shoot("MainGame-diamond");
}

// Accepts a report only when the status or the bad count has changed, and keeps no notes from one
// it refuses. The exact list in the test below therefore needs the session to send refused notes
// again and to drop accepted ones.
struct Room : BattleLink {
    std::optional<int> RoomSpeedLevel() const override { return 2; }
    bool ReportProgress(const BattleProgress& progress) override {
        if (progress.status == status && progress.bad == bad) return false;
        status = progress.status;
        bad = progress.bad;
        for (const auto& [index, score] : progress.notes)
            notes.push_back(index + "=" + std::to_string(score));
        return true;
    }

    int status = 0;
    int bad = 0;
    std::vector<std::string> notes;
};

TEST_F(Session, ABattleIsStartedByItsScreenAndReportsEachNoteOnce) {
    Room room;
    int deaths = 0;
    MessageBus::Instance().Initialize();
    MessageBus::Instance().Subscribe(MessageBusType::OnMeDieOnline, session, [&] { ++deaths; });
    ProfileHelper::Instance().AddSong("made_up").stars = 3;
    // Endless is asked for on purpose, with the stars it needs: a battle has to ignore it and
    // start from zero points.
    PlayMode::Session() = {.playMode = GAME_PLAY_MODE::ONLINE, .endless = true};
    session.SetBattle(room);
    const MadeUpSong song("n2nnnnnnnnnnnnnnnnnnnn");
    session.PrepareNewGame(song.level, song.tiles);
    // The session is switched off and on between preparing and getting ready, and must come
    // through that unharmed.
    session.SetActive(false);
    box.Wait(1);
    session.SetActive(true);
    session.GameplayReady();
    box.Step();
    box.Shoot("MainGame-battle-ready");
    EXPECT_TRUE(session.SpeedUp());
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(box.IsShown("listen") || box.IsShown("start"));

    // The start button is hidden in a battle, so the start is triggered from outside instead of
    // through the test player.
    session.PressStartTile();
    player.PlayToScore(4);
    player.Miss();
    EXPECT_EQ(room.status, BattleProgress::Playing);
    box.Wait(1.5);
    // The long tile counts 2, so three notes make the 4 points played for.
    EXPECT_THAT(room.notes, testing::ElementsAre("0=1", "1=2", "2=1"));
    EXPECT_EQ(room.status, BattleProgress::Out);
    EXPECT_EQ(deaths, 1);
    // Dying in a battle goes out over the message bus; the session's own game-over signal stays
    // silent and no played song is counted.
    EXPECT_EQ(gameOvers, 0);
    EXPECT_EQ(ProfileHelper::Instance().PlaySongCount(), 0);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
