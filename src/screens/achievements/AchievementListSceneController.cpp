/*
 * Runs the two tabs of the achievement popup. Enabling the popup or changing the tab refreshes
 * everything; a claim inside a list only updates the dots, as that list has already refreshed
 * itself.
 */
#include "screens/achievements/AchievementListSceneController.h"

#include "kit/Motion.h"

namespace Tovrenix::Melodrift {

AchievementListSceneController::AchievementListSceneController() {
    for (std::size_t i = 0; i < ui.tabs.size(); ++i) {
        ui.tabs[i].button.onClick.Connect(*this, [this, i] { OpenTab(i); });
        ui.tabs[i].list.onClaimed.Connect(this, &AchievementListSceneController::RefreshDots);
    }
}

void AchievementListSceneController::OpenTab(std::size_t tab) {
    // The exchange stores the new tab and returns the old one, so pressing the open tab again does
    // nothing.
    if (std::exchange(currentTab, tab) == tab) return;
    Refresh();
    Motion::SlideIn(ui.tabs[tab].list, 0, {0, 30});
}

void AchievementListSceneController::Refresh() {
    for (std::size_t i = 0; i < ui.tabs.size(); ++i) {
        const auto& [button, dot, list] = ui.tabs[i];
        const bool current = i == currentTab;
        button.SetSelected(current);
        list.SetActive(current);
        // The hidden list is refreshed too, because its dot depends on FirstClaimable, which reads
        // the list's data.
        list.RefreshAchievementList();
        list.ScrollToRow(list.FirstClaimable().value_or(0));
    }
    RefreshDots();
}

void AchievementListSceneController::RefreshDots() {
    for (const auto& tab : ui.tabs) tab.dot.SetActive(tab.list.FirstClaimable().has_value());
}

}  // namespace Tovrenix::Melodrift
