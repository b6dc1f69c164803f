/*
 * Checks that a launch joins the scene manager and the profile both ways: scene changes decide
 * when the profile writes to disk, and the scene manager asks the profile whether double
 * experience is on.
 */
#include <gtest/gtest.h>

#include "core/files/FileUtilities.h"
#include "core/scenes/SceneManager.h"
#include "profile/ProfileHelper.h"
#include "support/TestGame.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

// Reads the file, not the profile in memory; if it is missing or cannot be parsed, the diamonds of
// a default profile are returned.
int SavedDiamonds() {
    const auto text = FileUtilities::LoadFileWithPassword("userdata", FileUtilities::LocalFilePassword());
    return UserDataModel::FromJson(text.value_or("")).value_or(UserDataModel{}).diamond;
}

TEST(RouterWiring, TheProfileLearnsWhenAGameShowsAndWaitsForItsEndToWrite) {
    TestGame game;
    game.LaunchAndStayOnSplash();
    ProfileHelper& profile = ProfileHelper::Instance();
    const int diamonds = profile.CurrentDiamond();
    OpenSong(game, "twinkle_pt");
    profile.SetCurrentDiamond(diamonds + 1);
    // During a song the new amount stays out of the file; back at home, the same setter writes
    // before it returns.
    EXPECT_NE(SavedDiamonds(), diamonds + 1);

    SceneManager::Instance().OpenScene(Scenes::HomeUI);
    game.WaitFor(Scenes::HomeUI);
    profile.SetCurrentDiamond(diamonds + 2);
    EXPECT_EQ(SavedDiamonds(), diamonds + 2);
}

TEST(RouterWiring, TheRouterReadsTheDoubleExperienceOfTheProfile) {
    TestGame game;
    game.LaunchAndStayOnSplash();
    EXPECT_FALSE(SceneManager::Instance().CheckEnableDoubleXP());
    ProfileHelper::Instance().SetLastTimeUseDoubleXP(App().clock.UtcNow());
    EXPECT_TRUE(SceneManager::Instance().CheckEnableDoubleXP());
}

}  // namespace
}  // namespace Tovrenix::Melodrift
