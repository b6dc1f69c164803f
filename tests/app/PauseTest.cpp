/*
 * Checks that a pause of a whole day, begun with a popup in front, logs that popup's name just
 * once and makes the daily reward claimable again.
 */
#include <gtest/gtest.h>

#include "core/scenes/SceneManager.h"
#include "profile/DailyRewardManager.h"
#include "support/LoggedEvents.h"
#include "support/TestGame.h"

namespace Tovrenix::Melodrift {
namespace {

TEST(Pausing, ReportsTheSceneInFrontAndANewDayBringsANewReward) {
    constexpr double Day = 24 * 3600;
    TestGame game;
    game.LaunchAndStayOnSplash();
    DailyRewardManager::Instance().ClaimToday();
    SceneManager::Instance().OpenPopup(Scenes::AchievementListUI);
    game.WaitFor(Scenes::AchievementListUI);

    // The reward was claimed before the pause, so the day that passes here is what opens the next
    // one and moves the index to 1.
    game.PauseFor(Day);
    EXPECT_EQ(CountEvents(game, "AppPause scene=AchievementListUI", "app"), 1);
    EXPECT_EQ(CountEvents(game, "AppResume", "app"), 1);
    EXPECT_TRUE(DailyRewardManager::Instance().Claimable());
    EXPECT_EQ(DailyRewardManager::Instance().DayIndex(), 1);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
