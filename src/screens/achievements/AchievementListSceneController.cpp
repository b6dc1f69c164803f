#include "screens/achievements/AchievementListSceneController.h"

#include "kit/Motion.h"

namespace Tovrenix::Melodrift {
namespace {

/// Outlasts the popup.
struct AchievementListMemory : Singleton<AchievementListMemory> {
    std::size_t currentTab = 0;
};

}  // namespace

AchievementListSceneController::AchievementListSceneController() {
    for (std::size_t i = 0; i < layout.tabs.size(); ++i) {
        layout.tabs[i].button.onClick.Connect(*this, [this, i] { OpenTab(i); });
        layout.tabs[i].list.onClaimed.Connect(this, &AchievementListSceneController::RefreshDots);
    }
}

void AchievementListSceneController::OpenTab(std::size_t tab) {
    if (std::exchange(AchievementListMemory::Instance().currentTab, tab) == tab) return;
    Refresh();
    Motion::SlideIn(layout.tabs[tab].list, 0, {0, 30});
}

void AchievementListSceneController::Refresh() {
    for (std::size_t i = 0; i < layout.tabs.size(); ++i) {
        const auto& [button, dot, list] = layout.tabs[i];
        const bool current = i == AchievementListMemory::Instance().currentTab;
        button.SetSelected(current);
        list.SetActive(current);
        list.RefreshAchievementList();
        list.ScrollToRow(list.FirstClaimable().value_or(0));
    }
    RefreshDots();
}

void AchievementListSceneController::RefreshDots() {
    for (const auto& tab : layout.tabs) tab.dot.SetActive(tab.list.FirstClaimable().has_value());
}

}  // namespace Tovrenix::Melodrift
