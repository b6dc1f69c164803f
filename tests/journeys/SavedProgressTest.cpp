/*
 * Checks the notices about saved progress in two cases: a profile that cannot be read at launch,
 * and a disk that refuses to save it. Each notice must appear once per incident and not at every
 * launch or retry.
 */
#include <gtest/gtest.h>

#include "core/GameConsts.h"
#include "engine/base/Files.h"
#include "engine/text/Localization.h"
#include "platform/PlayerPrefs.h"
#include "support/HomeGame.h"

namespace Tovrenix::Melodrift {
namespace {

/// What a German player is told about the saved progress.
class SavedProgress : public testing::Test {
protected:
    // The language has to be stored before a test launches the game, because Tells looks for the
    // German text.
    SavedProgress() {
        game.Use();
        PlayerPrefs::Instance().SetString(GameConsts::CACHE_LANGUAGE, "German");
        PlayerPrefs::Instance().Save();
    }
    // The fault is set for Files as a whole and not for one game, so it is cleared here even when
    // a test stops early.
    ~SavedProgress() override { Files::SetWriteFault({}); }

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

TEST_F(SavedProgress, AFullDiskIsToldOnceWhileSavesFailAndAgainWhenTheyFailAnew) {
    game.Start();
    const auto fillTheDisk = [](bool full) {
        // Only the profile fails to save; other files, such as the test store's, can still be
        // written.
        Files::SetWriteFault([full](Files::WriteStep, const std::string& path) {
            return full && path.ends_with("/userdata");
        });
    };
    const auto buy = [this] {
        game.Press("diamonds");
        game.Press("SmallDiamond");
        game.Press("TestStore/buy");
        game.Wait(0.5);
    };
    fillTheDisk(true);
    buy();
    EXPECT_TRUE(Tells("profile_save_failed"));
    game.Shoot("Notice-profile-save-failed");
    game.Wait(6);
    EXPECT_FALSE(game.IsShown("toast"));
    game.Wait(4);
    EXPECT_FALSE(game.IsShown("toast")) << "each retry fails, and says nothing new";
    EXPECT_TRUE(Files::Exists(game.dataFolder / "test-store.json")) << "the purchase is not confirmed";

    fillTheDisk(false);
    // Time for a retry to succeed, which confirms the purchase and removes its file. This ends the
    // first incident, so the next failure has to be told again.
    game.Wait(2.5);
    EXPECT_FALSE(Files::Exists(game.dataFolder / "test-store.json"));
    fillTheDisk(true);
    game.Back();
    buy();
    EXPECT_TRUE(Tells("profile_save_failed"));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
