#pragma once

#include "online/lobby/LobbySlot.h"

namespace Tovrenix::Melodrift {

class MultiPlayerJoinRoomHandler;

/// A seat of the random lobby. The first free one counts down to the start.
class MutilItemView : public LobbySlot {
public:
    MutilItemView();

    /// Without a lobby there is no count-down.
    void OnNoPlayerJoined(const MultiPlayerJoinRoomHandler* source, bool waiting);

private:
    void OnUpdate() override;

    Node& timer;
    Label& timeText;
    const MultiPlayerJoinRoomHandler* lobby = nullptr;
    int lastShownTime = -1;
};

}  // namespace Tovrenix::Melodrift
