/*
 * Switches between the home screen's panels, at once or after a short delay in which the old panel
 * can animate out.
 */
#include "kit/GroupHomeSceneManager.h"

#include <algorithm>

#include "core/scenes/SceneManager.h"

namespace Tovrenix::Melodrift {

// The switcher of the newest home screen answers for `Instance`, even if one was made while there was none.
void GroupHomeSceneManager::OnCreate() {
    App().services.Get<Handle<GroupHomeSceneManager>>() = this;
}

void GroupHomeSceneManager::OpenPanel(GroupHomeSceneType type) {
    for (GroupPanel* panel : groupPanel)
        if (panel->type != type) panel->SetActive(false);

    const auto opened = std::ranges::find(groupPanel, type, &GroupPanel::type);
    if (opened == groupPanel.end()) return;
    // The state is updated before the panel is activated, so code that runs on activation already
    // sees the new current and last panel.
    lastPanel = std::exchange(currentPanel, type);
    SceneManager::Instance().currentGroupHomeUI = type;
    (*opened)->SetActive(true);
    onPanelOpened.Emit(**opened);
}

void GroupHomeSceneManager::OpenPanelAnim(GroupHomeSceneType type) {
    if (canChangeScene && type != currentPanel) RunTiming(SwitchAfterDelay(type));
}

Routine GroupHomeSceneManager::SwitchAfterDelay(GroupHomeSceneType type) {
    // Locked before the signal goes out, so a listener that asks for another animated switch is
    // ignored.
    canChangeScene = false;
    onPanelChange.Emit(type);
    co_await Seconds(SwitchDelay);
    OpenPanel(type);
    canChangeScene = true;
}

}  // namespace Tovrenix::Melodrift
