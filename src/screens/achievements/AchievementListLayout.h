#pragma once

#include <array>

#include "kit/Chip.h"
#include "screens/achievements/AchievementListView.h"

namespace Tovrenix::Melodrift {

/// The parts of the achievement popup that its controller works with.
struct AchievementListLayout {
    struct Tab {
        Chip& button;
        /// On the button while a reward waits.
        Node& dot;
        AchievementListView& list;
    };
    /// The daily quests, then the lasting achievements.
    std::array<Tab, 2> tabs;

    static AchievementListLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
