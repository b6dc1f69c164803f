/*
 * Tests the popup that offers to continue a lost run: its price, its countdown, the way to the
 * shop and the free video. Begin launches the game, sets the diamonds, scores three points and
 * loses, so a test starts with the popup open, and Lose opens it again later in the run. The
 * outcome is read from the diamonds, the score and the current scene. The last test runs the
 * countdown alone in a Sandbox.
 */
#include <gtest/gtest.h>

#include "core/scenes/SceneManager.h"
#include "core/session/Counter.h"
#include "gameplay/continue/CountdownView.h"
#include "gameplay/session/Gameplay.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"
#include "support/LoggedEvents.h"
#include "support/Sandbox.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

class Continue : public testing::Test {
protected:
    void Begin(int diamonds) {
        game.LaunchAndStayOnSplash();
        ProfileHelper::Instance().SetCurrentDiamond(diamonds);
        OpenSong(game, "twinkle_pt");
        player.Start();
        player.PlayToScore(3);
        Lose();
    }
    // Returns once the popup is open, so the waits in the tests count from about that moment.
    void Lose() {
        player.Miss();
        game.WaitFor(Scenes::ContinuePopup);
    }
    static int Diamonds() { return ProfileHelper::Instance().CurrentDiamond(); }
    static bool HasEnded() { return SceneManager::Instance().CurrentScene == Scenes::ResultUI; }

    TestGame game;
    TestPlayer player{game};
};

TEST_F(Continue, CostsMoreEachTimeAndEndsAfterTheThird) {
    Begin(31);
    game.Wait(2.5);
    game.Shoot("ContinuePopup");
    // The prices are 5, 10 and 15: 31 - 5 = 26, 26 - 10 = 16 and 16 - 15 = 1. After the third
    // there is no further Lose, since the wrong tap below has to end the run without a popup.
    for (const int left : {26, 16, 1}) {
        game.Press("continue");
        EXPECT_EQ(Diamonds(), left);
        player.PlayToScore(Counter::GetQuantity(Counter::KeyScore) + 2);
        if (left > 1) Lose();
    }
    player.TapWrongLane();
    // Of the four losses only the wrong tap counts as a miss.
    const std::string counters = AchievementHelper::Instance().DumpCurrentProperties();
    EXPECT_TRUE(counters.find("\ntotalMiss,1\n") != counters.npos) << counters;
    EXPECT_TRUE(counters.find("\ntotalNoteHit,0\n") == counters.npos) << counters;
    game.WaitFor(Scenes::ResultUI);
}

TEST_F(Continue, TheCountdownEndsTheRunAfterEightSeconds) {
    Begin(100);
    game.Wait(7.2);
    EXPECT_FALSE(HasEnded());
    // 7.2 + 0.9 = 8.1, so the end must fall in the short span around eight seconds.
    game.Wait(0.9);
    EXPECT_TRUE(HasEnded());
    game.WaitFor(Scenes::ResultUI);
    EXPECT_EQ(Gameplay::Instance(), nullptr);
}

TEST_F(Continue, TheBackKeyEndsTheRunAtOnce) {
    Begin(100);
    game.Back();
    EXPECT_TRUE(HasEnded());
    game.WaitFor(Scenes::ResultUI);
}

TEST_F(Continue, TooFewDiamondsOpenTheShopAndHoldTheCountdown) {
    // One short of the first price of 5. The single diamond added in the shop makes it up, and the
    // purchase leaves 0.
    Begin(4);
    game.Wait(0.5);
    game.Shoot("ContinuePopup-short");
    EXPECT_TRUE(game.ShowsText("Not enough"));
    game.Press("continue");
    game.WaitFor(Scenes::IAP);
    EXPECT_EQ(CountEvents(game, "IAP Open reason=To Continue"), 1);
    ProfileHelper::Instance().AddDiamonds(1);
    game.Back();
    // Far longer than the countdown, so the run survives only if the countdown is still held after
    // the shop has closed.
    game.Wait(20);
    EXPECT_FALSE(HasEnded());
    EXPECT_FALSE(game.ShowsText("Not enough"));
    game.Press("continue");
    EXPECT_EQ(Diamonds(), 0);
    player.PlayToScore(8);
}

TEST_F(Continue, AWatchedVideoIsFreeAndOneClosedEarlyLetsTheCountdownGoOn) {
    Begin(0);
    game.Press("video");
    game.Wait(5.2);
    if (game.IsShown("HouseVideo/close")) game.Press("HouseVideo/close");
    game.WaitFor(Scenes::MainGame);
    player.PlayToScore(8);

    Lose();
    game.Press("video");
    game.Wait(3);
    game.Press("HouseVideo/close");
    // The three seconds of video must not count: 3 + 6.5 = 9.5 would be past the eight, while 6.5
    // alone is not. The run then ends within the next four.
    game.Wait(6.5);
    EXPECT_FALSE(HasEnded());
    game.WaitFor(Scenes::ResultUI, 4);
}

// A countdown held for the shop or a video must not outlive its popup and end the run later.
TEST(Countdown, StopEndsItEvenWhilePaused) {
    Sandbox box;
    int ends = 0;
    auto& countdown = box.Canvas().Add<CountdownView>(Place::Centre({200, 200}));
    countdown.Restart(1, 1, [&] { ++ends; });
    countdown.Pause();
    countdown.Stop();
    // Resuming must not revive a stopped countdown; the wait gives it time to call back if it did.
    countdown.Resume();
    box.Wait(2);
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
