/*
 * These tests check the settings tab, the language popup and the player's information popup. They
 * set the state behind a control first, through the managers or the profile, then open the screen
 * and compare both directions: what the screen shows and what a press changes. Links are caught by
 * a recording opener, and one flag image comes from a local server, so nothing outside the machine
 * is needed.
 */
#include <gtest/gtest.h>

#include "core/GraphicsQuality.h"
#include "core/audio/AudioManager.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "engine/draw/Image.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Toggle.h"
#include "platform/PlayerPrefs.h"
#include "platform/UrlOpener.h"
#include "profile/ProfileHelper.h"
#include "screens/settings/ChooseLanguageItemView.h"
#include "services/facebook/FacebookManager.h"
#include "support/HomeGame.h"
#include "support/LoopbackServer.h"

namespace Tovrenix::Melodrift {
namespace {

class Settings : public testing::Test {
protected:
    void Enter() {
        game.Press("settingsTab");
        game.Wait(0.6);
    }

    HomeGame game;
};

TEST_F(Settings, TheSwitchesShowWhatIsInForce) {
    game.Start();
    // Set before entering, because the switches must take their first position from what is in
    // force. The sound switch is the opposite of the mute flag.
    AudioManager::Instance().MuteSFX = true;
    GraphicsQuality::SetHDGraphicOn(true);
    Enter();
    game.ShootAllShapes("HomeUI-settings");
    EXPECT_FALSE(game.Find<Toggle>("sound").IsOn());
    EXPECT_TRUE(game.Find<Toggle>("hd").IsOn());

    game.Press("sound");
    game.Press("hd");
    EXPECT_FALSE(AudioManager::Instance().MuteSFX);
    EXPECT_FALSE(GraphicsQuality::HDGraphicOn());
    game.Press("sound");
    // Switching the sound off silences the background music too, not only the effects.
    EXPECT_FALSE(GameManager::Instance().canPlayMusicBackground);
}

TEST_F(Settings, TheFanPageOpensOnlyAsAWebAddress) {
    game.Start();
    Enter();
    // Both addresses are pressed in turn, and the list of opened ones must hold the second alone.
    // A file address never gets to the system.
    for (const char* link : {"file:///etc/passwd", "https://example.com/fans"}) {
        GameManager::Instance().configs.fanpageLink = link;
        game.Press("fanpage");
    }
    EXPECT_EQ(RecordingUrlOpener::Instance().opened, std::vector<std::string>{"https://example.com/fans"});
}

TEST_F(Settings, AChosenLanguageIsMarkedAndStored) {
    game.Start();
    Enter();
    game.Press("language");
    game.Wait(0.6);
    game.Shoot("ChooseLanguagePopUp");
    game.Press("German");
    game.Step(2);
    EXPECT_EQ(Localization::Instance().Language(), "German");
    // The choice is kept in the preferences as well, where it can be found at the next start.
    EXPECT_EQ(PlayerPrefs::Instance().GetString("cache_language"), "German");
    EXPECT_TRUE(game.Find<ChooseLanguageItemView>("German").IsSelected());
    EXPECT_FALSE(game.Find<ChooseLanguageItemView>("English").IsSelected());
}

TEST_F(Settings, FlagsAreBuiltInOrDownloadedAndNothingElse) {
    LoopbackServer server;
    server.Serve("/flag.png", Image({6, 4}).EncodePng());
    game.Start();
    // An entry is a language, a hash and its flag, which is either the name of a built-in picture
    // or a web address. Without a hash there is no row. C and D are no web addresses, though D
    // contains "http", and E names a picture that does not exist.
    GameManager::Instance().configs.localizeConfig = {
        "Plain", "A#French", "B#" + server.Url("/flag.png"), "C#../logo", "D#file:///http", "E#Atlantis"};
    game.Open(Scenes::ChooseLanguagePopUp);
    // Looks the row up on each call, so no reference is held while the popup may change.
    const auto flagOf = [&](const char* row) -> Sprite& { return *game.Lookup(row)->Find<Sprite>(); };
    EXPECT_FALSE(game.IsShown("Plain"));
    EXPECT_EQ(flagOf("A").ArtName(), "Flags/French");
    EXPECT_TRUE(game.WaitForOutside([&] { return flagOf("B").GetImage() != nullptr; }, 20));
    // Checked after the download for B has arrived, so a wrong flag would have had time to appear
    // as well.
    for (const char* row : {"C", "D", "E"})
        EXPECT_TRUE(flagOf(row).ArtName().empty() && !flagOf(row).GetImage()) << row;
}

TEST_F(Settings, EachEntryOpensItsPopup) {
    game.Start();
    Enter();
    // Feedback and song requests share one popup.
    for (const auto& [entry, popup] : {std::pair{"feedback", Scenes::FeedbackPopup},
                                       {"requestSong", Scenes::FeedbackPopup},
                                       {"rate", Scenes::RatePopUp}}) {
        game.Press(entry);
        EXPECT_TRUE(game.SettlesOn(popup)) << entry;
        game.Shoot(std::string("HomeUI-settings-") + entry);
        game.Press("close");
        EXPECT_TRUE(game.SettlesOn(Scenes::HomeUI));
        EXPECT_FALSE(game.CanPress("songsTab"));
    }
}

TEST(UserInfoPopup, ShowsTheLevelTheRecordAndEachInvitationInTurn) {
    HomeGame game;
    game.Start();
    // A copy of the row for level 5, from which all three cases take their experience.
    const ConfigUserLevelItem row = *GameManager::Instance().configUserLevel.GetConfigUserByLevel(5);
    UserDataModel& profile = *ProfileHelper::Instance().UserData();
    profile.wins = 3;
    const struct {
        int level, gained;
        std::string shown;
    } cases[] = {{5, 25, "25/" + std::to_string(row.ExpNeedtoNextLevel)},
                 {5, row.ExpNeedtoNextLevel + 1, "Max"},
                 {999, 0, "Level 999"}};
    std::vector<bool> promisedDiamonds;
    for (const auto& [level, gained, shown] : cases) {
        profile.level = level;
        profile.totalExp = row.EXPInTotal + gained;
        game.Press("profile");
        game.Wait(0.6);
        EXPECT_TRUE(game.ShowsText(shown)) << shown;
        // The wins in one colour and the losses in another: 3 were set above, and there are no
        // losses.
        EXPECT_TRUE(game.ShowsText("[FFA300]3[525252]|[13B300]0"));
        if (promisedDiamonds.empty()) game.Shoot("UserInfoPopup");
        promisedDiamonds.push_back(game.ShowsText("20 💎"));
        game.Press("UserInfoPopup/close");
    }
    // Two invitations take turns. Only neighbours are compared, so it does not matter which of
    // them comes first.
    EXPECT_NE(promisedDiamonds[0], promisedDiamonds[1]);
    EXPECT_NE(promisedDiamonds[1], promisedDiamonds[2]);
}

TEST(UserInfoPopup, ALoginFromItBringsTheNameAndTheBattleInvitation) {
    // An account that is signed in but fetches nothing, so the name on the popup can only be the
    // one set below.
    struct SignedIn : LinkedAccount {
        std::optional<std::string> UserId() const override { return "42"; }
        std::string Email() const override { return {}; }
        void FetchProfileAndFriends() override {}
    };
    HomeGame game;
    game.Start();
    game.Open(Scenes::UserInfoPopup);
    game.Press("UserInfoPopup/login");
    EXPECT_EQ(FacebookManager::Instance().loginPlace, "UserInfoPopup");
    // There is no server to log in to, and the game says so.
    game.Wait(2);
    game.Press("TestLogin/cancel");
    game.Wait(1);

    // The account, the flag and the name must be in place before LoginFinished is announced, since
    // the open popup refreshes itself on that message. The profile takes ownership of the account.
    ProfileHelper::Instance().account = std::make_unique<SignedIn>();
    ProfileHelper::Instance().UserData()->isLoggedInFacebook = true;
    FacebookManager::Instance().UserDisplayName = "Ada Allegro";
    MessageBus::Annouce({MessageBusType::LoginFinished});
    game.Wait(0.5);
    EXPECT_TRUE(game.ShowsText("Ada Allegro"));
    EXPECT_TRUE(game.ShowsText("not battled yet"));
    EXPECT_FALSE(game.IsShown("UserInfoPopup/login"));
    game.Shoot("UserInfoPopup-linked");
}

}  // namespace
}  // namespace Tovrenix::Melodrift
