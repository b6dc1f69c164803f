#include "screens/rewards/DoubleXPPopUpController.h"

#include "analytics/AnalyticsHelper.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "engine/text/Label.h"
#include "kit/Motion.h"
#include "kit/Theme.h"
#include "profile/ProfileHelper.h"
#include "screens/rewards/Showcase.h"
#include "services/ads/AdHelper.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr const char* AnalyticsPlace = "DoubleXPPopup";

}  // namespace

DoubleXPPopUpController::DoubleXPPopUpController()
    : ui(VideoOfferLayout::Build(*this, Text::Key("doublexp_title"),
                                 Text::Key("doublexp_promise").With(GameConfigs().timeInMinDoubleXPPopup))) {
    ui.stage.Add<Showcase>(Place::Fill(), "menu/bolt", Theme::Aqua)
        .picture.Add<Panel>(Place::BottomRight({170, 170}, {-30, 0}), Theme::Accents[0], Panel::Round)
        .Add<Label>(Place::Fill(10), "×2", Theme::Title.With(&TextStyle::size, 84.f));
    ui.btnVideo.onClick.Connect(this, &DoubleXPPopUpController::OnClickOpenVideo);
}

void DoubleXPPopUpController::OnEnable() {
    PopupController::OnEnable();
    MessageBus::Instance().Subscribe(MessageBusType::RewardedVideoAvailable, WhileActive(),
                                     [this] { RefreshWatchVideoBtn(); });
    RefreshWatchVideoBtn();
    AnalyticsHelper::Instance().LogRewardVideoButtonShown(AnalyticsPlace, "");
}

void DoubleXPPopUpController::RefreshWatchVideoBtn() {
    ui.ShowVideoAvailable(AdHelper::Instance().RewardVideoAvailable());
}

void DoubleXPPopUpController::OnClickOpenVideo() {
    AnalyticsHelper::Instance().LogRewardVideoButtonClicked(AnalyticsPlace, "");
    AdHelper::Instance().ShowRewardVideo(RewardType::Custom, [popup = Handle(this)] {
        ProfileHelper::Instance().SetLastTimeUseDoubleXP(App().clock.UtcNow());
        if (!popup) return;
        Motion::Celebrate(popup->ui.stage);
        popup->Dismiss();
    });
}

}  // namespace Tovrenix::Melodrift
