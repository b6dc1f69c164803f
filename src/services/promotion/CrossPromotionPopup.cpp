/*
 * Decides once, in the constructor, between a scrolling list of banners and an empty state. Both
 * go into the body of the same popup frame, which starts at the empty state's height and is
 * resized only when there are banners.
 */
#include "services/promotion/CrossPromotionPopup.h"

#include <algorithm>

#include "engine/widgets/ScrollView.h"
#include "kit/Kit.h"
#include "services/promotion/CrossPromotionButton.h"

namespace Tovrenix::Melodrift {
namespace {

/// Three banners and a part of the fourth, which shows that the list scrolls.
constexpr float MaxListHeight = 1240;

// Needs at least one item: with none, the height below would come out as minus one gap.
void ShowBanners(PopupFrame& frame, const std::vector<CrossPromotion>& items) {
    auto& scrollView = frame.body.Add<ScrollView>(Place::Fill(), "promotions", Axis::Vertical);
    auto& grid = scrollView.Content().Add<Table>(Place::TopBand(0), Axis::Vertical, Theme::Gap);
    // The placeholder colours repeat by remainder, so the list may be longer than the set of
    // accents.
    for (std::size_t i = 0; i < items.size(); ++i)
        grid.Add<CrossPromotionButton>(Place::TopBand(CrossPromotionButton::Height), items[i],
                                       Theme::Accents[i % std::size(Theme::Accents)]);
    // One gap is taken off because none follows the last banner. Two banners need 660 plus one
    // gap; four need at least 1320 and are cut to the maximum.
    frame.SetBodyHeight(
        std::min(items.size() * (CrossPromotionButton::Height + Theme::Gap) - Theme::Gap, MaxListHeight));
}

}  // namespace

CrossPromotionPopup::CrossPromotionPopup() {
    auto& frame = Add<PopupFrame>(Place::Fill(), Text::Key("promotion_title"), EmptyState::DefaultSize.y);
    if (const auto& items = CrossPromotionManager::Instance().Items(); !items.empty())
        ShowBanners(frame, items);
    else
        frame.body.Add<EmptyState>(Place::Top(EmptyState::DefaultSize, {0, Theme::Gap}), "videogame_asset",
                                   Text::Key("promotion_empty"));
}

}  // namespace Tovrenix::Melodrift
