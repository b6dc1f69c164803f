/*
 * Builds the node tree of the daily gift popup and hands back references to the parts its
 * controller fills. Build stacks a lit gift, the day, today's prizes and a row for tomorrow from
 * the top down, and pins the claim button to the bottom. The amounts start empty and get their
 * text later.
 */
#include "screens/rewards/DailyRewardLayout.h"

#include "kit/Kit.h"
#include "screens/rewards/Showcase.h"

namespace Tovrenix::Melodrift {
namespace {

// Returns the label, not the card, so hiding a prize means hiding the label's parent. The picture
// ends at 36 + 100 = 136 and the text starts at 146.
Label& AddPrize(Node& row, const char* art) {
    auto& card = row.Add<Card>(Place::Left({340, 170}), Theme::Well);
    card.Add<Sprite>(Place::Left({100, 100}, {36, 0}), art);
    return card.Add<Label>(Place::Inset(146, 0, 24, 0), "", Theme::Title.With(&TextStyle::size, 76.f));
}

Label& AddPreview(Node& row, const char* art) {
    auto& cell = row.Add(Place::Left({170, 60}));
    cell.Add<Sprite>(Place::Left({52, 52}), art);
    return cell.Add<Label>(Place::Inset(62, 0, 0, 0), "", Theme::Heading.Left());
}

}  // namespace

DailyRewardLayout DailyRewardLayout::Build(Node& root) {
    auto& body = root.Add<PopupFrame>(Place::Fill(), Text::Key("daily_title"), 1000).body;
    auto& gift = body.Add<Showcase>(Place::Top({360, 360}, {0, 20}), "menu/gift", Theme::Amber);
    auto& day = body.Add<Label>(Place::TopBand(70, 410), "", Theme::Heading.Colored(Theme::Amber));

    auto& today = body.Add<Table>(Place::Top({0, 170}, {0, 500}), Axis::Horizontal, Theme::Gap);
    auto& diamonds = AddPrize(today, "diamond");
    auto& lives = AddPrize(today, "icon_heart");

    auto& tomorrow = body.Add<Table>(Place::Top({0, 100}, {0, 714}), Axis::Horizontal, Theme::Gap);
    tomorrow.Add<Label>(Place::Left({0, 60}), Text::Key("daily_tomorrow"), Theme::Body.Colored(Theme::Muted))
        .HugWidth(440);
    auto& nextDiamonds = AddPreview(tomorrow, "diamond");
    auto& nextLives = AddPreview(tomorrow, "icon_heart");

    auto& claim = body.Add<PillButton>(Place::BottomBand(Theme::ButtonHeight), "claim",
                                       PillButton::Kind::Primary, Text::Key("daily_collect"));
    // The order must match the struct's fields: the four amount labels share a type, so a swap
    // would still compile.
    return {gift, day, diamonds, lives, nextDiamonds, nextLives, tomorrow, claim};
}

}  // namespace Tovrenix::Melodrift
