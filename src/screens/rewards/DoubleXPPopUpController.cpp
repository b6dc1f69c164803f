/*
 * Offers double experience for a video: the promise is built with the configured minutes, and the
 * button plays a reward video. While the popup is active, messages about video availability switch
 * between the button and the notice. The video's callback stores the current UTC time in the
 * profile and closes the popup.
 */
#include "screens/rewards/DoubleXPPopUpController.h"

#include "analytics/AnalyticsHelper.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "kit/Motion.h"
#include "profile/ProfileHelper.h"
#include "services/ads/AdHelper.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr const char* AnalyticsPlace = "DoubleXPPopup";

}  // namespace

DoubleXPPopUpController::DoubleXPPopUpController()
    : ui(VideoOfferLayout::Build(*this, Text::Key("doublexp_title"),
                                 Text::Key("doublexp_promise").With(GameConfigs().timeInMinDoubleXPPopup))) {
    ui.AddDoubleXPPicture();
    ui.btnVideo.onClick.Connect(this, &DoubleXPPopUpController::OnClickOpenVideo);
}

void DoubleXPPopUpController::OnEnable() {
    PopupController::OnEnable();
    MessageBus::Instance().Subscribe(MessageBusType::RewardedVideoAvailable, WhileActive(),
                                     [this] { RefreshWatchVideoBtn(); });
    // A message may have gone by before the subscription, so the present state is asked for here.
    RefreshWatchVideoBtn();
    AnalyticsHelper::Instance().LogRewardVideoButtonShown(AnalyticsPlace, "");
}

void DoubleXPPopUpController::RefreshWatchVideoBtn() {
    ui.ShowVideoAvailable(AdHelper::Instance().RewardVideoAvailable());
}

void DoubleXPPopUpController::OnClickOpenVideo() {
    AnalyticsHelper::Instance().LogRewardVideoButtonClicked(AnalyticsPlace, "");
    AdHelper::Instance().ShowRewardVideo(RewardType::Custom, [popup = Handle(this)] {
        // The time is stored before the handle is checked, so the reward counts even if the popup
        // has gone by then.
        ProfileHelper::Instance().SetLastTimeUseDoubleXP(App().clock.UtcNow());
        if (!popup) return;
        Motion::Celebrate(popup->ui.stage);
        popup->Dismiss();
    });
}

}  // namespace Tovrenix::Melodrift
