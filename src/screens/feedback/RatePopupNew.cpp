/*
 * Asks for stars in one panel and, after five, invites to the store in a second. A star tap sets
 * `currentRate` and reveals the submit button; submitting stores the rating and either closes the
 * popup or fades to the store panel.
 */
#include "screens/feedback/RatePopupNew.h"

#include "analytics/AnalyticsHelper.h"
#include "kit/Motion.h"
#include "platform/AppInfo.h"
#include "platform/UrlOpener.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {

RatePopupNew::RatePopupNew() {
    layout.stars.onStarClick.Connect(this, &RatePopupNew::Rating);
    layout.submitButton.onClick.Connect(this, &RatePopupNew::SubmitRating);
    layout.storeButton.onClick.Connect(this, &RatePopupNew::GotoStore);
}

void RatePopupNew::Rating(int rateNum) {
    currentRate = rateNum;
    layout.stars.Show(rateNum);
    Motion::SetShown(layout.submitButton, true);
}

void RatePopupNew::SubmitRating() {
    if (IsDismissed()) return;
    // `Count` is 5, so 4 stars close the popup and 5 lead to the store button. Both branches go on
    // to the calls below, which still read `currentRate` after `Dismiss`.
    if (currentRate < RateStars::Count) {
        Dismiss();
    } else {
        Motion::FadeOver(layout.ratePanel, layout.feedbackPanel);
        // The store button appears where a double tap would land.
        layout.storeButton.touchable = false;
        After(Seconds(Theme::Smooth), [this] { layout.storeButton.touchable = true; });
    }
    SongManager::Instance().SetGameRating(currentRate);
    AnalyticsHelper::Instance().LogSubmitRating(currentRate);
}

void RatePopupNew::GotoStore() {
    if (IsDismissed()) return;
    AnalyticsHelper::Instance().LogGotoStoreRating(currentRate);
    UrlOpener::Instance().Open(StorePageAddress(AppInfo::PackageName));
    Dismiss();
}

// A rating already submitted is kept: going back after five stars leaves the 5, and only an
// unrated 0 becomes 1.
void RatePopupNew::Close() {
    Dismiss();
    // Any rating keeps the popup from coming again.
    if (SongManager::Instance().GameRating() == 0) SongManager::Instance().SetGameRating(1);
}

}  // namespace Tovrenix::Melodrift
