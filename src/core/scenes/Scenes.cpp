#include "core/scenes/Scenes.h"

#include <array>
#include <string_view>

namespace Tovrenix::Melodrift {
namespace {

constexpr std::string_view INVALID_SCENE = "InvalidScene";

constexpr std::array<std::string_view, static_cast<int>(Scenes::END)> ScenesNameArray{"ScenesManager",
                                                                                      "SSEmpty",
                                                                                      "ContinuePopup",
                                                                                      "Loading",
                                                                                      "MainGame",
                                                                                      "HomeUI",
                                                                                      "JoinRoom",
                                                                                      "MainMenu",
                                                                                      "ResultUI",
                                                                                      "SplashScreen",
                                                                                      "AchievementListUI",
                                                                                      "FeedbackPopup",
                                                                                      "MessageBoxPopup",
                                                                                      "LivesPopup",
                                                                                      "IAP",
                                                                                      "DailyRewardPopUp",
                                                                                      "ChooseLanguagePopUp",
                                                                                      "MessageInviteFriends",
                                                                                      "ShareFacebookPopUp",
                                                                                      "Reserved19",
                                                                                      "RatePopUp",
                                                                                      "RatePopupNew",
                                                                                      "OnlineMainGame",
                                                                                      "OnBoarding",
                                                                                      "LevelUpPopUp",
                                                                                      "UserInfoPopup",
                                                                                      "CrossPromotionPopup",
                                                                                      "BattleLobbyFriends",
                                                                                      "Leaderboard",
                                                                                      "DialogInput",
                                                                                      "ExitPopup",
                                                                                      "ProfileConflict",
                                                                                      "UpdatePopup",
                                                                                      "DailyFreeSongPopup",
                                                                                      "SongLeaderboardPopup",
                                                                                      "ChooseSong",
                                                                                      "DoubleXPPopup",
                                                                                      "PlayFreeSongPopup",
                                                                                      "Reserved38",
                                                                                      "Composer"};

}  // namespace

std::string GetName(Scenes scene) {
    const bool named = scene > Scenes::ScenesManager && scene < Scenes::END;
    return std::string(named ? ScenesNameArray[static_cast<int>(scene)] : INVALID_SCENE);
}

}  // namespace Tovrenix::Melodrift
