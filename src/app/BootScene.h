#pragma once

#include "app/LaunchOptions.h"

namespace Tovrenix::Melodrift {

/// Puts the game into the current application: the objects that live for the whole run, the
/// connections between the folders, and the screen manager, which opens the splash screen.
void LoadBootScene(const LaunchOptions& options);

}  // namespace Tovrenix::Melodrift
