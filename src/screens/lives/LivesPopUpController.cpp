/*
 * Sells lives in a popup, for diamonds or for watching a video. The constructor ties the rows to
 * their handlers, OnEnable shows the present count, and OnEnableFS fills the rows from the
 * configuration. Both ways of paying end in AddLives on the profile, and the large counter rolls
 * when LifeChanged arrives on the message bus. The waiting period of the video is worked out from
 * a time kept in the profile, so reopening the popup does not restart it.
 */
#include "screens/lives/LivesPopUpController.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticsHelper.h"
#include "core/audio/AudioEffect.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "kit/Motion.h"
#include "profile/LevelUpProgress.h"
#include "profile/ProfileHelper.h"
#include "services/ads/AdHelper.h"

namespace Tovrenix::Melodrift {
namespace {

// Whole elapsed seconds are subtracted. With a configured wait of 300, an elapsed 299.4 counts as
// 299 and leaves 1; at 300 it leaves 0, and later the result is negative.
double SecondsUntilVideoOffer() {
    const double elapsed =
        App().clock.UtcNow().SecondsSince(ProfileHelper::Instance().LastTimeVideoExchangeLife());
    return GameConfigs().max_time_video_exchange_life - std::floor(elapsed);
}

// Prices belong to values by index, so both lists are replaced together, and only when there are
// no values.
void SupplyMissingOffers(GameConfigModel& configs) {
    if (!configs.lives_exchange_values.empty()) return;
    configs.lives_exchange_values = {10, 20, 60};
    configs.lives_exchange_prices = {45, 85, 200};
}

}  // namespace

LivesPopUpController::LivesPopUpController() {
    ui.videoLivesExchangeItem.OnLifeItemClicked.Connect(this, &LivesPopUpController::ShowVideoAds);
    for (LivesExchangeItem* row : ui.listLivesExchangeItem)
        row->OnLifeItemClicked.Connect(this, &LivesPopUpController::OnLifeItemClicked);
}

void LivesPopUpController::OnEnable() {
    PopupController::OnEnable();
    ui.lbCurrentLives.Set(ProfileHelper::Instance().CurrentLife());
    MessageBus::Instance().Subscribe(MessageBusType::LifeChanged, WhileActive(), [this] {
        ui.lbCurrentLives.RollTo(ProfileHelper::Instance().CurrentLife());
    });
}

void LivesPopUpController::OnEnableFS() {
    SupplyMissingOffers(GameManager::Instance().configs);
    SetUpVideoOffer();
    const std::vector<int>& values = GameConfigs().lives_exchange_values;
    const std::vector<int>& prices = GameConfigs().lives_exchange_prices;
    for (std::size_t i = 0; i < ui.listLivesExchangeItem.size(); ++i) {
        LivesExchangeItem& row = *ui.listLivesExchangeItem[i];
        // A row without both a value and a price stays hidden, which also keeps the two index
        // reads below in range.
        row.SetActive(i < values.size() && i < prices.size());
        if (row.IsActiveSelf()) row.InitUI(values[i], prices[i]);
    }
}

void LivesPopUpController::SetUpVideoOffer() {
    ui.videoLivesExchangeItem.InitUI(GameConfigs().lives_video_exchange_value, 0, SecondsUntilVideoOffer());
}

void LivesPopUpController::OnLifeItemClicked(LivesExchangeItem& item) {
    ProfileHelper& profile = ProfileHelper::Instance();
    // Having exactly the price is enough. Otherwise the shop opens and the profile stays
    // untouched.
    if (profile.CurrentDiamond() < item.Price()) {
        AnalyticsHelper::Instance().LogIapOpen(AnalyticsHelper::IAP_MORE_LIVES);
        return SceneManager::Instance().OpenPopup(Scenes::IAP);
    }
    profile.AddLives(item.LivesValue());
    profile.SetCurrentDiamond(profile.CurrentDiamond() - item.Price());

    const std::vector<int>& values = GameConfigs().lives_exchange_values;
    // The effect needs the place of the row, found through its value; of two equal values the
    // first counts. The 1 is added because place 0 belongs to the video.
    if (const auto match = std::ranges::find(values, item.LivesValue()); match != values.end())
        PlayLifeBarEffect(item, static_cast<int>(match - values.begin()) + 1);
    AnalyticsHelper::Instance().LogBuyLife(item.LivesValue(), item.Price());
    LevelUpProgress::Instance().OnLivesPurchased(item.Price());
}

void LivesPopUpController::ShowVideoAds(LivesExchangeItem&) {
    // The wait is tested again at the click, with the same limit of one whole second.
    if (SecondsUntilVideoOffer() >= 1) return;
    AnalyticsHelper::Instance().LogRewardVideoButtonClicked("LivesPopup", "");
    // The popup may be gone when the video ends, hence the handle: lives and time are stored in
    // either case, and just the visible part depends on the popup.
    AdHelper::Instance().ShowRewardVideo(RewardType::Life, [popup = Handle(this)] {
        ProfileHelper::Instance().AddLives(GameConfigs().lives_video_exchange_value);
        ProfileHelper::Instance().SetLastTimeVideoExchangeLife(App().clock.UtcNow());
        if (!popup) return;
        // Comes after the new time is stored, so that the row starts its wait again.
        popup->SetUpVideoOffer();
        popup->PlayLifeBarEffect(popup->ui.videoLivesExchangeItem, 0);
    });
}

void LivesPopUpController::PlayLifeBarEffect(const LivesExchangeItem& from, int position) {
    AudioEffect::Instance().PlaySound(Clips::Reward);
    // The video sends 2 hearts, the first diamond offer 5, the second 8 and the third 11.
    Motion::FlyRewards("icon_heart", 2 + 3 * position, from.HeapCentre(), ui.heart.CanvasBounds().Centre(),
                       Guard([this] { Motion::Punch(ui.heart); }));
}

}  // namespace Tovrenix::Melodrift
