#pragma once

#include <any>

#include "support/TestGame.h"

namespace Tovrenix::Melodrift {

/// The real game, for tests that begin on the song list.
class HomeGame : public TestGame {
public:
    /// Launches as a returning player, collects the daily gift, and lets the screen come to rest.
    void Start();
    /// Opens a popup as the game would, and lets it come to rest.
    void Open(Scenes popup, std::any data = {});
    /// Whether that scene is in front once the animations are over.
    bool SettlesOn(Scenes scene);
    /// Sits through the rewarded video that is starting.
    void WatchVideo();
    /// Shoots the screen at 9:16, and again on a tablet and on a long phone.
    void ShootAllShapes(const std::string& name);
};

}  // namespace Tovrenix::Melodrift
