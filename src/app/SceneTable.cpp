/*
 * Hands SSApplication a table of factories, so that a scene's root object can be built from the
 * scene's registered name. RegisterScenes goes down a fixed list, and each row passes a root class
 * and a Scenes value to the Register helper, which turns the value into a name and wraps the class
 * in a factory. This code builds no root itself. The pairs are kept by hand: the compiler checks
 * that a class can be built, but not that it belongs to the scene beside it.
 */
#include "app/SceneTable.h"

#include "app/splash/SplashScreenController.h"
#include "composer/ComposerManager.h"
#include "core/scenes/SSApplication.h"
#include "core/scenes/Scenes.h"
#include "gameplay/continue/ContinuePopUpController.h"
#include "gameplay/scene/MainGameSceneController.h"
#include "kit/LoadingSceneController.h"
#include "kit/dialogs/DialogInput.h"
#include "kit/dialogs/MessageBoxController.h"
#include "kit/dialogs/MessageInviteFriends.h"
#include "online/lobby/BattleLobbyFriends.h"
#include "online/lobby/MultiPlayerJoinRoomHandler.h"
#include "online/match/OnlMainGameController.h"
#include "screens/achievements/AchievementListSceneController.h"
#include "screens/dialogs/ExitPopup.h"
#include "screens/dialogs/UpdatePopup.h"
#include "screens/feedback/FeedbackPopupController.h"
#include "screens/feedback/RatePopupNew.h"
#include "screens/feedback/RatingPopUpController.h"
#include "screens/home/SwichMenuController.h"
#include "screens/lives/LivesPopUpController.h"
#include "screens/menu/MainMenuController.h"
#include "screens/onboarding/OnBoarding.h"
#include "screens/progress/LevelUpPopup.h"
#include "screens/result/ResultSceneController.h"
#include "screens/rewards/DailyFreeSongPopup.h"
#include "screens/rewards/DailyRewardPopUp.h"
#include "screens/rewards/DoubleXPPopUpController.h"
#include "screens/rewards/PlayFreeSongPopupController.h"
#include "screens/settings/ChooseLanguagePopUp.h"
#include "screens/userinfo/UserInfoPopup.h"
#include "services/cloud/ProfileConflictPopup.h"
#include "services/leaderboards/ui/LeaderBoardPopup.h"
#include "services/leaderboards/ui/SongLeaderboardPopup.h"
#include "services/promotion/CrossPromotionPopup.h"
#include "services/sharing/ShareFacebookPopUp.h"
#include "services/shop/InAppPurchasePopUp.h"

namespace Tovrenix::Melodrift {
namespace {

// The class is given as a template argument and the scene as a plain value, so one helper serves
// all rows. Register<OnBoarding>(Scenes::OnBoarding), for example, stores a factory for OnBoarding
// under GetName(Scenes::OnBoarding).
template <class Root>
void Register(Scenes scene) {
    // The lambda captures nothing, and each call makes a new Root that the caller owns through the
    // unique_ptr. Root therefore needs a constructor without arguments, and data meant for one
    // opening of a scene has to reach it after construction.
    SSApplication::Instance().Register(GetName(scene), [] { return std::make_unique<Root>(); });
}

}  // namespace

// Each scene value and each class stands in one row only, so no row competes with another for a
// name. A new scene needs its enum value, the include above and a row here.
void RegisterScenes() {
    Register<SSRootAutoDestroy>(Scenes::SSEmpty);
    Register<LoadingSceneController>(Scenes::Loading);
    Register<SplashScreenController>(Scenes::SplashScreen);
    Register<MainGameSceneController>(Scenes::MainGame);
    Register<ContinuePopUpController>(Scenes::ContinuePopup);
    Register<MultiPlayerJoinRoomHandler>(Scenes::JoinRoom);
    Register<BattleLobbyFriends>(Scenes::BattleLobbyFriends);
    Register<OnlMainGameController>(Scenes::OnlineMainGame);
    Register<InAppPurchasePopUp>(Scenes::IAP);
    Register<CrossPromotionPopup>(Scenes::CrossPromotionPopup);
    Register<ResultSceneController>(Scenes::ResultUI);
    Register<LevelUpPopup>(Scenes::LevelUpPopUp);
    Register<AchievementListSceneController>(Scenes::AchievementListUI);
    Register<RatingPopUpController>(Scenes::RatePopUp);
    Register<RatePopupNew>(Scenes::RatePopupNew);
    Register<FeedbackPopupController>(Scenes::FeedbackPopup);
    Register<LeaderBoardPopup>(Scenes::Leaderboard);
    Register<SongLeaderboardPopup>(Scenes::SongLeaderboardPopup);
    Register<ShareFacebookPopUp>(Scenes::ShareFacebookPopUp);
    Register<ProfileConflictPopup>(Scenes::ProfileConflict);
    Register<MessageBoxController>(Scenes::MessageBoxPopup);
    Register<MessageInviteFriends>(Scenes::MessageInviteFriends);
    Register<DialogInput>(Scenes::DialogInput);
    Register<MainMenuController>(Scenes::MainMenu);
    // The class and the scene have unlike names here; SplashScreenController::StartGame moves to
    // this scene once onboarding has been done.
    Register<SwichMenuController>(Scenes::HomeUI);
    Register<OnBoarding>(Scenes::OnBoarding);
    Register<DailyRewardPopUp>(Scenes::DailyRewardPopUp);
    Register<DailyFreeSongPopup>(Scenes::DailyFreeSongPopup);
    Register<DoubleXPPopUpController>(Scenes::DoubleXPPopup);
    Register<PlayFreeSongPopupController>(Scenes::PlayFreeSongPopup);
    Register<LivesPopUpController>(Scenes::LivesPopup);
    Register<UserInfoPopup>(Scenes::UserInfoPopup);
    Register<ChooseLanguagePopUp>(Scenes::ChooseLanguagePopUp);
    Register<ExitPopup>(Scenes::ExitPopup);
    Register<UpdatePopup>(Scenes::UpdatePopup);
    Register<ComposerManager>(Scenes::Composer);
}

}  // namespace Tovrenix::Melodrift
