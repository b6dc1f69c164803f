/*
 * Runs a timed offer to unlock one play for a reward video. OnSet takes the callback to run on
 * unlocking, and OnShow starts the countdown that closes the popup when it ends. Watching pauses
 * the countdown; the video's callback grants the free play, runs the stored callback and closes
 * the popup.
 */
#include "screens/rewards/PlayFreeSongPopupController.h"

#include "analytics/AnalyticsHelper.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "gameplay/continue/CountdownView.h"
#include "kit/dialogs/Payload.h"
#include "profile/LivesManager.h"
#include "services/ads/AdHelper.h"

namespace Tovrenix::Melodrift {

// The countdown is placed on ui.stage, so ui must stay declared before it in the class.
PlayFreeSongPopupController::PlayFreeSongPopupController()
    : ui(VideoOfferLayout::Build(*this, Text::Key("trial_title"), Text::Key("trial_promise"))),
      countdown(ui.stage.Add<CountdownView>(Place::Fill())) {
    ui.btnVideo.onClick.Connect(this, &PlayFreeSongPopupController::WatchRewardVideo);
}

void PlayFreeSongPopupController::OnSet(const std::any& data) {
    TakePayload(data, onUnlocked, name);
    RefreshWatchVideoBtn();
}

void PlayFreeSongPopupController::OnShow() {
    countdown.Restart(static_cast<float>(GameConfigs().continueCountDown), 1, [this] { ClosePopup(); });
    MessageBus::Instance().Subscribe(MessageBusType::RewardedVideoAvailable, WhileActive(),
                                     [this] { RefreshWatchVideoBtn(); });
}

void PlayFreeSongPopupController::RefreshWatchVideoBtn() {
    ui.ShowVideoAvailable(AdHelper::Instance().RewardVideoAvailable());
}

void PlayFreeSongPopupController::WatchRewardVideo() {
    AnalyticsHelper::Instance().LogRewardVideoButtonClicked("PlayFreeSongPopup", "");
    // Keeps the offer from running out while the video plays.
    countdown.Pause();
    AdHelper::Instance().ShowRewardVideo(RewardType::Continue, [popup = Handle(this)] {
        // Set first, because the callback below starts the song.
        LivesManager::Instance().SetNextPlayFree();
        if (popup) Helpers::Callback(popup->onUnlocked);
        // Checked again, since the callback may have removed the popup.
        if (popup) popup->ClosePopup();
    });
}

void PlayFreeSongPopupController::ClosePopup() {
    countdown.Stop();
    Dismiss();
}

}  // namespace Tovrenix::Melodrift
