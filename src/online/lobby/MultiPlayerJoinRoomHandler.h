#pragma once

#include "online/lobby/BattleLobby.h"

namespace Tovrenix::Melodrift {

class MutilItemView;

/// The random lobby: a seat in any room, which the server starts when its time is up.
class MultiPlayerJoinRoomHandler : public BattleLobby {
public:
    MultiPlayerJoinRoomHandler();

    void OnSet(const std::any& data) override;
    /// Seconds until the server starts the match.
    int getRemainingTime() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void RequestSeat() override;
    bool ShowRoomState(int firstFree) override;

    std::vector<MutilItemView*> listItemView;
    Label& status;
    /// Whole seconds since the last room state.
    int countSecond = 0;
    /// The real time of the last count.
    double lastUpdate = 0;
};

}  // namespace Tovrenix::Melodrift
