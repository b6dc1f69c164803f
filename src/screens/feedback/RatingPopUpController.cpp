/*
 * Sorts players by the stars they give: 4 or 5 open the store page after a short delay, 1 to 3
 * bring up the complaints. Tapping a different star replaces the choice and cancels a pending
 * store visit. Ticked complaints reveal the send button, which saves them with the rating, shows
 * the thanks and closes the popup.
 */
#include "screens/feedback/RatingPopUpController.h"

#include <algorithm>

#include "analytics/AnalyticsHelper.h"
#include "engine/base/Strings.h"
#include "kit/Motion.h"
#include "platform/AppInfo.h"
#include "platform/UrlOpener.h"
#include "screens/feedback/FeedbackStore.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int LowestGoodRating = 4;
// Seconds
constexpr float StoreDelay = 0.5f;
constexpr float ThanksTime = 1.5f;

/// Outlasts the popup.
struct RatingMemory : Singleton<RatingMemory> {
    std::string openReason;
};

}  // namespace

RatingPopUpController::RatingPopUpController() {
    layout.stars.onStarClick.Connect(this, &RatingPopUpController::OnStarClick);
    layout.btnRate.onClick.Connect(this, &RatingPopUpController::RatingClick);
    layout.btnSendRating.onClick.Connect(this, &RatingPopUpController::SendFeedbackClick);
    for (RatingOptionFeedbackItem* option : layout.listRatingOption)
        option->OnCheckedValueChanged.Connect(this, &RatingPopUpController::OnFeedbackOptionChanged);
}

void RatingPopUpController::OnSet(const std::any& data) {
    // Data of another type, or none, leaves the reason from an earlier opening in place.
    if (const auto* reason = std::any_cast<std::string>(&data)) RatingMemory::Instance().openReason = *reason;
}

void RatingPopUpController::OnStarClick(int index) {
    // `exchange` stores the new star and returns the old one, so tapping the same star again
    // neither restarts the delay nor logs twice. The starting 0 matches no star.
    if (std::exchange(currentRate, index) == index) return;
    layout.stars.Show(index);
    layout.starLabel.SetText(Text::Key("pu_rate_star" + std::to_string(index)));
    storeVisit.Stop();
    if (index >= LowestGoodRating)
        storeVisit = After(Seconds(StoreDelay), [this] { GotoStore(); });
    else
        layout.ShowFeedbackPanel();
    AnalyticsHelper::Instance().LogRatingStarClick(RatingMemory::Instance().openReason, index);
}

void RatingPopUpController::RatingClick() {
    if (currentRate >= LowestGoodRating)
        GotoStore();
    else
        layout.ShowFeedbackPanel();
}

void RatingPopUpController::GotoStore() {
    if (IsDismissed()) return;
    UrlOpener::Instance().Open(StorePageAddress(AppInfo::PackageName));
    Dismiss();
}

void RatingPopUpController::OnFeedbackOptionChanged() {
    Motion::SetShown(layout.btnSendRating,
                     std::ranges::any_of(layout.listRatingOption, &RatingOptionFeedbackItem::IsChecked));
}

void RatingPopUpController::SendFeedbackClick() {
    std::vector<std::string> comments;
    for (const RatingOptionFeedbackItem* option : layout.listRatingOption)
        if (option->IsChecked()) comments.push_back(option->GetComment());
    // `||` stops at an empty list, so `sent` is set only when there is something to send; after
    // that, further taps save nothing.
    if (comments.empty() || std::exchange(sent, true)) return;

    // A good star tapped just before sending would otherwise open the store and cut the thanks
    // short.
    storeVisit.Stop();
    FeedbackStore::SaveRating(currentRate, Strings::Join(comments, "\n"));
    layout.ShowThanks();
    After(Seconds(ThanksTime), [this] { Dismiss(); });
}

}  // namespace Tovrenix::Melodrift
