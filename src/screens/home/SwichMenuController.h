#pragma once

#include "core/scenes/SSController.h"
#include "kit/GroupHomeSceneManager.h"

namespace Tovrenix::Melodrift {

/// The home screen: the song list, the battle tab and the settings, one at a time. It is opened with the
/// `GroupHomeSceneType` to show.
class SwichMenuController : public SSController {
public:
    SwichMenuController();

    void OnSet(const std::any& data) override;
    void OnKeyBack() override;

private:
    void OnPanelOpened(GroupPanel& panel);

    GroupHomeSceneManager& panels = Add<GroupHomeSceneManager>(Place::Fill());
};

}  // namespace Tovrenix::Melodrift
