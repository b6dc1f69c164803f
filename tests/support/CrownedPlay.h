#pragma once

#include "engine/draw/DrawList.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {

/// The real game at three crowns, with all its effects on.
class CrownedPlay {
public:
    explicit CrownedPlay(PixelSize window = {540, 960});

    /// Queues the player's touches and moves the clock to the next frame. True when a finger came down.
    bool PrepareFrame();
    /// Advances the game and builds `list`.
    void RunFrame();
    /// Heap allocations in the frames without a press or a new sound, over so many seconds of play.
    /// The mixing of the sound counts too. Throws when too few frames were of that kind to tell.
    std::int64_t CountAllocations(double seconds);

    TestGame game;
    TestPlayer player{game};
    DrawList list;
};

}  // namespace Tovrenix::Melodrift
