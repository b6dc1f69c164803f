#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace Tovrenix::Melodrift {

/// The player's level, the way to the next one, and the double-experience time that is left. It takes
/// any width.
class LevelBarInMenu : public Node {
public:
    static constexpr float Height = 60;

    LevelBarInMenu();

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLayout() override;

private:
    void RefeshInfo();
    void OnExpIncreased(int gain);
    /// An amount below the present level's start shows the level before.
    void ShowExp(int totalExp);

    Label& lblLevel;
    ProgressBar& lvProgress;
    Label& lblPlusExp;
    Node& doubleXP;
    ProgressRing& dblXPProgress;
    int shownLevel = 0;
    Tween gaining;
};

}  // namespace Tovrenix::Melodrift
