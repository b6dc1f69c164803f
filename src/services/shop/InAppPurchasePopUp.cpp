/*
 * Keeps the open shop in step with balances and payments that are handled elsewhere. OnEnable sets
 * the balance and subscribes to the bus, and OnEnableFS fills the rows and fits the frame to them.
 * Finished videos and purchases both end in PlayDiamondEffect, which sends pictures flying to the
 * balance and changes no amounts.
 */
#include "services/shop/InAppPurchasePopUp.h"

#include "analytics/AnalyticsHelper.h"
#include "core/bus/MessageBus.h"
#include "core/data/EventManager.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "kit/Motion.h"
#include "profile/ProfileHelper.h"
#include "services/ads/AdHelper.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr const char* AnalyticsPlace = "IAP";
/// Pictures that fly for a video; each larger pack sends so many more.
constexpr int FlyingDiamonds = 4;
/// Seconds between one row's entry and the next.
constexpr float RowStagger = 0.06f;

// Clears the flag before looking for the menu, so the notification counts as seen even when there
// is no menu to update.
void LowerHighlight() {
    if (!EventManager::Instance().IapNotifiable()) return;
    EventManager::Instance().SetIapNotifiable(false);
    if (MenuBar* menu = SceneManager::Instance().MainMenu()) menu->StopIapNotification();
}

}  // namespace

InAppPurchasePopUp::InAppPurchasePopUp() {
    ui.videoButton.onClick.Connect(this, &InAppPurchasePopUp::ShowVideoAds);
}

void InAppPurchasePopUp::OnEnable() {
    PopupController::OnEnable();
    LowerHighlight();
    // Shows the balance of this moment directly; changes that come while the popup is open roll to
    // their new value instead.
    ui.balance.counter.Set(ProfileHelper::Instance().CurrentDiamond());

    MessageBus& bus = MessageBus::Instance();
    bus.Subscribe(MessageBusType::DiamondChanged, WhileActive(),
                  [this] { ui.balance.counter.RollTo(ProfileHelper::Instance().CurrentDiamond(), 1); });
    bus.Subscribe(MessageBusType::ProductPurchased, WhileActive(),
                  [this](const Message& message) { OnProductPurchased(message); });
    AnalyticsHelper::Instance().LogRewardVideoButtonShown(AnalyticsPlace, "");
}

void InAppPurchasePopUp::OnEnableFS() {
    GameConfigModel& config = GameManager::Instance().configs;
    // Only an entirely empty list is filled, with 200, 450 and 900. A partly filled one is kept,
    // and InitUI hides the packs it does not cover. The defaults go into the shared configuration,
    // not into a copy.
    if (config.iap_values.empty())
        for (const DiamondPack& pack : DiamondPacks) config.iap_values.push_back(pack.defaultDiamonds);
    ui.videoReward.counter.Set(config.videoAdsReward);

    float delay = 0;
    for (DiamondIAPItem* row : ui.packs) {
        row->InitUI();
        // The delay grows before it is used, so the rows enter at 0.06, 0.12 and 0.18 seconds. A
        // hidden row still takes up its step.
        Motion::PopIn(row->picture, delay += RowStagger);
    }
    // Has to follow the loop, which decides the rows that are visible, and precede the height,
    // which is read from the arranged column.
    ui.column.Arrange();
    ui.frame.SetBodyHeight(ui.column.Size().y);
}

void InAppPurchasePopUp::ShowVideoAds() {
    AnalyticsHelper::Instance().LogRewardVideoButtonClicked(AnalyticsPlace, "");
    // The video may end after the popup has closed, so the callback that uses its nodes is
    // guarded.
    AdHelper::Instance().ShowRewardVideo(
        RewardType::Ruby, Guard([this] { PlayDiamondEffect(ui.videoReward, FlyingDiamonds); }));
}

void InAppPurchasePopUp::OnProductPurchased(const Message& message) {
    const auto* package = message.DataAs<StorePackage>();
    if (!package) return;
    const std::size_t tier = PackOf(*package).Index();
    // Relies on the rows being in the order of StorePackage.
    const Node& picture = ui.packs[tier]->picture;
    Motion::Celebrate(picture);
    // Sends 8, 12 or 16 pictures for tiers 0, 1 and 2, so even the smallest pack outdoes the 4 of
    // a video.
    PlayDiamondEffect(picture, FlyingDiamonds * static_cast<int>(tier + 2));
}

void InAppPurchasePopUp::PlayDiamondEffect(const Node& from, int diamonds) {
    // Both ends are taken from canvas bounds, which puts them in one coordinate space wherever the
    // nodes sit in the tree.
    Motion::FlyRewards("diamond", diamonds, from.CanvasBounds().Centre(),
                       ui.balance.picture.CanvasBounds().Centre(),
                       Guard([this] { Motion::Punch(ui.balance); }));
}

}  // namespace Tovrenix::Melodrift
