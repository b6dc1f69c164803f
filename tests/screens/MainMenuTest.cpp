/*
 * Tests the menu around the home screen: its bars, counters, tabs, countdown and touch effects,
 * and the popup that asks for an update. The fixture brings a game to the home screen, and the
 * tests then press, wait for the animations and look at what can be pressed or read. The update
 * popup appears during launch, so its test builds its own games.
 */
#include <gtest/gtest.h>

#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "kit/GroupHomeSceneManager.h"
#include "platform/UrlOpener.h"
#include "profile/ProfileHelper.h"
#include "screens/menu/MenuCounter.h"
#include "screens/menu/MenuTab.h"
#include "screens/menu/TouchEffects.h"
#include "support/HomeGame.h"

namespace Tovrenix::Melodrift {
namespace {

class MainMenu : public testing::Test {
protected:
    MainMenu() { game.Start(); }

    static GroupHomeSceneType CurrentPanel() { return GroupHomeSceneManager::Instance().currentPanel; }

    HomeGame game;
};

TEST_F(MainMenu, EachStateShowsItsBars) {
    using enum MainMenuState;
    const struct {
        MainMenuState next;
        bool top, bottom;
    } steps[] = {{ShowTopBar, true, false},   {ShowAll, true, true},       {ShowBottomBar, false, true},
                 {ShowBGAndTop, true, false}, {ShowBottomBar, true, true}, {HideAll, false, false},
                 {ShowBGOnly, false, false},  {ShowBGAndTop, true, false}, {ShowBGOnly, false, false}};
    MenuBar& menu = *SceneManager::Instance().MainMenu();
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        menu.SetMenuState(step.next);
        // Long enough for the bars to finish moving, so that CanPress sees the final state.
        game.Wait(1.1);
        EXPECT_EQ(game.CanPress("lives"), step.top);
        EXPECT_EQ(game.CanPress("battleTab"), step.bottom);
    }

    menu.SetMenuState(HideAll);
    // ShowAll comes while HideAll is still under way, and the wait after it outlasts the time that
    // HideAll needs.
    game.Wait(0.5);
    menu.SetMenuState(ShowAll);
    game.Wait(1);
    EXPECT_TRUE(game.CanPress("lives")) << "the timer of HideAll switched off a menu that was wanted again";
}

TEST_F(MainMenu, CountersFollowTheProfileAndPulseWhenLow) {
    auto& lives = game.Find<MenuCounter>("lives");
    ProfileHelper::Instance().SetCurrentDiamond(320);
    ProfileHelper::Instance().SetCurrentLife(4);
    game.Step(3);
    EXPECT_EQ(game.Find<MenuCounter>("diamonds").Value(), 320);
    EXPECT_FALSE(lives.IsPulsing());

    // The pulse begins at 3 lives; 4 are not yet low.
    ProfileHelper::Instance().SetCurrentLife(3);
    game.Step(3);
    EXPECT_TRUE(lives.IsPulsing());
    ProfileHelper::Instance().SetCurrentLife(4);
    game.Step(3);
    EXPECT_TRUE(lives.IsPulsing()) << "the present pulse runs to its end";
    game.Wait(1);
    EXPECT_FALSE(lives.IsPulsing());
}

TEST_F(MainMenu, TheLifeCountdownShowsMinutesAndSeconds) {
    const auto announce = [](std::any seconds) {
        MessageBus::Instance().DispatchMessage({MessageBusType::TimeLifeCountDown, std::move(seconds)});
    };
    // Minutes are not turned into hours: 7265 = 121 * 60 + 5 shows as 121:05.
    for (const auto& [seconds, text] : {std::pair{125, "02:05"}, {59, "00:59"}, {7265, "121:05"}}) {
        announce(seconds);
        EXPECT_TRUE(game.ShowsText(text)) << text;
    }
    // A message without a number leaves the text as it is, while 0 takes it away.
    announce({});
    EXPECT_TRUE(game.ShowsText("121:05"));
    announce(0);
    EXPECT_FALSE(game.ShowsText("121:05"));
}

TEST_F(MainMenu, BackLeadsFromSettingsToTheBattleTabAndThenAsksToQuit) {
    game.Press("settingsTab");
    game.Wait(0.6);
    EXPECT_FALSE(game.CanPress("songsTab"));
    game.Back();
    game.Wait(0.6);
    // Back goes to the battle tab and not to the song list, where the game began.
    EXPECT_EQ(CurrentPanel(), GroupHomeSceneType::BattleHome);
    EXPECT_TRUE(game.Find<MenuTab>("battleTab").IsOn());

    game.Back();
    ASSERT_TRUE(game.SettlesOn(Scenes::ExitPopup));
    game.Shoot("ExitPopup");
    game.Press("stay");
    ASSERT_TRUE(game.SettlesOn(Scenes::HomeUI));
    EXPECT_FALSE(game.Use().IsQuitRequested());

    // Setting the wins does not write them at once, and NewApplication follows without a Shutdown.
    // The 7 can therefore only come from the save made on exit.
    ProfileHelper::Instance().SetWins(7);
    game.Back();
    game.Press("exit");
    EXPECT_TRUE(game.Use().IsQuitRequested());
    game.NewApplication();
    game.LaunchToHome();
    EXPECT_EQ(ProfileHelper::Instance().Wins(), 7) << "the exit button itself saves";
}

TEST_F(MainMenu, ATapDuringASwitchIsIgnored) {
    game.Press("battleTab");
    // The switch to the battle tab has just begun. The tap goes to the place of the settings tab
    // without waiting, and it must neither change the goal nor be carried out later.
    game.Tap(game.Lookup("settingsTab")->CanvasBounds().Centre());
    game.Wait(0.6);
    EXPECT_EQ(CurrentPanel(), GroupHomeSceneType::BattleHome);
    EXPECT_EQ(GroupHomeSceneManager::Instance().lastPanel, GroupHomeSceneType::SongList);
}

TEST_F(MainMenu, TouchEffectsGoByThemselves) {
    game.Drag({20, 900}, {20, 1000}, 0.3);
    EXPECT_GT(game.Find<TouchEffects>().RippleCount(), 0u);
    // Ripples have to remove themselves, or they would pile up with every touch.
    game.Wait(1);
    EXPECT_EQ(game.Find<TouchEffects>().RippleCount(), 0u);
}

TEST(UpdatePopup, AnOptionalUpdateCanBePassedWithBackAndAMandatoryOneCannot) {
    for (const std::string prompt : {"optional", "mandatory"}) {
        HomeGame game;
        // The setting has to be in place before Launch, which is when the popup is decided on.
        game.configure = [&](GameConfigModel& config) { config.updatePrompt = prompt; };
        game.Launch();
        game.WaitFor(Scenes::UpdatePopup);
        game.Press("store");
        game.Wait(0.5);
        game.Shoot("UpdatePopup-" + prompt);
        EXPECT_EQ(RecordingUrlOpener::Instance().opened.at(0),
                  "https://store.example.com/store/apps/details?id=com.quenlark.melodrift2");
        // The popup is still open after the visit to the store, and the way past it is offered for
        // an optional update alone.
        EXPECT_EQ(game.IsShown("continue"), prompt == "optional");
        game.Back();
        // Gives Back time to work. Without it the mandatory case could pass at once, as its popup
        // is already in front.
        game.Wait(1);
        EXPECT_TRUE(game.SettlesOn(prompt == "optional" ? Scenes::OnBoarding : Scenes::UpdatePopup));
    }
}

}  // namespace
}  // namespace Tovrenix::Melodrift
