#pragma once

#include "online/lobby/BattleLobby.h"

namespace Tovrenix::Melodrift {

class BattleSlotFriend;
class RoomCodeLine;

/// The friends lobby. Opened with an invitation code, as a `std::string`, it joins that room; without
/// one it creates a room. When the connection is lost in a room, it joins again by the code.
class BattleLobbyFriends : public BattleLobby {
public:
    BattleLobbyFriends();

    void OnSet(const std::any& data) override;

private:
    void OnEnable() override;
    void RequestSeat() override;
    void RequestCreateRoom();
    void RequestJoinRoom();
    void OnRoomJoined(const RoomServerData& joined) override;
    bool ShowRoomState(int firstFree) override;
    void OnMoveToGameplay(const M_S_Move_To_Game_Play& push) override;
    void OnServerDisconnect() override;

    void ShowRoomCode();
    static void CopyRoomCode();
    void InviteFacebookFriends();

    std::vector<BattleSlotFriend*> friendSlots;
    RoomCodeLine& codeLine;
};

}  // namespace Tovrenix::Melodrift
