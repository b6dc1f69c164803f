#pragma once

#include "kit/PopupController.h"
#include "screens/achievements/AchievementListLayout.h"

namespace Tovrenix::Melodrift {

/// The popup with the daily quests and the lasting achievements.
class AchievementListSceneController : public PopupController {
public:
    AchievementListSceneController();

    void OnEnableFS() override { Refresh(); }

private:
    void OpenTab(std::size_t tab);
    void Refresh();
    void RefreshDots();

    const AchievementListLayout ui = AchievementListLayout::Build(*this);
    std::size_t currentTab = 0;
};

}  // namespace Tovrenix::Melodrift
