/*
 * Turns a scene's number into its name through a table indexed by the enum's value. The table and
 * the enum must change together: a new scene needs its name at the matching position. Numbers out
 * of range share one fallback name, so a lookup stays inside the table.
 */
#include "core/scenes/Scenes.h"

#include <iterator>
#include <string_view>

namespace Tovrenix::Melodrift {
namespace {

constexpr std::string_view INVALID_SCENE = "InvalidScene";

constexpr std::string_view ScenesNameArray[] = {
    "ScenesManager",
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
    "Composer",
};
// Catches a missing or extra row at compile time, but not two rows in the wrong order.
static_assert(std::size(ScenesNameArray) == static_cast<std::size_t>(Scenes::END));

}  // namespace

std::string GetName(Scenes scene) {
    // Both ends are excluded. Row 0 only keeps the positions right: 1 gives "SSEmpty", while 0 and
    // 40 give the fallback.
    const bool named = scene > Scenes::ScenesManager && scene < Scenes::END;
    return std::string(named ? ScenesNameArray[static_cast<int>(scene)] : INVALID_SCENE);
}

}  // namespace Tovrenix::Melodrift
