/*
 * Checks what a player is paid and shown when a rewarded video ends, is closed early, is missing,
 * stays silent or has no provider. The fixture launches the game, notes the diamonds held, and
 * counts the two callbacks that go with a request, so a test can compare payment, success and
 * failure separately. A test that wants the scripted network must hand it over before Launch,
 * because it is provided through the hook that runs ahead of the launch.
 */
#include <gmock/gmock.h>

#include "core/data/GameConfigModel.h"
#include "core/scenes/SSSceneManager.h"
#include "core/scenes/SceneManager.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"
#include "services/ads/AdHelper.h"
#include "support/LoggedEvents.h"
#include "support/ScriptedAdNetwork.h"
#include "support/TestGame.h"

namespace Tovrenix::Melodrift {
namespace {

struct RewardedVideo : testing::Test {
    void Launch() {
        game.LaunchAndStayOnSplash();
        before = ProfileHelper::Instance().CurrentDiamond();
    }
    void UseSilentNetwork() {
        game.beforeLaunch = [this] { App().services.Provide<AdNetwork>(network); };
    }
    void Request(RewardType type) {
        AdHelper::Instance().ShowRewardVideo(
            type, [this] { ++watched; }, [this] { ++failed; });
    }
    int Gained() const { return ProfileHelper::Instance().CurrentDiamond() - before; }
    static bool IsOverlayUp() { return SSSceneManager::Instance()->IsLoadingShown(); }

    std::shared_ptr<ScriptedAdNetwork> network = std::make_shared<ScriptedAdNetwork>();
    TestGame game;
    int before = 0;
    int watched = 0;
    int failed = 0;
};

TEST_F(RewardedVideo, TheHouseVideoPaysOnceAtItsEnd) {
    Launch();
    ASSERT_TRUE(AdHelper::Instance().RewardVideoAvailable());
    Request(RewardType::Ruby);
    // This second request comes while the first video is up and must be dropped: watched later
    // stands at 1, not 2.
    Request(RewardType::Life);
    game.Wait(2.2);
    game.Shoot("HouseVideo");
    // The minute of pause must not count as watching. After 2.2 + 2.6 = 4.8 s of play nothing is
    // paid yet; 0.4 s more brings the reward.
    game.PauseFor(60);
    game.Wait(2.6);
    EXPECT_EQ(watched, 0);

    game.Wait(0.4);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Gained(), 20);
    EXPECT_FALSE(IsOverlayUp() || game.IsShown("HouseVideo"));
    EXPECT_EQ(AchievementHelper::Instance().GetPropertyValue("watchVideoAds"), 1);
    EXPECT_EQ(CountEvents(game, "Reward Video Watched provider=IronSource"), 1);
    EXPECT_EQ(CountEvents(game, "af_rewarded_video from=IronSource", "attribution-named"), 1);

    // A Life reward calls back as well but adds no diamonds, so the gain stays at 20.
    Request(RewardType::Life);
    game.Wait(5.2);
    EXPECT_EQ(watched, 2);
    EXPECT_EQ(Gained(), 20);
}

TEST_F(RewardedVideo, ClosingEarlyPaysNothingAndLeavesThePopupBelow) {
    Launch();
    SceneManager::Instance().OpenPopup(Scenes::IAP);
    game.WaitFor(Scenes::IAP);
    game.Press("video");
    EXPECT_FALSE(game.CanPress("IAP/close"));
    game.Back();
    game.Press("video");
    game.Press("HouseVideo/close");
    // Longer than the 5.2 s in which a full video pays, so a reward still pending from either
    // closed video would show up.
    game.Wait(6);

    EXPECT_EQ(game.FrontScene(), "IAP");
    EXPECT_EQ(Gained(), 0);
    EXPECT_FALSE(IsOverlayUp() || AdHelper::Instance().LoadingRewardVideo());
}

TEST_F(RewardedVideo, WithoutAVideoTheBoxOpensAndOnlyItsOwnOverlayGoes) {
    UseSilentNetwork();
    Launch();
    network->loaded = false;
    SceneManager::Instance().SetLoadingVisible(true);
    Request(RewardType::Ruby);
    // This failure belongs to no show in progress. It must not take down the overlay that the test
    // itself raised.
    network->onShowFailed.Emit(509, "stray");
    EXPECT_TRUE(IsOverlayUp());
    SceneManager::Instance().SetLoadingVisible(false);

    game.WaitFor(Scenes::MessageBoxPopup);
    EXPECT_TRUE(game.ShowsText("No video is available"));
    // The failure callback waits for the player's answer: 0 while the box is open, 1 after "yes".
    EXPECT_EQ(failed, 0);
    game.Press("yes");
    game.WaitFor(Scenes::SplashScreen);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(CountEvents(game, "Reward Video Failed"), 1);
}

TEST_F(RewardedVideo, ASilentNetworkTimesOutAndItsLateRewardIsIgnored) {
    UseSilentNetwork();
    Launch();
    game.frameTime = 0.1;
    Request(RewardType::Ruby);
    game.Wait(20);
    network->onClosed.Emit();
    // The second request gets its full time. A timer left over from the first, already 20 s old,
    // would open the box before the 24 s are over.
    Request(RewardType::Ruby);
    game.Wait(24);
    EXPECT_TRUE(IsOverlayUp());

    game.WaitFor(Scenes::MessageBoxPopup, 2);
    network->onRewarded.Emit(1, "late");
    game.Press("yes");
    // After a time-out neither the late reward nor the answer to the box reaches a callback.
    EXPECT_EQ(Gained() + watched + failed, 0);
    EXPECT_EQ(CountEvents(game, "Reward Video Failed reason=Time-out"), 1);
}

TEST_F(RewardedVideo, ANetworkThatCannotStartIsLeftOutWithoutABox) {
    network->broken = true;
    UseSilentNetwork();
    Launch();
    Request(RewardType::Ruby);
    game.Wait(1);
    EXPECT_EQ(game.FrontScene(), "SplashScreen");
    EXPECT_FALSE(IsOverlayUp() || failed);
    EXPECT_EQ(CountEvents(game, "Reward Video Failed reason=No provider"), 1);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
