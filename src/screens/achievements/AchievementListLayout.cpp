/*
 * Builds the achievement popup: a frame, a bar of two tab buttons, and below it one list for each
 * tab. The result holds references to nodes added under the root, so it must not be used after
 * they are gone.
 */
#include "screens/achievements/AchievementListLayout.h"

#include "kit/Kit.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float BodyHeight = 1290;

}  // namespace

AchievementListLayout AchievementListLayout::Build(Node& root) {
    Node& body = root.Add<PopupFrame>(Place::Fill(), Text::Key("achievements_title"), BodyHeight).body;
    auto& bar = body.Add<Grid>(Place::TopBand(Chip::Height), 2, Chip::Height, Theme::Gap);

    // The name serves three times: "daily" names the button, completes the text key
    // "achievements_tab_daily" and names the list "dailyList".
    const auto addTab = [&](const std::string& name, AchievementType type) {
        auto& button =
            bar.Add<Chip>(Place::TopBand(Chip::Height), name, Text::Key("achievements_tab_" + name));
        auto& dot = button.Add<Panel>(Place::TopRight({34, 34}, {6, -4}), Theme::Rose, Panel::Round);
        auto& list =
            body.Add<AchievementListView>(Place::Inset(0, Chip::Height + 32, 0, 0), name + "List", type);
        return Tab{button, dot, list};
    };
    // Braced initialisers run from left to right, so the daily tab is added first and has index 0,
    // the one the controller starts on.
    return {{addTab("daily", AchievementType::RepeatDaily), addTab("quests", AchievementType::Once)}};
}

}  // namespace Tovrenix::Melodrift
