/*
 * Declares the in-game badge, which remembers its last standing so that Refresh can tell a change
 * from a repeat.
 */
#pragma once

#include "engine/draw/Panel.h"
#include "engine/text/Label.h"

namespace Tovrenix::Melodrift {

class PlayerPortrait;
struct ServerPlayerView;

/// A player's badge above the note field.
class PlayerItemViewInGame : public Panel {
public:
    static constexpr Vec2 DefaultSize{240, 100};

    PlayerItemViewInGame();
    void Refresh(const ServerPlayerView& player, bool isLeader);

private:
    PlayerPortrait& portrait;
    Label& lbScore;
    Node& die;
    // Whether the last Refresh named this player the leader. It starts false, so a first Refresh
    // as leader counts as a change.
    bool onTop = false;
};

}  // namespace Tovrenix::Melodrift
