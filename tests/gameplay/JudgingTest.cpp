/*
 * Tests which touches and keys play a note, which are forgiven and which end the run, and what
 * sounds as the tiles pass. Songs are written as rows of characters; Prepare lays one out and
 * Start also sets it going. ScrollUntil brings a note to a height, and At aims a touch relative to
 * that note, with an optional shift in lanes. The field moves with each frame, so the aim is
 * worked out right before the touch.
 */
#include <gmock/gmock.h>

#include "engine/draw/Display.h"
#include "gameplay/PlayStage.h"
#include "gameplay/view/NumericSprite.h"

namespace Tovrenix::Melodrift {
namespace {

using Judging = PlayStage;

TEST_F(Judging, TheStartTileWaitsHalfASecondAndNothingElseStartsTheSong) {
    Prepare(MadeUpSong("nnnn"));
    box.Step();
    const Vec2 start = box.Lookup("start")->CanvasBounds().Centre();
    EXPECT_FLOAT_EQ(start.y, 960 + 240);
    // Comes one frame after the tile appears and must do nothing; the same tap after the half
    // second starts the song.
    box.Tap(start);
    box.Wait(0.5);
    // If the first note shares the start tile's column, the tap moves one lane over, so it lands
    // beside the start tile in either case.
    box.Tap(At(Note(0), 100, Note(0).tile.column == field.NextTile()->column ? 1 : 0));
    EXPECT_EQ(State(), GameState::Initialized);
    box.Tap(start);
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(Judging, OnlyTheLowestNoteIsPlayedAndATapOnAHigherOneIsForgiven) {
    Start("nnnnnn");
    ScrollUntil(Note(0), 500);
    box.Tap(At(Note(1), 300));
    EXPECT_EQ(Score(), 0);
    box.Tap(At(Note(0), 240));
    // The note is already played, so the repeated tap must neither score again nor end the run.
    box.Tap(At(Note(0), 240));
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(Judging, EitherHalfOfAPairMayComeFirst) {
    Start("ddnn");
    ScrollUntil(Note(0), 500);
    // The second half goes down first, with another finger, and both touches land before the next
    // frame.
    Down(At(Note(1), 240), 1);
    Down(At(Note(0), 240), 2);
    box.Step();
    EXPECT_EQ(Score(), 2);
}

TEST_F(Judging, ATouchJustShortOfANoteCountsAndOneInAnEmptyStretchIsForgiven) {
    Start("n....n");
    ScrollUntil(Note(0), 700);
    // The reach below a note ends between 160 and 190 units: a touch at -190 does nothing, one at
    // -160 scores.
    box.Tap(At(Note(0), -190));
    box.Tap(At(Note(0), 900, 1));
    EXPECT_EQ(Score(), 0);
    box.Tap(At(Note(0), -160));
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(Judging, ATapBesideTheNoteEndsTheRunAndBringsThatNoteToTheBottomOfAnyScreen) {
    for (const int height : {720, 960, 1200}) {
        App().display.SetWindowSize({540, height});
        // The count runs on through the whole test, so each window height starts it afresh.
        gameOvers = 0;
        Start("n....n");
        ScrollUntil(Note(0), 900);
        box.Tap(At(Note(0), 100, 1));
        EXPECT_EQ(State(), GameState::GameOver);
        EXPECT_EQ(heard.TakeIds().back(), 36);
        box.Wait(1.1);
        // The game over is reported between 1.1 and 1.3 seconds after the tap, by which time the
        // note has come to height 0.
        EXPECT_EQ(gameOvers, 0);
        box.Wait(0.2);
        EXPECT_EQ(gameOvers, 1);
        EXPECT_NEAR(HeightOf(Note(0)), 0, 0.01) << height;
    }
}

TEST_F(Judging, ANoteIsMissedFarBelowTheScreenAndPlayResumesOnIt) {
    for (const auto& [rows, depth] : {std::pair{"nn", 780}, {"3n", 1000}}) {
        Start(rows);
        player.Miss();
        // The limit is crossed somewhere within a frame, so the height has a range about one
        // frame's travel wide: for a depth of 780, from -779 to -813.
        EXPECT_NEAR(HeightOf(Note(0)), -depth - 16, 17);
        box.Wait(1.7);
        EXPECT_NEAR(HeightOf(Note(0)), -16, 17);

        // Continuing does not set the field going by itself: it waits for a tap on the missed
        // note, which then gives the first point.
        session.ContinueGame(false);
        box.Wait(0.6);
        EXPECT_TRUE(box.ShowsText("Tap to play on"));
        box.Tap(At(Note(0), 240));
        EXPECT_EQ(State(), GameState::Playing);
        EXPECT_EQ(Score(), 1);
    }
}

TEST_F(Judging, ALongNoteGivesItsScoreOnlyWhenHeldUntilFull) {
    // Filled to 400 of 1452 at the press, it needs 33 frames of 32 units.
    for (const auto& [frames, score] : {std::pair{32, 1}, {33, 3}}) {
        Start("3......n");
        ScrollUntil(Note(0), 300);
        Down(At(Note(0), 240));
        // One step takes the press and the rest fill the note: 400 + 32 * 32 = 1424 falls short of
        // 1452, and 400 + 33 * 32 = 1456 passes it. The press alone gives 1 point, the full note
        // 3.
        box.Step(1 + frames);
        Up();
        box.Wait(0.5);
        EXPECT_EQ(Score(), score);
        EXPECT_EQ(State(), GameState::Playing);
    }
}

TEST_F(Judging, AHeldNoteStopsFillingWithTheField) {
    Start("4......n");
    ScrollUntil(Note(0), 300);
    Down(At(Note(0), 240));
    box.Step(3);
    session.PauseGame();
    box.Wait(2);
    EXPECT_EQ(Score(), 1);

    // The finger lifts while the field takes no touches. After the game continues, the note must
    // not fill as if still held, nor take the new finger in the corner for the old one.
    field.canTouch = false;
    Up();
    box.Step(2);
    field.canTouch = true;
    Gameplay::GMContinueGame();
    Down({10, 10});
    box.Wait(1.2);
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(Score(), 1);
}

TEST_F(Judging, AnEarlyFingerPressesALongNoteWhenItArrives) {
    for (const bool staysDown : {true, false}) {
        Start("2......n");
        ScrollUntil(Note(0), 700);
        const auto& note = dynamic_cast<const NoteMulti&>(Note(0));
        // Within reach but ahead of the note, so nothing scores yet. When the note arrives, a
        // finger still down earns the full 2 points, and one already lifted earns 1.
        Down(At(Note(0), -165));
        if (!staysDown) Up();
        box.Step(3);
        EXPECT_EQ(Score(), 0);
        box.Wait(0.8);
        EXPECT_EQ(Score(), staysDown ? 2 : 1);
        EXPECT_FALSE(note.isHeld) << "no finger holds it";
        Up();
    }
}

TEST_F(Judging, TheKeysAreFingersOnTheLowestTile) {
    const auto key = [&](int lane, bool down) { box.Post(LaneKeyEvent{lane, down}); };
    const auto strike = [&](int lane) {
        // Press and release are posted together, so both are waiting when the next frame begins.
        key(lane, true);
        key(lane, false);
        box.Step(2);
    };
    Prepare(MadeUpSong("2.....n.n"));
    box.Wait(0.6);
    EXPECT_TRUE(box.ShowsText("K"));
    // Picks a neighbouring lane of the four, wrapping from 3 to 0.
    strike((field.NextTile()->column + 1) % 4);
    EXPECT_EQ(State(), GameState::Initialized);
    strike(field.NextTile()->column);
    ASSERT_EQ(State(), GameState::Playing);

    const int lane = Note(0).tile.column;
    key(lane, true);
    box.Wait(0.5);
    key(lane, false);
    EXPECT_EQ(Score(), 2);

    const NoteSimple& second = Note(1);
    // The note is still too high for a key to play it, so even its own lane does nothing. At 600
    // it is in play, and a wrong lane ends the run.
    ASSERT_GT(HeightOf(second), 1920);
    strike(second.tile.column);
    EXPECT_EQ(Score(), 2);
    ScrollUntil(second, 600);
    strike((second.tile.column + 1) % 4);
    EXPECT_EQ(State(), GameState::GameOver);
}

TEST_F(Judging, KeysThatArriveInOneFramePlayOneTileEach) {
    Start("nnddnn");
    ScrollUntil(Note(0), 100);
    for (const int index : {0, 1}) box.Post(LaneKeyEvent{Note(index).tile.column, true});
    box.Step();
    EXPECT_EQ(Score(), 2);

    // The keys are released first, so that the next presses count as new ones even in the same
    // lanes.
    for (const int index : {0, 1}) box.Post(LaneKeyEvent{Note(index).tile.column, false});
    box.Step(2);
    // The pair is struck in reverse order and the following row with it, all in one frame: 2 + 3 =
    // 5.
    for (const int index : {3, 2, 4}) box.Post(LaneKeyEvent{Note(index).tile.column, true});
    box.Step();
    EXPECT_EQ(Score(), 5);
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(Judging, PerfectPressesMakeAStreakThatAnyOtherEnds) {
    Start("nnnnnnnnnnnnnnnnnnnn");
    player.PlayToScore(12);
    auto& streak = box.Find<NumericSprite>("streak");
    EXPECT_TRUE(box.ShowsText("PERFECT") && box.IsShown("streak"));
    EXPECT_EQ(streak.Value(), 12);
    // A touch this high on the tile still scores, but it is not perfect and so ends the streak.
    box.Tap(At(*field.track.LowestPlayable(), 460));
    EXPECT_EQ(Score(), 13);
    EXPECT_FALSE(box.ShowsText("PERFECT") || box.IsShown("streak"));
}

TEST_F(Judging, TilesSoundAtTheLinePressedOrNotAndADuetSoundsEachVoiceOnce) {
    MadeUpSong song("ndd");
    // Entry 5 holds the two voices, 70 and 77. Both halves of the pair carry SoundId::Duet with
    // index 5, which leads to this entry.
    song.level.dicDuetNote[5] = {.note1 = {{.nodeID = 70}}, .note2 = {{.nodeID = 77}}};
    for (TileData& half : std::span(song.tiles).last(2)) {
        half.duetNode = 1;
        half.notes = {{.nodeID = SoundId::Duet, .indexId = 5}};
    }
    Start(song);
    ScrollUntil(Note(0), 900);
    box.Tap(At(Note(0), 240));
    // Only one half of the pair is pressed, yet both voices must sound, each once. The check at
    // height 440 shows that a press by itself sounds nothing before the line.
    box.Tap(At(Note(2), 240));
    ScrollUntil(Note(0), 440);
    EXPECT_THAT(heard.TakeIds(), testing::IsEmpty());
    ScrollUntil(Note(1), 300);
    EXPECT_THAT(heard.TakeIds(), testing::UnorderedElementsAre(40, 70, 77));
}

TEST_F(Judging, ADuetTileWithoutItsTwoVoicesSoundsWhatItHolds) {
    MadeUpSong song("ndd");
    for (TileData& half : std::span(song.tiles).last(2)) half.duetNode = 1;
    song.tiles[1].notes.clear();
    // No duet entry is added for index 9, so this half sounds its own note, 61, while the half
    // without notes stays silent.
    song.tiles[2].notes = {{.nodeID = 61, .indexId = 9}};
    Start(song);
    ScrollUntil(Note(1), 300);
    EXPECT_THAT(heard.TakeIds(), testing::ElementsAre(40, 61));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
