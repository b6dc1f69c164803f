/*
 * Shows one diamond pack with its art, name and price above a buy button. A click on the button
 * closes the sheet and emits onBought, while giving up is reported by the inherited onCancelled.
 */
#include "services/shop/TestStoreSheet.h"

#include "kit/Kit.h"

namespace Tovrenix::Melodrift {
namespace {

// The card ends this far above the bottom of the body: the button takes its own height, and the
// two gaps are left between them.
constexpr float ButtonRoom = Theme::ButtonHeight + 2 * Theme::Gap;
constexpr float CardHeight = 440;

}  // namespace

TestStoreSheet::TestStoreSheet(const DiamondPack& pack, const std::string& price)
    : StandInSheet("store", Text::Key("store_title"), Text::Key("store_stand_in"), CardHeight + ButtonRoom) {
    name = "TestStore";
    auto& item = Body().Add<Card>(Place::Inset(0, Theme::Gap, 0, ButtonRoom)).Add(Place::MiddleBand(290));
    item.Add<Sprite>(Place::Left({250, 250}, {30, 0}), pack.art);
    item.Add<Label>(Place::Inset(320, 56, 36, 164), Text::Key(std::string("shop_") + pack.name),
                    Theme::Heading.Left());
    item.Add<Label>(Place::Inset(320, 134, 36, 60), price, Theme::Title.Left().Colored(Theme::Aqua).Plain());

    auto& buy = Body().Add<PillButton>(Place::BottomBand(Theme::ButtonHeight), "buy",
                                       PillButton::Kind::Primary, Text::Key("store_buy"), "check");
    buy.onClick.Connect(*this, [this] {
        Destroy();
        onBought.Emit();
    });
}

}  // namespace Tovrenix::Melodrift
