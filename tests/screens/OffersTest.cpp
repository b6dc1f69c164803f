/*
 * These tests drive the whole game through HomeGame and check what its offers give: the daily
 * reward, lives for diamonds or a video, double experience, the trial song and the free song of
 * the day. Each test starts the game, opens a popup, presses its controls and then reads the
 * balances from the profile singletons rather than from the screen alone. Time moves only as a
 * test says, through Wait, PauseFor or the host clock, so countdowns can be checked to the second.
 * Whatever the game should find at launch, such as configuration or an ad network, has to be set
 * before Start or LaunchToHome.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Files.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/text/TextBlock.h"
#include "engine/widgets/Button.h"
#include "profile/DailyRewardManager.h"
#include "profile/LevelUpProgress.h"
#include "profile/LivesManager.h"
#include "profile/ProfileHelper.h"
#include "support/HomeGame.h"
#include "support/ScriptedAdNetwork.h"

namespace Tovrenix::Melodrift {
namespace {

class Offers : public testing::Test {
protected:
    static ProfileHelper& Profile() { return ProfileHelper::Instance(); }

    HomeGame game;
};

TEST_F(Offers, EveryWayOutOfTheDailyRewardPaysItOnce) {
    game.configure = [](GameConfigModel& config) {
        config.dailyrewardDiamonds = {10, 20, 30};
        config.dailyrewardLives = {0, 3, 0};
    };
    // One way out for each day, picked by ways[day - 1]. The first follows the press on claim with
    // a tap elsewhere on the canvas, which must not pay again.
    const std::function<void()> ways[] = {[&] {
                                              game.Press("claim"), game.Tap({540, 1450});
                                          },
                                          [&] { game.Back(); },
                                          [&] { game.Press("DailyRewardPopUp/close"); }};
    game.LaunchToHome();
    for (int day = 1; day <= 3; ++day) {
        game.WaitFor(Scenes::DailyRewardPopUp);
        game.Wait(0.6);
        game.Shoot("DailyRewardPopUp-day" + std::to_string(day));
        // Three rewards are configured, so on the third day there is no next one to announce.
        EXPECT_EQ(game.ShowsText("Tomorrow"), day < 3);
        const int before = Profile().CurrentDiamond();
        ways[day - 1]();
        EXPECT_TRUE(game.SettlesOn(Scenes::HomeUI));
        // The configured diamonds are ten times the day: the second day pays 20, and a double
        // payment would show as 40.
        EXPECT_EQ(Profile().CurrentDiamond(), before + 10 * day);
        // The next reward is due only after a full day, and it is offered at a launch, hence the
        // restart.
        game.host.Pass(24 * 3600);
        game.Restart();
    }
}

TEST_F(Offers, ADailyGiftThatCannotBeKeptSaysSoAndIsOfferedAgain) {
    game.LaunchToHome();
    game.WaitFor(Scenes::DailyRewardPopUp);
    game.Wait(0.6);
    const int before = Profile().CurrentDiamond();
    // A folder under the name of the temporary preferences file keeps that file from being
    // written, so saving fails.
    const std::string blocker = game.dataFolder / "prefs.json.tmp";
    Files::MakeFolders(blocker);
    game.Press("claim");
    game.Wait(0.6);
    game.Shoot("DailyRewardPopUp-not-kept");
    EXPECT_TRUE(game.ShowsText("could not be saved"));
    EXPECT_TRUE(game.SettlesOn(Scenes::HomeUI));
    // A reward that could not be stored must not stay in the balance either, or the second claim
    // below would pay twice.
    EXPECT_EQ(Profile().CurrentDiamond(), before);

    // With the folder gone saving works again, and the check offers the same reward without a
    // restart.
    std::filesystem::remove(blocker);
    DailyRewardManager::Instance().CheckOffersToday();
    game.WaitFor(Scenes::DailyRewardPopUp);
    game.Press("claim");
    EXPECT_TRUE(game.SettlesOn(Scenes::HomeUI));
    EXPECT_EQ(Profile().CurrentDiamond(), before + 10);
}

TEST_F(Offers, LivesAreBoughtWithDiamondsAndTheShopOpensWhenTheyRunOut) {
    game.Start();
    // Exactly the price of the second offer: buying it leaves 0 diamonds, so the next purchase
    // cannot be paid for.
    Profile().SetCurrentDiamond(450);
    const int lives = Profile().CurrentLife();
    game.Press("lives");
    game.Wait(0.7);
    game.ShootAllShapes("LivesPopup");
    game.Press("offer2/buy");
    EXPECT_EQ(Profile().CurrentLife(), lives + 25);
    EXPECT_EQ(Profile().CurrentDiamond(), 0);
    game.Press("offer1/buy");
    EXPECT_TRUE(game.SettlesOn(Scenes::IAP));
    // The refused purchase leads to the shop and adds no lives to the 25 already bought.
    EXPECT_EQ(Profile().CurrentLife(), lives + 25);
}

TEST_F(Offers, OnlyWholeOffersAreShownAndMissingOnesAreSupplied) {
    game.Start();
    // An offer needs both a price and a value. One price therefore makes one offer, however many
    // values there are.
    GameManager::Instance().configs.lives_exchange_prices = {7};
    game.Open(Scenes::LivesPopup);
    EXPECT_TRUE(game.ShowsText("x7"));
    EXPECT_FALSE(game.IsShown("offer2"));
    game.Back();

    // Without values no offer is whole, although the price of 7 is still there, so the popup falls
    // back on its own four.
    GameManager::Instance().configs.lives_exchange_values.clear();
    game.Open(Scenes::LivesPopup);
    for (const char* text : {"x20", "x45", "x85", "x200"}) EXPECT_TRUE(game.ShowsText(text)) << text;
}

TEST_F(Offers, TheVideoForLivesWorksOncePerPeriod) {
    game.Start();
    const int lives = Profile().CurrentLife();
    game.Open(Scenes::LivesPopup);
    game.Press("video/buy");
    game.WatchVideo();
    EXPECT_EQ(Profile().CurrentLife(), lives + 2);
    EXPECT_FALSE(game.Find<Button>("video/buy").IsEnabled());
    game.Wait(1.5);
    // The last digit is left open, as the exact second depends on the frames stepped: about 1.5
    // seconds into six hours the clock reads near 05:59:58.
    EXPECT_TRUE(game.ShowsText("05:59:5"));
    game.Shoot("LivesPopup-waiting");

    game.PauseFor(6 * 3600);
    EXPECT_TRUE(game.ShowsText("Free"));
    EXPECT_TRUE(game.Find<Button>("video/buy").IsEnabled());
}

TEST_F(Offers, TheDoubleXPPromiseKeepsItsMinutesOnOneLineInEveryLanguage) {
    game.Start();
    game.Open(Scenes::DoubleXPPopup);
    // The predicate accepts nothing but a Label, which makes the static_cast valid; if none is
    // found the pointer stays null and the assertion stops the test.
    const auto* promise = static_cast<Label*>(App().stage.Root().FindIf([](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        return label && label->GetText().Source() == "doublexp_promise";
    }));
    ASSERT_TRUE(promise);
    const std::string minutes = std::to_string(GameConfigs().timeInMinDoubleXPPopup);
    for (const std::string& language : Localization::Instance().Languages()) {
        const std::string words = promise->GetText().ResolveIn(language);
        // The words are laid out as the label would do it, with its style and room, so no language
        // has to be switched on.
        const TextBlock block(words, promise->GetStyle(), promise->Room());
        const std::size_t number = words.find(minutes);
        // The unit begins after the number and the space, if any, between them.
        std::size_t unit = number + minutes.size();
        // Sizes are in bytes, and the gaps are tried in this order, so a space followed by a word
        // joiner is skipped whole. In "for 15 min" the number is at 4, and unit moves from 6 to 7.
        for (const std::string_view gap : {" ", "\u00A0", "\u2060"})
            if (std::string_view(words).substr(unit).starts_with(gap)) unit += gap.size();
        // Carets on one line share a height, while those on neighbouring lines are about a full
        // text size apart, so half of it tells the two cases apart.
        const float halfALine = promise->GetStyle().size / 2;
        EXPECT_NEAR(block.CaretAt(number).Centre().y, block.CaretAt(unit).Centre().y, halfALine)
            << language << ": " << words;
    }
}

TEST_F(Offers, AVideoThatOutlastsItsPopupStillPaysAndClosesNothingElse) {
    game.Start();
    game.Open(Scenes::DoubleXPPopup);
    game.Shoot("DoubleXPPopup");
    game.Press("DoubleXPPopup/video");
    // The popup that asked for the video goes away while the video is still running, and another
    // takes its place. The end of the video must pay without closing that other popup.
    SceneManager::Instance().CloseScene();
    game.Open(Scenes::LivesPopup);
    game.WatchVideo();
    EXPECT_TRUE(LevelUpProgress::DoubleXPLeft());
    EXPECT_TRUE(game.SettlesOn(Scenes::LivesPopup));
}

TEST_F(Offers, TheTrialOfferLapsesOrStartsItsSongWithoutALife) {
    game.Start();
    int started = 0;
    const NoParamCallback start = [&] { ++started; };
    game.Open(Scenes::PlayFreeSongPopup, start);
    game.Wait(2);
    game.Shoot("PlayFreeSongPopup");
    // Together with the 2 seconds above this makes 7.5, enough for the offer to lapse by itself.
    game.Wait(5.5);
    EXPECT_TRUE(game.SettlesOn(Scenes::HomeUI));
    EXPECT_FALSE(LivesManager::Instance().IsNextPlayFree());

    game.Open(Scenes::PlayFreeSongPopup, start);
    game.Wait(5);
    // After 5 seconds the offer still stands. The single start counted below also proves that the
    // lapsed offer never called back.
    game.Press("PlayFreeSongPopup/video");
    game.WatchVideo();
    EXPECT_TRUE(game.SettlesOn(Scenes::HomeUI));
    EXPECT_TRUE(LivesManager::Instance().IsNextPlayFree());
    EXPECT_EQ(started, 1);
}

TEST_F(Offers, TheVideoButtonIsThereExactlyWhenAVideoIs) {
    const auto network = std::make_shared<ScriptedAdNetwork>();
    network->loaded = false;
    // The network is provided before launch, so that the game finds this one from the beginning.
    game.beforeLaunch = [network] { App().services.Provide<AdNetwork>(network); };
    game.Start();
    const NoParamCallback start = [] {};
    for (const auto& [popup, video] : {std::pair{Scenes::DoubleXPPopup, "DoubleXPPopup/video"},
                                       std::pair{Scenes::PlayFreeSongPopup, "PlayFreeSongPopup/video"}}) {
        SCOPED_TRACE(video);
        network->SetLoaded(false);
        game.Open(popup, start);
        EXPECT_FALSE(game.CanPress(video));
        EXPECT_TRUE(game.ShowsText("No video is ready yet"));

        // The popup is already open here, so the button has to follow the network and not just its
        // state at opening.
        network->SetLoaded(true);
        game.Wait(0.3);
        EXPECT_TRUE(game.CanPress(video)) << "the button comes when the network has a video";
        EXPECT_FALSE(game.ShowsText("No video is ready yet"));
        game.Back();
        EXPECT_TRUE(game.SettlesOn(Scenes::HomeUI));
    }
}

TEST_F(Offers, TheFreeSongCanBeStartedUntilItsTimeIsUp) {
    game.configure = [](GameConfigModel& config) { config.freeSongId = "twinkle_pt"; };
    game.Start();
    StoreDataModel& store = GameManager::Instance().StoreData();
    // The free song is a built-in one, so the premium list is filled with all songs for it to be
    // found there.
    store.listPremiumSongs = store.listAllSongs;
    DailyRewardManager::Instance().ResetFreeSongLimitedTime();
    // The offer lasts two hours. Letting 7200 - 3725 seconds pass leaves 3725, which is 1 hour, 2
    // minutes and 5 seconds.
    game.PauseFor(2 * 3600 - 3725);
    game.Open(Scenes::DailyFreeSongPopup);
    EXPECT_TRUE(game.ShowsText("01:02:05"));
    game.Shoot("DailyFreeSongPopup");
    EXPECT_TRUE(game.Find<Button>("DailyFreeSongPopup/play").IsEnabled());

    // 4000 seconds are more than the 3725 left: the clock must stop at zero, and play must no
    // longer lead out of the popup.
    game.PauseFor(4000);
    EXPECT_TRUE(game.ShowsText("00:00:00"));
    game.Press("DailyFreeSongPopup/play");
    EXPECT_TRUE(game.SettlesOn(Scenes::DailyFreeSongPopup));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
