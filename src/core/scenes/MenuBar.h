#pragma once

#include "core/scenes/Scenes.h"

namespace Tovrenix::Melodrift {

enum class MainMenuState {
    HideAll = 0,
    ShowTopBar = 1,
    ShowBottomBar = 2,
    ShowAll = 3,
    ShowBGAndTop = 4,
    ShowBGOnly = 5
};

/// The panels of the home screen, and the data that it is opened with.
enum class GroupHomeSceneType { SongList = 0, BattleHome = 1, SettingUI = 2, None = 3 };

/// What the folders below `screens/` may ask of the menu bar.
class MenuBar {
public:
    virtual ~MenuBar() = default;

    /// Shows or hides the background and the two bars.
    virtual void SetMenuState(MainMenuState state) = 0;
    /// Marks the bottom bar's button that belongs to the screen.
    virtual void ResetToggleMainMenu(Scenes scene) = 0;
};

}  // namespace Tovrenix::Melodrift
