/*
 * Gives the controller direct references to menu nodes. Build fills the fields by position, and
 * neighbours such as the two bars share a type, so swapping them would compile without a word.
 */
#pragma once

#include <array>

#include "screens/menu/MenuCounter.h"
#include "screens/menu/MenuTab.h"
#include "screens/menu/SlidingBar.h"

namespace Tovrenix::Melodrift {

struct MainMenuLayout {
    Node& liveBG;
    /// The lights that drift over the background.
    Particles& bgAnim;
    SlidingBar& topBar;
    SlidingBar& bottomBar;
    Button& profile;
    MenuCounter& lives;
    MenuCounter& diamonds;
    MenuCounter& crowns;
    Node& goLifeCountdown;
    Label& lbLifeCountdown;
    /// By `GroupHomeSceneType`.
    std::array<MenuTab*, 3> btns;
    Node& glowEffectMP;
    Node& glowEffectIAP;

    static MainMenuLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
