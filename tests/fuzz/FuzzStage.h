#pragma once

#include "songs/LevelDataModel.h"
#include "songs/TileData.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift::Fuzz {

/// Throws when a promise of the code under test is broken.
void Require(bool holds, const char* promise);

/// The game's managers and screens without its start-up, which is too slow to run for every input. Each
/// input gets a new one, so that a fault repeats from its file alone.
class Stage : public Sandbox {
public:
    Stage();

    /// Lets screens and popups be opened. None is open yet.
    void AddScreens();
    /// What start-up does once the tables and the profile are there.
    void StartManagers();
    /// Earns, spends and saves a little of everything.
    void UseProfile();
    /// Lays the tiles out, and lets the first seconds play themselves.
    void Play(LevelDataModel level, std::vector<TileData> tiles);
};

}  // namespace Tovrenix::Melodrift::Fuzz
