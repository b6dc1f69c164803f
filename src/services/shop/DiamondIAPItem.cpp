/*
 * Builds a shop row for one pack and links its button to the store. The constructor lays out the
 * fixed parts with the list price, and InitUI then fills in what depends on the configuration and
 * the store, so it can be run again when either changes. A press only starts the purchase;
 * IAPManager handles the outcome.
 */
#include "services/shop/DiamondIAPItem.h"

#include "analytics/AnalyticsHelper.h"
#include "core/data/GameManager.h"
#include "engine/base/Log.h"
#include "kit/Kit.h"
#include "services/shop/IAPManager.h"

namespace Tovrenix::Melodrift {
namespace {

// Indexed by the pack's Index(), so the order must match StorePackage.
constexpr const char* SizeNames[] = {"Small", "Medium", "BIG"};

Node& AddPicture(Node& row, const DiamondPack& pack) {
    auto& picture = row.Add(Place::Left({230, 230}, {16, 0}));
    // Larger packs glow more strongly: alpha 0.16, 0.26 and 0.36 for indices 0, 1 and 2.
    picture.Add<Sprite>(Place::Centre({340, 340}), "glow",
                        Theme::Aqua.WithAlpha(0.16f + 0.1f * pack.Index()));
    picture.Add<Sprite>(Place::Fill(), pack.art);
    return picture;
}

Node& AddDoubleBadge(Node& row) {
    auto& badge = row.Add<Panel>(Place::TopLeft({116, 68}, {-10, -10}), Theme::Rose, Panel::Round);
    badge.name = "double";
    badge.rotation = -0.2f;
    badge.Add<Label>(Place::Fill(), "×2", Theme::Heading);
    return badge;
}

PillButton::Kind ButtonKind(const DiamondPack& pack) {
    return pack.package == StorePackage::BigDiamond ? PillButton::Kind::Primary : PillButton::Kind::Accent;
}

}  // namespace

// The row keeps a reference to the pack, which must therefore outlive it, as the entries of
// DiamondPacks do.
DiamondIAPItem::DiamondIAPItem(const DiamondPack& pack)
    : picture(AddPicture(*this, pack)),
      pack(pack),
      lblQuantityDiamond(
          Add<Label>(Place::Inset(270, 36, 290, 118), "", Theme::Title.With(&TextStyle::size, 76.f).Left())),
      lblDouble(AddDoubleBadge(*this)),
      buyButton(Add<PillButton>(Place::Right({250, Theme::SmallButtonHeight}, {28, 0}), pack.name,
                                ButtonKind(pack), pack.listPrice)) {
    Add<Label>(Place::Inset(270, 134, 330, 20), Text::Key(std::string("shop_") + pack.name),
               Theme::Caption.Left().Top().Wrapped());
    buyButton.onClick.Connect(this, &DiamondIAPItem::BuyDiamond);
}

void DiamondIAPItem::InitUI() {
    const GameConfigModel& config = GameConfigs();
    // With two amounts configured, indices 0 and 1 are shown and BigDiamond, at 2, is hidden. A
    // later call can bring the row back.
    SetActive(pack.Index() < config.iap_values.size());
    // Also keeps the index below within the list.
    if (!IsActiveSelf()) return;
    lblQuantityDiamond.SetText(Text::Number(config.iap_values[pack.Index()]));
    // The same flag makes IAPManager pay double.
    lblDouble.SetActive(config.iapBonusEnabled);
    const std::vector<std::string>& prices = IAPManager::Instance().iap_prices;
    // The price list is empty until the store is initialized; until then the caption stays as the
    // constructor set it.
    if (pack.Index() < prices.size()) buyButton.SetCaption(prices[pack.Index()]);
}

void DiamondIAPItem::BuyDiamond() {
    Log::Info("Buy {} Diamond package", SizeNames[pack.Index()]);
    IAPManager::Instance().BuyProductID(pack.productId);
    // Logs the attempt, even when BuyProductID returned without starting anything.
    AnalyticsHelper::Instance().LogClickItem(std::string("Try to buy diamond package ") + pack.name);
}

}  // namespace Tovrenix::Melodrift
