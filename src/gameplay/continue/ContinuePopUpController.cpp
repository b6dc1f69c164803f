/*
 * Lets several endings compete for a lost run: diamonds or a watched video lead to `PlayOn`, while
 * the give-up button, the back key and the countdown lead to `FinishGame`. Both check
 * `IsDismissed` first and then dismiss the popup, so a second ending that arrives late changes
 * nothing. `OnEnable` starts the countdown and closes the field to touches, and `OnSet` supplies
 * the run from which the message and the price are worked out.
 */
#include "gameplay/continue/ContinuePopUpController.h"

#include "analytics/AnalyticsHelper.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/scenes/SSSceneManager.h"
#include "core/scenes/SceneManager.h"
#include "core/session/Counter.h"
#include "gameplay/continue/ContinueMessage.h"
#include "gameplay/continue/CountdownView.h"
#include "gameplay/field/InGameUIController.h"
#include "gameplay/scene/MainGameSceneController.h"
#include "gameplay/session/Gameplay.h"
#include "kit/PopupFrame.h"
#include "kit/RecordView.h"
#include "profile/LevelUpProgress.h"
#include "profile/ProfileHelper.h"
#include "services/ads/AdHelper.h"

namespace Tovrenix::Melodrift {
namespace {

// How analytics know the video button.
constexpr const char* VideoPlace = "ContinuePopup";
constexpr const char* watchAdText = "continue";

}  // namespace

ContinuePopUpController::ContinuePopUpController() {
    ui.continueButton.onClick.Connect(this, &ContinuePopUpController::ContinueGame);
    ui.videoButton.onClick.Connect(this, &ContinuePopUpController::WatchRewardVideo);
    ui.giveUpButton.onClick.Connect(this, &ContinuePopUpController::FinishGame);
}

void ContinuePopUpController::OnEnable() {
    PopupController::OnEnable();
    SetFieldTouchable(false);
    // The number falls one second at a time, and running out does exactly what giving up does.
    ui.countdown.Restart(static_cast<float>(GameConfigs().continueCountDown), 1, [this] { FinishGame(); });
    // The balance can change while the popup is open, for instance through the shop that
    // `ContinueGame` opens, so the shortage notice has to be worked out again.
    MessageBus::Instance().Subscribe(MessageBusType::DiamondChanged, WhileActive(),
                                     [this] { OnDiamondsChanged(); });
}

void ContinuePopUpController::OnDisable() {
    // Stopping skips the completion, so a popup that is switched off cannot end the run later.
    ui.countdown.Stop();
    SetFieldTouchable(true);
}

void ContinuePopUpController::SetFieldTouchable(bool on) {
    // The session may already be gone when the popup closes, hence the null check.
    if (Gameplay* session = Gameplay::Instance()) session->field.canTouch = on;
}

void ContinuePopUpController::OnSet(const std::any& data) {
    // The pointer form of `any_cast` yields null for any other type. `maingame` then stays as it
    // was, and while it is empty there is neither a message nor a price.
    if (const auto* screen = std::any_cast<Handle<MainGameSceneController>>(&data)) maingame = *screen;
    OnDiamondsChanged();
    ShowMessage();
    AnalyticsHelper::Instance().LogRewardVideoButtonShown(VideoPlace, watchAdText);
    ui.videoButton.SetActive(AdHelper::Instance().RewardVideoAvailable());
}

void ContinuePopUpController::ShowMessage() {
    // Stays empty, with milestone 0, when there is no level data. The label is then hidden and no
    // star or crown is pictured.
    ContinueMessage message;
    if (const LevelDataModel* level = maingame ? maingame->gameplay.CachedLevelData() : nullptr) {
        const int reached = Counter::GetQuantity(Counter::KeyStar);
        message =
            ChooseContinueMessage({.milestones = reached,
                                   .score = Counter::GetQuantity(Counter::KeyScore),
                                   .bestScore = ProfileHelper::Instance().GetScore(level->songData.storeID),
                                   .tilesTillNext = maingame->gameplay.GetNumTileTillNextStar(reached),
                                   .isFirstSong = !GameManager::IsOnBoardingDone()});
    }
    ui.lbMessage.SetText(message.text);
    ui.lbMessage.SetActive(!message.text.IsEmpty());
    if (message.nextMilestone == 0) return;
    // Milestones count the stars first and then the crowns, so the crown view needs its number
    // counted from 1 again: milestone `Stars + 2` is crown 2.
    const bool isStar = message.nextMilestone <= Milestones::Stars;
    RecordView& view = isStar ? ui.starView : ui.crownView;
    view.SetVisible(true, 0);
    view.ShowNumRecord(isStar ? message.nextMilestone : message.nextMilestone - Milestones::Stars);
}

void ContinuePopUpController::OnDiamondsChanged() {
    if (IsDismissed() || !maingame) return;
    // The price is kept in the member because `ContinueGame` charges that same figure, the one on
    // the label.
    priceToContinue = maingame->gameplay.GetPriceForContinuePlaying();
    ui.insufficientDiamonds.SetActive(ProfileHelper::Instance().CurrentDiamond() < priceToContinue);
    ui.lbPriceToContinue.SetText("x " + std::to_string(priceToContinue));
}

void ContinuePopUpController::ContinueGame() {
    if (IsDismissed()) return;
    ProfileHelper& profile = ProfileHelper::Instance();
    if (profile.CurrentDiamond() < priceToContinue) {
        // The countdown is held before the shop opens, so that it cannot end the run behind it.
        // Nothing is charged on this path.
        ui.countdown.Pause();
        AnalyticsHelper::Instance().LogIapOpen(AnalyticsHelper::IAP_TO_CONTINUE);
        SceneManager::Instance().OpenPopup(Scenes::IAP);
        return;
    }
    profile.AddDiamonds(-priceToContinue);
    LevelUpProgress::Instance().OnContinuePurchased(priceToContinue);
    AnalyticsHelper::Instance().LogClickItem("Continue Game");
    PlayOn();
}

void ContinuePopUpController::WatchRewardVideo() {
    if (IsDismissed()) return;
    AnalyticsHelper::Instance().LogRewardVideoButtonClicked(VideoPlace, watchAdText);
    ui.countdown.Pause();
    // Set before the video is requested, so that `OnUpdate` can notice an end that brings no
    // callback.
    awaitingVideo = true;
    AdHelper::Instance().ShowRewardVideo(RewardType::Continue, Guard([this] { PlayOn(); }));
}

// A video that is closed early or never comes calls nothing, so the popup watches for its end.
void ContinuePopUpController::OnUpdate() {
    if (!awaitingVideo || AdHelper::Instance().LoadingRewardVideo()) return;
    // Loading may be over while another scene still covers the popup. The countdown goes on only
    // once this scene is the current one again.
    if (SSSceneManager::Instance()->CurrentSceneName() != name) return;
    awaitingVideo = false;
    ui.countdown.Resume();
}

void ContinuePopUpController::OnLayout() {
    // The rows grow and shrink as parts are shown or hidden, and the frame has to follow their
    // height.
    ui.frame.SetBodyHeight(ui.rows.Size().y);
}

void ContinuePopUpController::PlayOn() {
    if (IsDismissed()) return;
    ui.countdown.Stop();
    // Dismissed before the run goes on, so that any further call of an ending stops at its
    // `IsDismissed` check.
    Dismiss();
    if (maingame) maingame->ContinueGame(false);
}

void ContinuePopUpController::FinishGame() {
    if (IsDismissed()) return;
    ui.countdown.Stop();
    Dismiss();
    if (maingame) maingame->EndGame();
}

}  // namespace Tovrenix::Melodrift
