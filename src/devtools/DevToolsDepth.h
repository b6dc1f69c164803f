#pragma once

#include "core/scenes/SSSceneLayers.h"

namespace Tovrenix::Melodrift::DevToolsDepth {

/// Above the screens and the menu, and below the first popup's shield.
inline constexpr int Cheat = SSSceneLayers::DEPTH_DISTANCE - 1;

// The rest lie above the whole game.
inline constexpr int Console = SSSceneLayers::AboveLoadingDepth + 10;
inline constexpr int Button = Console + 1;
inline constexpr int Panel = Console + 2;
inline constexpr int FrameRate = Console + 3;

}  // namespace Tovrenix::Melodrift::DevToolsDepth
