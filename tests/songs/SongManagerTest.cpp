/*
 * Checks the song catalogue, the buying and starting of songs, favourites and ranking access on a
 * launched game with a store of four songs. The fixture swaps in that store before it calls Init,
 * which sorts the songs into tabs, and records the scenes that the game asks to open. The tests
 * act through SongManager and read the result from the tabs, the profile and those scene names.
 */
#include <gtest/gtest.h>

#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Strings.h"
#include "profile/LivesManager.h"
#include "profile/ProfileHelper.h"
#include "songs/catalogue/SongLeaderboardEligibility.h"
#include "songs/catalogue/SongManager.h"
#include "support/TestGame.h"

namespace Tovrenix::Melodrift {
namespace {

class SongManagerTest : public testing::Test {
protected:
    // The launch comes first, so that the store it loads is replaced by this one and not the other
    // way round. The song "lost" has a category that belongs to no tab.
    SongManagerTest() {
        game.LaunchAndStayOnSplash();
        StoreDataModel& store = GameManager::Instance().StoreData() = {};
        free = store.Add({.storeID = "free", .LvToUnlock = 1, .category = 3});
        next = store.Add({.storeID = "next", .pricePrimary = 50, .LvToUnlock = 2, .category = 3});
        trial = store.Add({.storeID = "trial", .pricePrimary = 70, .LvToUnlock = 9, .category = 7});
        store.Add({.storeID = "lost", .LvToUnlock = 9, .category = 10});
        Songs().Init();
        // The names are joined without a separator, so a comparison with one name also proves that
        // no other scene was asked for.
        SceneManager::Instance().onOpenScene.Connect(self,
                                                     [this](const std::string& name) { opened += name; });
    }

    static SongManager& Songs() { return SongManager::Instance(); }
    static ProfileHelper& Profile() { return ProfileHelper::Instance(); }
    static std::string Tab(SongTab tab) {
        std::vector<std::string> ids;
        for (const SongPtr& song : Songs().Category(tab).Songs()) ids.push_back(song->storeID);
        return Strings::Join(ids, " ");
    }
    /// The scenes asked for since the last call.
    std::string Opened() { return std::exchange(opened, {}); }

    std::string opened;
    TestGame game;
    Owner self;
    SongPtr free;
    SongPtr next;
    SongPtr trial;
};

TEST_F(SongManagerTest, TabsHoldTheCatalogueAndThePlayersSongs) {
    EXPECT_EQ(Tab(SongTab::Classical), "free next");
    EXPECT_EQ(Tab(SongTab::Other), "trial");
    EXPECT_TRUE(game.WaitUntil([&] { return game.Logged("no category 10"); }));

    Songs().UnlockSong(next);
    // Sets the two unlocks apart in time: the tab lists the newest first, so `free`, unlocked
    // last, leads.
    game.Wait(2);
    Songs().UnlockSong(free);
    Profile().AddSong("trial").trials = 2;
    Songs().RefreshMySongs();
    EXPECT_EQ(Tab(SongTab::Main), "free next next");
    EXPECT_EQ(Songs().LockedSongCount(), 1);
}

TEST_F(SongManagerTest, ASongStartsOnceAndOnlyWithALife) {
    LivesManager::Instance().SetLife(0);
    Songs().TryToPlay(free, "HomeUI");
    EXPECT_EQ(Opened(), "LivesPopup");
    EXPECT_FALSE(Songs().LoadingSong);

    LivesManager::Instance().SetLife(1);
    Songs().TryToPlay(free, "HomeUI");
    // The second request comes while the first song is loading and is dropped, so the session
    // keeps `free`.
    Songs().TryToPlay(next, "HomeUI");
    EXPECT_EQ(GameManager::Instance().SessionData().song, free);
    // Other scenes may open on the way, so only the last one is compared.
    EXPECT_TRUE(game.WaitUntil([&] { return opened.ends_with("MainGame"); }));
}

TEST_F(SongManagerTest, BuyingTakesThePriceAndGivesAFreePlay) {
    int unlocked = 0;
    // One short of the price: `free` costs 100 here, so 99 opens the shop and leaves the song
    // locked.
    Profile().SetCurrentDiamond(99);
    EXPECT_FALSE(Songs().TryToBuy(free, "HomeUI", [&] { ++unlocked; }));
    EXPECT_EQ(Opened(), "IAP");
    EXPECT_FALSE(Songs().IsBought(free));

    Profile().SetCurrentDiamond(100);
    EXPECT_TRUE(Songs().TryToBuy(free, "HomeUI", [&] { ++unlocked; }));
    // Exactly one call, so the failed attempt did not run its callback.
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(LivesManager::Instance().IsNextPlayFree());
    // Reads the profile back from storage, which shows that the payment and the song were saved
    // and not just changed in memory.
    Profile().LoadLocalUserData();
    EXPECT_EQ(Profile().CurrentDiamond(), 0);
    EXPECT_TRUE(Songs().IsBought("free"));
}

TEST_F(SongManagerTest, ATrialSongIsOfferedUntilItsTrialsAreUsedAndIsWonWithCrowns) {
    Profile().SetCurrentDiamond(0);
    Songs().TryToBuy(trial, "HomeUI");
    EXPECT_EQ(Opened(), "PlayFreeSongPopup");

    Profile().AddSong("trial").trials = 1;
    // Two plays against a single trial: the count stops at 0 and does not turn negative. Two
    // crowns do not win the song.
    for (int play = 0; play < 2; ++play) Songs().OnPremiumSongPlayed(trial, 2);
    EXPECT_EQ(Profile().GetSong("trial")->trials, 0);
    Songs().TryToBuy(trial, "HomeUI");
    EXPECT_EQ(Opened(), "IAP");

    // The third crown wins the song, with no trials and no diamonds left.
    Songs().OnPremiumSongPlayed(trial, 3);
    EXPECT_TRUE(Songs().IsBought(trial));
}

TEST_F(SongManagerTest, EnoughFavouritesAskForARatingUntilOneIsGiven) {
    // AddSong hands back the entry that a song already has, so calling this twice for one song
    // adds the favourite and takes it away again.
    const auto toggle = [](const SongPtr& song) {
        Songs().ToggleFavorite(Profile().AddSong(song->storeID), song);
    };
    toggle(free);
    toggle(next);
    EXPECT_EQ(Opened(), "");
    toggle(trial);
    EXPECT_EQ(Opened(), "RatePopupNew");

    Songs().SetGameRating(4);
    // Takes `next` out; the toggle after it puts it back in front and brings the count to three
    // again, which opens no popup now that a rating is given.
    toggle(next);
    EXPECT_EQ(Tab(SongTab::Favorite), "trial free");
    toggle(next);
    EXPECT_EQ(Tab(SongTab::Favorite), "next trial free");
    EXPECT_EQ(Opened(), "");
}

TEST_F(SongManagerTest, TheConfiguredFirstSongCountsOnlyInAListOfThree) {
    // A reference to the live configuration, so the emplace_back below changes what the next
    // LoadFirstSong reads.
    std::vector<std::string>& firstSongs = GameManager::Instance().configs.firstSongs = {"next", "free"};
    Songs().LoadFirstSong();
    EXPECT_EQ(Tab(SongTab::Main), "");
    firstSongs.emplace_back("trial");
    Songs().LoadFirstSong();
    // Only the first of the three names is taken.
    EXPECT_EQ(Tab(SongTab::Main), "next");
}

TEST_F(SongManagerTest, TheGlobalRankingAsksForStarsOrElseForScore) {
    GameConfigModel& config = GameManager::Instance().configs;
    config.songLeaderboardScoreRequired = 100;
    EXPECT_EQ(GlobalLeaderboardEligibility(*free), SongGlobalLeaderboardStatus::LackStars);
    Profile().AddSong("free").stars = 1;
    // One star is enough even though the required score of 100 has not been reached.
    EXPECT_TRUE(CanViewGlobalLeaderboard(*free));
    // With no stars required the score decides, and the star that the song has no longer helps.
    config.songLeaderboardStarsRequired = 0;
    EXPECT_EQ(GlobalLeaderboardEligibility(*free), SongGlobalLeaderboardStatus::LackScore);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
