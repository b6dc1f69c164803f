#pragma once

#include "core/scenes/MenuBar.h"

namespace Tovrenix::Melodrift {

enum class BarMove { Stay, Show, Hide, Vanish };

/// What the menu does on its way from one state to another.
struct MenuTransition {
    bool background = false;
    bool activate = false;
    BarMove top = BarMove::Stay;
    BarMove bottom = BarMove::Stay;
};

/// Not symmetric: `ShowBGOnly` never activates the menu, and `ShowBottomBar` after `ShowBGAndTop` keeps
/// the top bar.
constexpr MenuTransition TransitionBetween(MainMenuState current, MainMenuState next) {
    using enum MainMenuState;
    using enum BarMove;
    const bool topAlone = current == ShowTopBar || current == ShowBGAndTop;
    switch (next) {
        case HideAll: return {false, false, Hide, Hide};
        case ShowTopBar: return {false, true, Show, Hide};
        case ShowBGAndTop: return {true, true, Show, Hide};
        case ShowBottomBar: return {true, true, current == ShowBGAndTop ? Stay : Hide, Show};
        case ShowAll: return {true, true, Show, Show};
        case ShowBGOnly:
            return {true, false, topAlone ? Vanish : current == ShowBottomBar ? Stay : Hide, Hide};
    }
    return {};
}

}  // namespace Tovrenix::Melodrift
