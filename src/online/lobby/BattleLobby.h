#pragma once

#include "core/scenes/SSController.h"
#include "online/lobby/LobbyLayout.h"
#include "online/messages/Pushes.h"

namespace Tovrenix::Melodrift {

class LobbySlot;
struct ResponseLogin;

/// What the random and the friends lobby share: connecting, logging in, the seats, the chat, and the ways
/// on to the match and back to the battle tab.
class BattleLobby : public SSController {
protected:
    BattleLobby(const Text& title, std::string_view artName, std::string stakeKey);

    /// Asks the server for a seat, once the player is logged in.
    virtual void RequestSeat() = 0;
    /// Draws the free seats of `room`, from `firstFree` on, and answers whether the owner may start.
    virtual bool ShowRoomState(int firstFree) = 0;
    virtual void OnServerDisconnect();
    virtual void OnMoveToGameplay(const M_S_Move_To_Game_Play& push);

    void OnEnable() override;
    void OnDisable() override { listening.Renew(); }

    void StartNewRoom();
    /// False, after the error box, when the answer to a request for a seat gives none.
    bool IsSeatGranted(int resultCode, const RoomServerData& granted);
    virtual void OnRoomJoined(const RoomServerData& joined);

    const LobbyLayout ui;
    /// The own player's comes first.
    std::vector<LobbySlot*> slots;
    /// The last state received; it does not exist until a seat is granted.
    RoomServerData room;
    /// Owns the subscriptions, the join routine and its callbacks.
    Owner listening;

private:
    void RequestJoinBattle();
    void RequestLoginBattle();
    void OnLoginAnswer(const ResponseLogin& answer);
    void ProcessUpdateRoomStatus(const RoomServerData& state);
    void MasterUI(bool isMaster);
    void OnChat(const M_S_Chat_Room& push);
    void ReportBots() const;

    void GoPlayBtnTap();
    void GoExitBtnTap();
    void LeaveRoom();

    const std::string stakeKey;
};

}  // namespace Tovrenix::Melodrift
