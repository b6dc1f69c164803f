/*
 * Builds the song list page: the level bar, the scrolling bar of tab buttons with an arrow at each
 * end, and one list per tab below. The Tabs table drives the loop that creates each button with
 * its list, so the two cannot get out of step. Lists start inactive, and SongListSceneController
 * shows one of them at a time.
 */
#include "screens/songlist/SongListLayout.h"

#include "core/scenes/MenuBar.h"
#include "kit/Kit.h"
#include "screens/progress/LevelBarInMenu.h"
#include "screens/songlist/CoverSearchView.h"

namespace Tovrenix::Melodrift {
namespace {

struct TabEntry {
    SongTab songs;
    // Serves both as the button's node name and as the key of its caption.
    const char* key;
};
// The order here is the order of the bar. SongListSceneController's MainTab is an index into it,
// so Main has to stay second unless that constant changes too.
constexpr TabEntry Tabs[] = {{SongTab::Favorite, "tab_favorite"},
                             {SongTab::Main, "tab_main"},
                             {SongTab::Western, "tab_western"},
                             {SongTab::Holiday, "tab_holiday"},
                             {SongTab::Classical, "tab_classical"},
                             {SongTab::Folk, "tab_folk"},
                             {SongTab::Kid, "tab_kid"},
                             {SongTab::Asia, "tab_asia"},
                             {SongTab::Other, "tab_other"},
                             {SongTab::Search, "tab_search"}};

constexpr float ArrowWidth = 76;

Button& AddArrow(Node& bar, const Place& where, std::string name, std::string iconName) {
    auto& arrow = bar.Add<Button>(where, std::move(name));
    arrow.Add<Icon>(Place::Centre({60, 60}), std::move(iconName), Theme::Muted);
    return arrow;
}

}  // namespace

SongListLayout SongListLayout::Build(Node& root) {
    auto& page = root.Add(Place::Column(Theme::ScreenWidth))
                     .Add(Place::Inset(0, MenuBar::TopHeight, 0, MenuBar::BottomHeight));
    page.Add<LevelBarInMenu>(Place::TopBand(60, 0, Theme::Margin));

    // Runs from 76 to 196, which leaves 16 units above the lists, whose top is at 212.
    auto& bar = page.Add(Place::TopBand(120, 76));
    // Inset by the arrows' width on both sides, so that the tab buttons do not run beneath them.
    auto& scroll = bar.Add<ScrollView>(Place::Inset(ArrowWidth, 0, ArrowWidth, 0), "tabs", Axis::Horizontal);
    auto& buttons = scroll.Content().Add<Table>(Place::Left({0, Chip::Height}), Axis::Horizontal, 16);
    auto& left = AddArrow(bar, Place::Left({ArrowWidth, 120}), "scrollLeft", "chevron_left");
    auto& right = AddArrow(bar, Place::Right({ArrowWidth, 120}), "scrollRight", "chevron_right");

    SongListLayout layout{scroll, left, right, {}};
    const Place content = Place::Inset(0, 212, 0, 0);
    for (const auto& [songs, key] : Tabs) {
        auto& button = buttons.Add<Chip>(Place::Left({0, Chip::Height}), key, Text::Key(key));
        // Search gets the derived view with its field, yet is kept as a plain SongListView so that
        // the controller can treat the tabs alike.
        SongListView& list = songs == SongTab::Search ? page.AddInactive<CoverSearchView>(content)
                                                      : page.AddInactive<SongListView>(content, songs);
        layout.tabs.push_back({songs, button, list});
    }
    return layout;
}

}  // namespace Tovrenix::Melodrift
