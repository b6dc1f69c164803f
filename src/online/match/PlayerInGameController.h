#pragma once

#include "engine/widgets/Table.h"

namespace Tovrenix::Melodrift {

class PlayerItemViewInGame;

/// The row of badges during play: the own player first, then the others in the room's order.
class PlayerInGameController : public Table {
public:
    PlayerInGameController();

    /// Shows a badge for each player, and starts the local tallies anew.
    void Setup();
    void Refresh();

private:
    std::vector<PlayerItemViewInGame*> listItem;
};

}  // namespace Tovrenix::Melodrift
