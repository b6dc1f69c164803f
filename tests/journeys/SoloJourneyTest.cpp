/*
 * Plays one long session as a new player, from the first launch to a restart, and checks that what
 * was earned and chosen is still there. Each step method begins on the screen where the one before
 * it stopped, so the order in the test body is fixed: the first song ends on the result screen,
 * the gifts lead home, and the lost lives depend on the favourite marked before. The steps share
 * one game, whose progress builds up. The figures read just before the restart are compared with
 * those after it.
 */
#include <gtest/gtest.h>

#include "core/GraphicsQuality.h"
#include "core/audio/AudioManager.h"
#include "core/data/GameManager.h"
#include "engine/text/Localization.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"
#include "screens/menu/MenuCounter.h"
#include "support/HomeGame.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

/// A new player's first day. The steps only press what is on the screen.
class SoloJourney : public testing::Test {
protected:
    int Shown(const char* counter) { return game.Find<MenuCounter>(counter).Value(); }

    // Needs a song that is already running, so both callers call player.Start() first. A single
    // miss brings up the offer to continue, and declining it ends on the result screen.
    void LoseAndGiveUp() {
        player.Miss();
        game.WaitFor(Scenes::ContinuePopup);
        game.Press("giveUp");
        game.WaitFor(Scenes::ResultUI);
    }

    void GoHome() {
        game.Press("ResultUI/home");
        game.Wait(1);
        // This popup may or may not come up on the way home, so after a second the front scene
        // decides. Waiting for it, or pressing "close" regardless, would fail on the runs without
        // it.
        if (game.FrontScene() == GetName(Scenes::DoubleXPPopup)) game.Press("close");
        game.WaitFor(Scenes::HomeUI);
    }

    void PlayTheFirstSong() {
        game.WaitFor(Scenes::OnBoarding);
        game.Wait(9.5);
        game.Press("play");
        game.WaitFor(Scenes::MainGame);
        player.Start();
        player.PlayToMilestone(4);
        LoseAndGiveUp();
    }

    void CollectTheLevelAndTheDailyGift() {
        game.WaitFor(Scenes::LevelUpPopUp);
        game.Wait(1.5);
        // The level popup itself offers the first song of level 2, before anything is collected.
        EXPECT_TRUE(game.CanPress(NewSong() + "/play"));
        game.Press("collect");
        game.WaitFor(Scenes::DailyRewardPopUp);
        // Read after the level's gift is collected and before the daily one is claimed, so the 10
        // diamonds checked below are the daily gift alone.
        const int diamonds = Shown("diamonds");
        game.Press("claim");
        game.WaitFor(Scenes::ResultUI);
        EXPECT_EQ(Shown("diamonds"), diamonds + 10);
        EXPECT_EQ(Shown("crowns"), 1);
        GoHome();
    }

    void MarkAFavourite() {
        game.Press(NewSong() + "/favorite");
        game.Press("tab_favorite");
        game.Wait(0.6);
        EXPECT_TRUE(game.CanPress(NewSong() + "/play"));
    }

    void RunOutOfLivesAndWaitForOne() {
        // A slow device: there are some twenty lives to lose.
        game.frameTime = 0.1;
        // The first round starts from the song's row at home, later ones from "replay", because
        // LoseAndGiveUp ends on the result screen. At least one life must be left on entry: with
        // none the loop is skipped and GoHome finds no result screen.
        for (std::string start = NewSong() + "/play"; Shown("lives") > 0; start = "replay") {
            game.Press(start);
            game.WaitFor(Scenes::MainGame);
            player.Start();
            LoseAndGiveUp();
            game.Wait(0.3);
        }
        GoHome();
        game.Press("tab_favorite");
        game.Press(NewSong() + "/play");
        // The press must lead to the popup instead of a song, and the "close" below belongs to
        // that popup.
        ASSERT_TRUE(game.SettlesOn(Scenes::LivesPopup));
        game.Press("close");
        game.Wait(0.5);
        game.Shoot("HomeUI-no-lives");
        // Starting from zero, a pause of exactly one life's period must give one life. The period
        // comes from the live configuration, so the step follows a change to it.
        game.PauseFor(GameConfigs().secondsPerLife);
        game.Wait(1);
        EXPECT_EQ(Shown("lives"), 1);
    }

    void ClaimAnAchievement() {
        game.Press("battleTab");
        game.Press("achievements");
        game.Press("quests");
        // Read with the quest list already open, so only the claim lies between the two readings.
        // The reward's size is left open.
        const int diamonds = Shown("diamonds");
        game.Press("questsList/claim");
        game.Wait(1);
        EXPECT_GT(Shown("diamonds"), diamonds);
        game.Back();
    }

    void ChangeTheSettingsAndQuit() {
        game.Press("BattleHome/settings");
        game.Press("sound");
        game.Press("hd");
        game.Press("language");
        game.Press("French");
        game.Press("close");
        game.Press("SettingUI/back");
        game.Wait(0.5);
        game.Back();
        game.Press("exit");
        EXPECT_TRUE(game.Use().IsQuitRequested());
    }

    // Gives the store ID of the first level 2 song, which is also the first part of its buttons'
    // paths, as in NewSong() + "/play". at(0) throws if level 2 has no songs.
    static std::string NewSong() {
        return GameManager::Instance().StoreData().GetSongDataModelByLevel(2).at(0)->storeID;
    }

    HomeGame game;
    // Declared after game because its initialiser takes a reference to it.
    TestPlayer player{game};
};

TEST_F(SoloJourney, FromTheFirstLaunchToARestartWithEverythingStillThere) {
    game.Launch();
    PlayTheFirstSong();
    CollectTheLevelAndTheDailyGift();
    MarkAFavourite();
    RunOutOfLivesAndWaitForOne();
    ClaimAnAchievement();
    // Must be read before the settings step flips it, since the last checks expect the opposite
    // value.
    const bool hd = GraphicsQuality::HDGraphicOn();
    ChangeTheSettingsAndQuit();
    const int diamonds = Shown("diamonds");
    const int lives = Shown("lives");
    const std::string achievements = AchievementHelper::Instance().DumpUnlockedAndClaimedAchievements();

    game.Restart();
    game.WaitFor(Scenes::HomeUI);
    ASSERT_TRUE(game.SettlesOn(Scenes::HomeUI)) << "neither onboarding nor the daily gift comes again";
    EXPECT_EQ(Shown("diamonds"), diamonds);
    EXPECT_EQ(Shown("lives"), lives);
    EXPECT_EQ(Shown("crowns"), 1);
    EXPECT_EQ(ProfileHelper::Instance().Level(), 2);
    EXPECT_EQ(AchievementHelper::Instance().DumpUnlockedAndClaimedAchievements(), achievements);
    EXPECT_EQ(Localization::Instance().Language(), "French");
    EXPECT_NE(GraphicsQuality::HDGraphicOn(), hd);
    EXPECT_FALSE(AudioManager::Instance().MuteSFX);
    EXPECT_TRUE(game.CanPress("twinkle_pt/endless"));
    game.Press("tab_favorite");
    game.Wait(0.6);
    EXPECT_TRUE(game.CanPress(NewSong() + "/play"));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
