#pragma once

#include "core/SingletonMono.h"
#include "kit/GroupPanel.h"

namespace Tovrenix::Melodrift {

/// Shows one of the home screen's panels at a time. The panels are its children.
class GroupHomeSceneManager : public SingletonMono<GroupHomeSceneManager> {
public:
    /// Seconds that a panel has to leave.
    static constexpr float SwitchDelay = 0.12f;

    template <class T>
    T& AddPanel() {
        T& panel = AddInactive<T>(Place::Fill());
        groupPanel.push_back(&panel);
        return panel;
    }

    void OpenPanel(GroupHomeSceneType type);
    /// Switches after the delay. Ignored during another switch, and for the current panel.
    void OpenPanelAnim(GroupHomeSceneType type);

    GroupHomeSceneType currentPanel = GroupHomeSceneType::None;
    GroupHomeSceneType lastPanel = GroupHomeSceneType::None;
    /// A delayed switch to that panel has begun.
    Signal<GroupHomeSceneType> onPanelChange;
    Signal<GroupPanel&> onPanelOpened;

protected:
    void OnCreate() override;

private:
    Routine SwitchAfterDelay(GroupHomeSceneType type);

    std::vector<GroupPanel*> groupPanel;
    bool canChangeScene = true;
};

}  // namespace Tovrenix::Melodrift
