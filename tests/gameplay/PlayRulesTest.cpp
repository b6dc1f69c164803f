/*
 * Checks the rules of play as plain calculations, without a running game: milestones, speeds, tile
 * layout, hit areas, ratings and the continue message. Songs are written as short strings of
 * tiles, which the spawner turns into placements. Many expected values sit right at a boundary, so
 * a changed rounding or comparison shows up here.
 */
#include <gmock/gmock.h>

#include "core/data/GameConfigModel.h"
#include "gameplay/continue/ContinueMessage.h"
#include "gameplay/field/NoteTrack.h"
#include "gameplay/notes/NoteMulti.h"
#include "gameplay/session/RunSpeed.h"
#include "gameplay/session/SongSpeed.h"
#include "gameplay/session/TileSpawner.h"
#include "gameplay/view/PerfectSystem.h"
#include "support/MadeUpSong.h"

namespace Tovrenix::Melodrift {
namespace {

using testing::ElementsAre;

// The fixed seed makes the lanes the same on every run. Asking for more tiles than the song has
// carries on into its repetitions.
std::vector<TilePlacement> LayOut(const MadeUpSong& song, int count) {
    Random random(7);
    TileSpawner spawner(song.level, song.tiles, 4 * tileRowHeight);
    std::vector<TilePlacement> placed;
    while (count-- > 0) placed.push_back(spawner.Next(random));
    return placed;
}

std::vector<double> Bottoms(const MadeUpSong& song, int count) {
    std::vector<double> bottoms;
    for (const TilePlacement& tile : LayOut(song, count)) bottoms.push_back(tile.bottom);
    return bottoms;
}

// For ten tiles a third is 3 in whole numbers, which gives 3, 6, the full 10, then 4 * 3 = 12, and
// two and three passes at 20 and 30. Outside the known range the answer is -1. Progress runs
// between neighbouring thresholds, so 7 tiles after the second gives (7 - 6) / (10 - 6) = 0.25.
// Endless steps go on by thirds, so 33 is one and 34 is not.
TEST(PlayRules, MilestonesLieAtThirdsAndRepetitionsOfTheSong) {
    const Milestones ten(10, false);
    std::vector<int> thresholds;
    for (int reached = -1; reached <= 7; ++reached) thresholds.push_back(ten.TilesTillNext(reached, 0));
    EXPECT_THAT(thresholds, ElementsAre(-1, 3, 6, 10, 12, 20, 30, 1000000, -1));
    EXPECT_TRUE(ten.IsNextDue(1, 25));
    EXPECT_FALSE(ten.IsNextDue(6, 2000000));
    EXPECT_FLOAT_EQ(ten.Progress(2, 7), 0.25f);
    EXPECT_TRUE(ten.IsEndlessStep(33));
    EXPECT_FALSE(ten.IsEndlessStep(34));

    // A third of a single tile is 0, so neither progress nor the endless steps may divide by it.
    EXPECT_EQ(Milestones(1, false).Progress(0, 1), 0);
    EXPECT_FALSE(Milestones(1, false).IsEndlessStep(9));
    EXPECT_GT(Milestones(100000, false).TilesTillNext(6, 0), 0);
}

// The target of 5 is cut to the cap of 3 before the ramp is laid out, so it climbs 1 in 2 seconds.
// After 1.05 seconds ten steps of 0.1 are complete, which gives 2.5 and a ratio of 2.5 / 2 = 1.25.
TEST(PlayRules, ARampClimbsInStepsUpToTheCap) {
    RunSpeed speed(2, 2, 3, 1);
    speed.IncreaseGameSpeed(2, 5, 2, 0.1f);
    speed.Advance(1.05f);
    EXPECT_NEAR(speed.currentRunSpeed, 2.5, 1e-4);
    EXPECT_NEAR(speed.speedRatio, 1.25, 1e-4);
    speed.Advance(10);
    EXPECT_NEAR(speed.currentRunSpeed, 3, 1e-4);
    EXPECT_FALSE(speed.IsIncreasingSpeed());

    // A ramp shorter than one step and a ramp that leads downwards are both ignored, and the speed
    // reached stays.
    speed.IncreaseGameSpeed(1, 2, 0.05f, 0.1f);
    speed.IncreaseGameSpeed(2.5f, 2, 3, 0.1f);
    EXPECT_NEAR(speed.currentRunSpeed, 3, 1e-4);
    EXPECT_FALSE(speed.IsIncreasingSpeed());
}

// Without a note score the base speed is 2, and a room level of 1 leaves it there; lower and
// higher rooms pull it down or up and set the matching flag. A table with a single entry switches
// that adjustment off. Once the level has a note score, even an empty one, the base becomes 3.
TEST(PlayRules, ASongsSpeedComesFromItsTempoOrItsScoreAndABattlePullsItToTheRoom) {
    GameConfigModel config;
    LevelDataModel level = MadeUpSong("n").level;
    EXPECT_FLOAT_EQ(SpeedOfSong(level, config, {}).baseRunSpeed, 2);
    EXPECT_FLOAT_EQ(SpeedOfSong(level, config, {}).maxRunSpeed, 6);

    const struct {
        int room;
        float base;
        bool up, down;
    } battles[] = {{-3, 1.638889f, false, true},
                   {1, 2, false, false},
                   {2, 2.177932f, true, false},
                   {9, 2.861111f, true, false}};
    for (const auto& [room, base, up, down] : battles) {
        const SongSpeed speed = SpeedOfSong(level, config, room);
        EXPECT_NEAR(speed.baseRunSpeed, base, 1e-4) << room;
        EXPECT_EQ(std::pair(speed.speedUp, speed.speedDown), std::pair(up, down)) << room;
    }
    config.adjustBattleSpeeds = {3};
    EXPECT_FALSE(SpeedOfSong(level, config, 2).speedUp);
    config.onlineSongBaseSpeeds = {3};
    EXPECT_FALSE(SpeedOfSong(level, config, 0).speedDown);

    level.dicNotePlay.emplace();
    EXPECT_FLOAT_EQ(SpeedOfSong(level, config, {}).baseRunSpeed, 3);
    EXPECT_FLOAT_EQ(SpeedOfSong(level, config, {}).coffSpeedPt, 3);
}

// Eight entries are enough and seven are not. The last argument picks the endless table as the
// next source; without it the default table is tried, and when that is too short as well, a
// built-in one is used.
TEST(PlayRules, AShortSpeedTableGivesWayToTheNextSource) {
    GameConfigModel config;
    SongDataModel song{.speedPerStar = {1, 2, 3, 4, 5, 6, 7, 8}};
    EXPECT_EQ(ChooseSpeedTable(song, config, true), song.speedPerStar);
    song.speedPerStar.pop_back();
    EXPECT_EQ(ChooseSpeedTable(song, config, true), config.endlessSpeedTable);
    config.defaultSpeedTable = {1};
    EXPECT_EQ(ChooseSpeedTable(song, config, false).back(), 0.05f);
}

// The long tile takes 968 units and the silence after it 484, so the pair starts at 960 + 968 +
// 484 = 2412, both halves at the same height. The last tile ends at 3372, and the repetition
// starts 1500 above that. With a note score the long tile and the silence shrink to 461 and 240.
TEST(PlayRules, TilesStackWithTheirSilencesAndRestBeforeRepeating) {
    MadeUpSong song("n2.ddn");
    EXPECT_THAT(Bottoms(song, 6), ElementsAre(480, 960, 960 + 968 + 484, 2412, 2892, 3372 + 1500));
    song.level.dicNotePlay.emplace();
    EXPECT_THAT(Bottoms(song, 3), ElementsAre(480, 960, 960 + 461 + 240));
}

// The song has eight tiles, so 400 placements cover fifty passes and the seams between them. The
// pairs' second halves fall on indices 3 and 5 of each pass, two lanes away from their partners.
TEST(PlayRules, NoTileFollowsInItsLaneAndPairsStayWholeInEveryRepetition) {
    const MadeUpSong song("nnddddn3");
    const std::vector<TilePlacement> placed = LayOut(song, 400);
    for (std::size_t i = 1; i < placed.size(); ++i) {
        const bool isSecondHalf = i % 8 == 3 || i % 8 == 5;
        ASSERT_NE(placed[i].column, placed[i - 1].column) << i;
        ASSERT_EQ(placed[i].bottom == placed[i - 1].bottom, isSecondHalf) << i;
        ASSERT_TRUE(!isSecondHalf || placed[i].column == (placed[i - 1].column + 2) % 4) << i;
    }
}

// The note stands in the first lane, whose centre is at 136. At ratio 1 the area is 280 wide, so
// its right edge is at 276: 275 hits and 277 misses. The second argument of IsHit stretches the
// area upwards only; below the bottom edge a touch still misses.
TEST(PlayRules, AHitAreaGrowsWithTheSpeed) {
    const struct {
        float ratio, width, bottom, top;
    } areas[] = {{1, 280, -80, 720}, {2, 336, -140, 900}, {0.5f, 140, -50, 630}, {0, 280, 0, 480}};
    for (const auto& [ratio, width, bottom, top] : areas) {
        NoteSimple note;
        note.Setup({}, ratio);
        EXPECT_TRUE(note.IsHit({136 + width / 2 - 1, bottom + 1}, 0)) << ratio;
        EXPECT_TRUE(note.IsHit({136, top + 99}, 100)) << ratio;
        EXPECT_FALSE(note.IsHit({136 + width / 2 + 1, 100}, 0)) << ratio;
        EXPECT_FALSE(note.IsHit({136, bottom - 1}, 100)) << ratio;
        EXPECT_FALSE(note.IsHit({136, top + 1}, 0)) << ratio;
    }
}

TEST(PlayRules, WhereAPlayedNotesAreaOverlapsTheNextATapPlaysTheNext) {
    const TileData data;
    NoteTrack track;
    track.CreateNewNote({.data = &data, .column = 1, .bottom = 0}, 1);
    track.CreateNewNote({.data = &data, .column = 0, .bottom = 480}, 1);
    NoteSimple& played = *track.Notes()[0];
    played.Press(0);
    // Just inside the next note's lane, which the played note's wider area reaches over.
    const FieldPoint tap{270, 580};
    // The played note is centred at 408 and its area is 280 wide, so it starts at 268 and takes in
    // 270. This line proves the overlap; without it the next check could pass for the wrong
    // reason.
    ASSERT_TRUE(played.IsHit(tap, 0));
    EXPECT_EQ(track.HitTest(tap, 0), track.Notes()[1]);
}

// Heights count from the bottom, while RateTouch takes the distance from the top. The bands grow
// with the screen: 840 of 2400 matches 672 of 1920, just inside the perfect band that ends below
// 680.
TEST(PlayRules, APressIsRatedByItsHeightOnTheScreen) {
    const std::pair<float, Rating> heights[] = {{679, Rating::Perfect},
                                                {680, Rating::Great},
                                                {280, Rating::Great},
                                                {979, Rating::Great},
                                                {980, Rating::Cool}};
    for (const auto& [height, rating] : heights) EXPECT_EQ(RateTouch(1920 - height, 1920), rating) << height;
    EXPECT_EQ(RateTouch(2400 - 840, 2400), Rating::Perfect);
}

// The supportive message names the next milestone, one above the last reached, and never fewer
// than one tile, so -3 becomes 1. After the sixth milestone there is no message. The encouraging
// text shows what is left to 100, as 100 - 51 = 49.
TEST(PlayRules, TheContinueMessagePointsToWhatIsNearest) {
    const auto supportive = [](int tiles) { return Text::Key("pu_continue_supportive").With(tiles); };
    const struct {
        RunStanding run;
        Text text;
        int next;
    } cases[] = {{{2, 50, 0, 9, true}, supportive(9), 3},
                 {{5, 50, 100, -3, false}, supportive(1), 6},
                 {{6, 50, 0, 9, true}, {}, 0},
                 {{1, 51, 100, 9, false}, Text::Key("pu_continue_encourage_1").With(49), 0},
                 {{0, 0, 0, 9, false}, Text::Key("pu_continue_encourage_2").With(0), 0}};
    for (const auto& [run, text, next] : cases) {
        EXPECT_TRUE(ChooseContinueMessage(run).text == text) << text.Source();
        EXPECT_EQ(ChooseContinueMessage(run).nextMilestone, next);
    }
}

}  // namespace
}  // namespace Tovrenix::Melodrift
