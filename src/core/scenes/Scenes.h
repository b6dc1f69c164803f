#pragma once

#include <string>

namespace Tovrenix::Melodrift {

/// Every screen and popup. 0, 19, 35 and 38 have no scene.
enum class Scenes {
    ScenesManager = 0,
    SSEmpty = 1,
    ContinuePopup = 2,
    Loading = 3,
    MainGame = 4,
    HomeUI = 5,
    JoinRoom = 6,
    MainMenu = 7,
    ResultUI = 8,
    SplashScreen = 9,
    AchievementListUI = 10,
    FeedbackPopup = 11,
    MessageBoxPopup = 12,
    LivesPopup = 13,
    IAP = 14,
    DailyRewardPopUp = 15,
    ChooseLanguagePopUp = 16,
    MessageInviteFriends = 17,
    ShareFacebookPopUp = 18,
    RatePopUp = 20,
    RatePopupNew = 21,
    OnlineMainGame = 22,
    OnBoarding = 23,
    LevelUpPopUp = 24,
    UserInfoPopup = 25,
    CrossPromotionPopup = 26,
    BattleLobbyFriends = 27,
    Leaderboard = 28,
    DialogInput = 29,
    ExitPopup = 30,
    ProfileConflict = 31,
    UpdatePopup = 32,
    DailyFreeSongPopup = 33,
    SongLeaderboardPopup = 34,
    ChooseSong = 35,
    DoubleXPPopup = 36,
    PlayFreeSongPopup = 37,
    Composer = 39,
    END = 40,
};

/// The scene's name; "InvalidScene" for 0 and for values outside the table.
std::string GetName(Scenes scene);

}  // namespace Tovrenix::Melodrift
