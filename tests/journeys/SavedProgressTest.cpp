#include <gtest/gtest.h>

#include "core/GameConsts.h"
#include "engine/text/Localization.h"
#include "platform/PlayerPrefs.h"
#include "support/HomeGame.h"

namespace Tovrenix::Melodrift {
namespace {

/// What a German player is told about the saved progress.
class SavedProgress : public testing::Test {
protected:
    SavedProgress() {
        game.Use();
        PlayerPrefs::Instance().SetString(GameConsts::CACHE_LANGUAGE, "German");
        PlayerPrefs::Instance().Save();
    }

    bool Tells(std::string_view key) {
        return game.IsShown("toast") && game.ShowsText(Localization::Instance().Get(key, "German"));
    }

    HomeGame game;
};

TEST_F(SavedProgress, ADamagedProfileIsSetAsideAndTheNewOneIsToldOnce) {
    game.dataFolder.Write("userdata", "not a profile");
    game.LaunchToHome();
    game.Wait(1.5);
    EXPECT_TRUE(Tells("profile_begun_anew"));
    game.Shoot("Notice-profile-begun-anew");

    game.Restart();
    game.Wait(3);
    EXPECT_FALSE(game.IsShown("toast"));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
