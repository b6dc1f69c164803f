/*
 * Builds the shop popup as one vertical column: the diamond balance, a row for each diamond pack,
 * then the button that offers diamonds for a video. The nodes are added under `root`, and Build
 * returns only handles to the ones that are needed later.
 */
#include "services/shop/ShopLayout.h"

#include "kit/Kit.h"
#include "kit/Medallion.h"

namespace Tovrenix::Melodrift {

ShopLayout ShopLayout::Build(Node& root) {
    auto& frame = root.Add<PopupFrame>(Place::Fill(), Text::Key("shop_title"), 0);
    auto& column = frame.body.Add<Table>(Place::TopBand(0), Axis::Vertical, Theme::Gap);

    auto& purse =
        column.Add(Place::TopBand(116)).Add<Panel>(Place::Top({380, 96}), Theme::Well, Panel::Round);
    auto& balance = purse.Add<Amount>(Place::Centre({0, 70}), "diamond");

    // The rows are added in the order of `DiamondPacks`, so an index into `packs` is also the
    // index of its pack there.
    std::vector<DiamondIAPItem*> packs;
    packs.reserve(std::size(DiamondPacks));
    for (const DiamondPack& pack : DiamondPacks)
        packs.push_back(&column.Add<DiamondIAPItem>(Place::TopBand(DiamondIAPItem::Height), pack));

    auto& video = column.Add<Button>(Place::TopBand(180), "video", Theme::Well, Theme::CardRadius);
    video.pressedScale = 0.97f;
    video.Add<Medallion>(Place::Left({116, 116}, {73, 0}), "play_arrow");
    video.Add<Label>(Place::Inset(270, 28, 230, 90), Text::Key("shop_video"), Theme::Heading.Left());
    video.Add<Label>(Place::Inset(270, 96, 230, 32), Text::Key("shop_free"),
                     Theme::Caption.Left().Colored(Theme::Mint));
    auto& videoReward = video.Add<Amount>(Place::Right({0, 70}, {56, 0}), "diamond");

    return {frame, column, balance, std::move(packs), video, videoReward};
}

}  // namespace Tovrenix::Melodrift
