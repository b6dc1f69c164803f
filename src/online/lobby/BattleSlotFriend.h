#pragma once

#include "engine/widgets/Button.h"
#include "online/lobby/LobbySlot.h"

namespace Tovrenix::Melodrift {

/// A seat of the friends lobby. A free one offers to invite someone.
class BattleSlotFriend : public LobbySlot {
public:
    BattleSlotFriend();

    void OnPlayerJoined(const ServerPlayerView& player, bool isMaster) override;
    void OnNoPlayerJoined();

    Button& inviteButton;

private:
    Node& playingIndicator;
};

}  // namespace Tovrenix::Melodrift
