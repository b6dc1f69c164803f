#pragma once

#include "kit/GroupPanel.h"

namespace Tovrenix::Melodrift {

/// The home screen's battle tab.
class BattleHomeController : public GroupPanel {
public:
    BattleHomeController();

protected:
    void OnEnable() override;

private:
    void OpenAchievements();
    void GotoSetting();
};

}  // namespace Tovrenix::Melodrift
