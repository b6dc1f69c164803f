/*
 * Plays a built-in song by simulated touch, from the ready screen through all six milestones. One
 * test follows a single run closely, checking the life it costs, the sounds, the unlock message
 * and the end after a wrong tap. The other repeats the run over frame rates and screen shapes,
 * where reaching the last milestone is the check.
 */
#include <gtest/gtest.h>

#include "core/session/Counter.h"
#include "engine/draw/Display.h"
#include "gameplay/field/InGameUIController.h"
#include "gameplay/session/Gameplay.h"
#include "profile/ProfileHelper.h"
#include "support/SoundLog.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

// Serves as a stop condition for PlayUntil, so that the picture is taken while a long note is
// held. It needs a running Gameplay.
bool IsHoldingALongNote() {
    for (const NoteSimple* note : Gameplay::Instance()->field.track.Notes())
        if (const auto* multi = dynamic_cast<const NoteMulti*>(note); multi && multi->isHeld) return true;
    return false;
}

TEST(PlayASong, FromTheStartTileThroughEveryStarAndCrown) {
    TestGame game;
    game.LaunchAndStayOnSplash();
    // Read before the song opens, because opening it already takes a life.
    const int lives = ProfileHelper::Instance().CurrentLife();
    OpenSong(game, "twinkle_pt");
    game.Wait(1.5);
    game.Shoot("MainGame-ready");
    EXPECT_EQ(ProfileHelper::Instance().CurrentLife(), lives - 1);

    SoundLog heard;
    TestPlayer player(game);
    player.Start();
    EXPECT_EQ(ProfileHelper::Instance().PlaySongCount(), 1);
    player.PlayToScore(12);
    ASSERT_TRUE(player.PlayUntil(IsHoldingALongNote));
    player.PlayFor(0.1);
    game.Shoot("MainGame");
    EXPECT_GE(heard.sounds.size(), 8u);

    for (int milestone = 1; milestone <= 6; ++milestone) {
        player.PlayToMilestone(milestone);
        player.PlayFor(1.1);
        // The message belongs to the third milestone alone, so the other rounds check that it is
        // absent.
        EXPECT_EQ(game.ShowsText("Unlocked!"), milestone == 3);
        if (milestone != 2) game.Shoot("MainGame-milestone" + std::to_string(milestone));
    }
    player.TapWrongLane();
    game.Wait(0.35);
    game.Shoot("MainGame-wrong-tap");
    game.WaitFor(Scenes::ContinuePopup);
    EXPECT_EQ(Counter::GetQuantity(Counter::KeyStar), 6);
}

class ThreeCrowns : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ThreeCrowns, AreEarnedByTouchAlone) {
    const auto [framesPerSecond, screenHeight] = GetParam();
    TestGame game;
    App().display.SetWindowSize({540, screenHeight});
    game.LaunchAndStayOnSplash();
    game.frameTime = 1.0 / framesPerSecond;
    OpenSong(game, "twinkle_pt");
    game.Wait(1.5);
    // Only two of the nine combinations take pictures: 60 frames with height 720 ("tablet") or
    // 1200 ("tall"). The names leave out the frame rate, so other rates would reuse them.
    const bool isPictured = framesPerSecond == 60 && screenHeight != 960;
    const std::string shape = screenHeight < 960 ? "tablet" : "tall";
    if (isPictured) game.Shoot("MainGame-ready-" + shape);

    TestPlayer player(game);
    player.Start();
    player.PlayToMilestone(6);
    player.PlayFor(1.3);
    if (isPictured) game.Shoot("MainGame-" + shape);
}

// Screens of 3:4, 9:16 and 9:20.
INSTANTIATE_TEST_SUITE_P(PlayASong, ThreeCrowns,
                         testing::Combine(testing::Values(30, 60, 144), testing::Values(720, 960, 1200)));

}  // namespace
}  // namespace Tovrenix::Melodrift
