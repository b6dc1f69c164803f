/*
 * Runs the daily gift from display to claim. On enabling, the popup closes at once if nothing can
 * be claimed, and otherwise fills in the amounts for today and tomorrow; the button and the back
 * key both lead to Claim. Claim closes the popup, asks the manager for the gift, and only on
 * success sends the rewards flying to the menu's counters.
 */
#include "screens/rewards/DailyRewardPopUp.h"

#include "core/audio/AudioEffect.h"
#include "core/scenes/SceneManager.h"
#include "kit/Motion.h"
#include "kit/Toast.h"
#include "profile/DailyRewardManager.h"

namespace Tovrenix::Melodrift {
namespace {

void ShowAmount(Label& label, int amount, bool shown) {
    label.SetText("+" + std::to_string(amount));
    label.Parent()->SetActive(shown);
}

}  // namespace

DailyRewardPopUp::DailyRewardPopUp() {
    ui.claim.onClick.Connect(this, &DailyRewardPopUp::Claim);
}

void DailyRewardPopUp::OnEnableFS() {
    const DailyRewardManager& daily = DailyRewardManager::Instance();
    // Asked for twice, it opens again after the claim.
    if (!daily.Claimable()) return Dismiss();
    // DayIndex counts from zero: index 0 is shown as day 1.
    ui.day.SetText(Text::Key("daily_day").With(daily.DayIndex() + 1));
    ShowAmount(ui.diamondsTodayText, daily.DiamondsToday(), true);
    ShowAmount(ui.livesTodayText, daily.LivesToday(), daily.LivesToday() > 0);
    // Without diamonds tomorrow the whole row goes, whatever its two cells are set to below.
    ui.tomorrow.SetActive(daily.DiamondsTomorrow() > 0);
    ShowAmount(ui.diamondsTomorrowText, daily.DiamondsTomorrow(), true);
    ShowAmount(ui.livesTomorrowText, daily.LivesTomorrow(), daily.LivesTomorrow() > 0);
}

void DailyRewardPopUp::Claim() {
    // A second tap on a popup that is already dismissed must not claim again.
    if (IsDismissed()) return;
    Dismiss();
    // Offered again at the next visit of the song list, not at once: every way out claims.
    if (!DailyRewardManager::Instance().ClaimToday()) return Toast::Show(Text::Key("daily_not_kept"));
    SendGiftsToCounters();
    // Comes last, so the flying amounts are read before the manager checks the day again.
    DailyRewardManager::Instance().CheckToday();
}

void DailyRewardPopUp::SendGiftsToCounters() {
    AudioEffect::Instance().PlaySound(Clips::Reward);
    Motion::Celebrate(ui.gift);
    const MenuBar* menu = SceneManager::Instance().MainMenu();
    if (!menu) return;
    const DailyRewardManager& daily = DailyRewardManager::Instance();
    const Vec2 from = ui.gift.CanvasBounds().Centre();
    if (daily.DiamondsToday() > 0)
        Motion::FlyRewards("diamond", daily.DiamondsToday(), from, menu->DiamondsPosition());
    if (daily.LivesToday() > 0)
        Motion::FlyRewards("icon_heart", daily.LivesToday(), from, menu->LivesPosition());
}

}  // namespace Tovrenix::Melodrift
