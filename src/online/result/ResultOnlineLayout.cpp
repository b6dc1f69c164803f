/*
 * Builds the result page under the given root and returns handles to the parts that the controller
 * works with. The rows start inactive, and the controller turns on one for each player, up to
 * Rows.
 */
#include "online/result/ResultOnlineLayout.h"

#include "core/scenes/MenuBar.h"
#include "kit/Kit.h"
#include "online/result/ResultOnlineItemView.h"

namespace Tovrenix::Melodrift {

ResultOnlineLayout ResultOnlineLayout::Build(Node& root) {
    // An offset of half the bar's height centres the page in the space the bar leaves: a bar of
    // 200 would move it by 100.
    auto& page = root.Add(Place::Centre({Theme::ContentWidth, 1640}, {0, MenuBar::TopHeight / 2}));

    // Its centre lies at -240 + 400 = 160, close to that of the emblem, at 330 / 2 = 165.
    page.Add<Sprite>(Place::Top({800, 800}, {0, -240}), "glow", Theme::Rose.WithAlpha(0.35f));
    auto& emblem = page.Add<Sprite>(Place::Top({400, 330}), "battle/versus");
    // Ends at 356 + 96 = 452, where the song title begins, so a change of height has to move the
    // title too.
    auto& status = page.Add<Label>(Place::TopBand(96, 356), "", Theme::Title);
    auto& songTitle = page.Add<Label>(Place::TopBand(60, 452), "", Theme::Body.Colored(Theme::Muted).Plain());

    auto& ranking = page.Add<Table>(Place::TopBand(0, 570), Axis::Vertical, Theme::Gap);
    std::vector<ResultOnlineItemView*> rows;
    rows.reserve(Rows);
    for (int place = 0; place < Rows; ++place)
        rows.push_back(
            &ranking.AddInactive<ResultOnlineItemView>(Place::TopBand(ResultOnlineItemView::Height), place));

    auto& actions = page.Add(Place::BottomBand(Theme::ButtonHeight, Theme::Gap));
    auto& home = actions.Add<PillButton>(Place::Left({240, Theme::ButtonHeight}), "home",
                                         PillButton::Kind::Secondary, Text(), "home");
    auto& playAgain = actions.Add<PillButton>(Place::Right({720, Theme::ButtonHeight}), "playAgain",
                                              PillButton::Kind::Primary, Text::Key("battle_again"), "replay");

    // The order has to match the members of ResultOnlineLayout; swapping the two buttons here
    // would swap their actions.
    return {emblem, status, songTitle, std::move(rows), home, playAgain};
}

}  // namespace Tovrenix::Melodrift
