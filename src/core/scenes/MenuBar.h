#pragma once

#include "core/scenes/Scenes.h"
#include "engine/base/Geometry.h"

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
    /// The room that the bars take at the screen's edges, in layout units.
    static constexpr float TopHeight = 176;
    static constexpr float BottomHeight = 196;

    virtual ~MenuBar() = default;

    /// Shows or hides the background and the two bars.
    virtual void SetMenuState(MainMenuState state) = 0;
    /// Marks the bottom bar's button that belongs to the screen.
    virtual void ResetToggleMainMenu(Scenes scene) = 0;
    /// Puts out the glow on the shop button.
    virtual void StopIapNotification() {}
    /// The middle of a counter's picture on the canvas: where rewards fly to.
    virtual Vec2 LivesPosition() const { return {}; }
    virtual Vec2 DiamondsPosition() const { return {}; }
};

}  // namespace Tovrenix::Melodrift
