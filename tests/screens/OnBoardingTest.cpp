/*
 * These tests run a first launch up to the point where the player is offered a song, and check
 * which songs are offered and what a press on play does. The screen unfolds on a timetable, so the
 * tests wait for fixed numbers of seconds before they look. The configured first songs are set
 * before Launch, as the screen chooses from them.
 */
#include <gtest/gtest.h>

#include "core/data/GameManager.h"
#include "core/scenes/SSApplication.h"
#include "profile/ProfileHelper.h"
#include "screens/onboarding/OnBoarding.h"
#include "songs/catalogue/SongManager.h"
#include "support/HomeGame.h"

namespace Tovrenix::Melodrift {
namespace {

TEST(OnBoarding, OffersTheFirstSongAfterTheWelcomeWithTheBarsHidden) {
    HomeGame game;
    game.Launch();
    game.WaitFor(Scenes::OnBoarding);
    // The waits add up, so the looks come at 2.0, 3.8, 6.3 and 9.3 seconds. Back is pressed at
    // each and must not cut the welcome short.
    for (const auto& [seconds, stage] :
         {std::pair{2.0, "hello"}, {1.8, "welcome"}, {2.5, "lesson"}, {3.0, "ready"}}) {
        game.Wait(seconds);
        game.Shoot(std::string("OnBoarding-") + stage);
        game.Back();
        EXPECT_FALSE(game.IsShown("play"));
        EXPECT_FALSE(game.IsShown("lives"));
    }
    game.Wait(1.2);
    game.ShootAllShapes("OnBoarding");
    EXPECT_TRUE(game.CanPress("play"));
    for (const SongPtr& song : GameManager::Instance().StoreData().GetSongDataModelByLevel(1))
        EXPECT_TRUE(SongManager::Instance().IsBought(song)) << song->name;
}

TEST(OnBoarding, FallsBackToASongThatExistsAndOffersItAgainAfterARefusal) {
    // Neither an empty list nor an unknown name yields a song, so both must end at the first
    // default.
    for (const std::vector<std::string>& firstSongs : {std::vector<std::string>{}, {"no such song"}}) {
        HomeGame game;
        game.frameTime = 0.05;
        game.configure = [&](GameConfigModel& config) { config.firstSongs = firstSongs; };
        game.Launch();
        game.WaitFor(Scenes::OnBoarding);
        game.Wait(9.6);
        ProfileHelper::Instance().SetCurrentLife(0);
        game.Press("play");
        game.WaitFor(Scenes::LivesPopup);
        // One life is enough for the second press to go through after the first was refused.
        ProfileHelper::Instance().SetCurrentLife(1);
        game.Back();

        game.Press("play");
        ASSERT_TRUE(game.WaitUntil([] { return SongManager::Instance().LoadingSong; }));
        EXPECT_EQ(GameManager::Instance().SessionData().song->storeID, SongManager::DEFAULT_FIRST_SONGS[0]);
    }
}

TEST(OnBoarding, TheListFormSkipsSongsThatDoNotExist) {
    HomeGame game;
    game.frameTime = 0.05;
    game.configure = [](GameConfigModel& config) {
        config.firstSongs = {"Canon", "no such song", "JingleBells"};
    };
    game.Launch();
    // Registering the name again replaces the form of the screen, which must happen before the
    // scene is waited for.
    SSApplication::Instance().Register(GetName(Scenes::OnBoarding),
                                       [] { return std::make_unique<OnBoarding>(true); });
    game.WaitFor(Scenes::OnBoarding);
    game.Wait(10.5);
    EXPECT_TRUE(game.CanPress("Canon/play"));
    game.Press("JingleBells/play");
    game.WaitFor(Scenes::MainGame);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
