/*
 * Runs the friends lobby around one shared string, the room code kept in BattleManager. OnSet
 * fills or clears it, and RequestSeat reads it to choose between joining and creating. A create
 * answer writes the new code, so a later request joins that same room. Both answers must pass
 * IsSeatGranted before OnRoomJoined shows the code and hands the room to the base class.
 */
#include "online/lobby/BattleLobbyFriends.h"

#include <algorithm>

#include "analytics/AnalyticsHelper.h"
#include "core/scenes/SceneManager.h"
#include "engine/Host.h"
#include "engine/base/Log.h"
#include "kit/ShareSheet.h"
#include "kit/Toast.h"
#include "kit/dialogs/MessageBoxDataModel.h"
#include "online/BattleManager.h"
#include "online/connection/RkNetworkManager.h"
#include "online/lobby/BattleSlotFriend.h"
#include "online/lobby/RoomCodeLine.h"
#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {
namespace {

// A reference into the singleton, so assigning through it changes the shared code, and the static
// CopyRoomCode can read it without a lobby.
std::string& Code() {
    return BattleManager::Instance().friendRoomCode;
}

}  // namespace

BattleLobbyFriends::BattleLobbyFriends()
    : BattleLobby(Text::Key("battle_friends"), "battle/friends", "183"),
      codeLine(ui.banner.Add<RoomCodeLine>(Place::Fill())) {
    codeLine.showCode.onClick.Connect(this, &BattleLobbyFriends::ShowRoomCode);
    codeLine.share.onClick.Connect(this, &BattleLobbyFriends::InviteFacebookFriends);
    for (int seat = 0; seat < LobbyLayout::Seats; ++seat) {
        auto& slot = ui.seats.Add<BattleSlotFriend>({});
        slot.name = fmt::format("slot{}", seat);
        slot.inviteButton.onClick.Connect(this, &BattleLobbyFriends::InviteFacebookFriends);
        // The seat goes into both lists: `slots` serves the base class, while this one keeps the
        // derived type, because LobbySlot does not declare OnNoPlayerJoined.
        friendSlots.push_back(&slot);
        slots.push_back(&slot);
    }
}

void BattleLobbyFriends::OnEnable() {
    BattleLobby::OnEnable();
    BattleManager::Instance().sceneName = "FriendLobby";
    BattleManager::Instance().stepName = "Logging In";
}

void BattleLobbyFriends::OnSet(const std::any& data) {
    const auto* code = std::any_cast<std::string>(&data);
    // The pointer form of any_cast gives null for empty data or another type instead of throwing.
    // The code is cleared then, since one left from an earlier room would turn a create into a
    // join.
    Code() = code ? *code : "";
    AnalyticsHelper::Instance().LogTimeBeginBattle();
    StartNewRoom();
}

void BattleLobbyFriends::RequestSeat() {
    BattleManager::Instance().stepName = "Joining Room";
    Code().empty() ? RequestCreateRoom() : RequestJoinRoom();
}

void BattleLobbyFriends::RequestCreateRoom() {
    RkNetworkManager::SendRequestToServer<ResponseCreateRoom>(
        Melodrift::RequestCreateRoom(), listening.Guard([this](const ResponseCreateRoom& answer) {
            Log::Info("Received ResponseCreateRoom");
            Log::Warning("{}", ToJson(answer).Dump());
            if (!IsSeatGranted(answer.result_code, answer.room)) return;
            Log::Info("Create Room OK");
            // Must be stored before OnRoomJoined, which puts Code() in the banner.
            Code() = answer.invited_code;
            OnRoomJoined(answer.room);
        }));
}

void BattleLobbyFriends::RequestJoinRoom() {
    RkNetworkManager::SendRequestToServer<ResponseJoinSpecificRoom>(
        RequestJoinSpecificRoom(Code(), false),
        listening.Guard([this](const ResponseJoinSpecificRoom& answer) {
            Log::Warning("{}", ToJson(answer).Dump());
            if (IsSeatGranted(answer.result_code, answer.room)) OnRoomJoined(answer.room);
        }));
}

void BattleLobbyFriends::OnRoomJoined(const RoomServerData& joined) {
    codeLine.Show(Code());
    BattleLobby::OnRoomJoined(joined);
}

bool BattleLobbyFriends::ShowRoomState(int firstFree) {
    // With `firstFree` 2, seats 2 and 3 are drawn free; with 4 the loop does nothing.
    for (int seat = firstFree; seat < LobbyLayout::Seats; ++seat) friendSlots[seat]->OnNoPlayerJoined();
    // One player who is not waiting is enough to keep the owner from starting.
    return std::ranges::all_of(room.list_player_view, &ServerPlayerView::IsWaiting);
}

void BattleLobbyFriends::OnMoveToGameplay(const M_S_Move_To_Game_Play& push) {
    BattleManager::Instance().stepName = "Leaving Lobby";
    BattleLobby::OnMoveToGameplay(push);
}

void BattleLobbyFriends::OnServerDisconnect() {
    // Once a room exists its code is known, from the invitation or from the create answer, so the
    // new request takes the join branch.
    room.Exists() ? StartNewRoom() : BattleLobby::OnServerDisconnect();
}

void BattleLobbyFriends::ShowRoomCode() {
    // The box closes itself after its OK action.
    const MessageBoxDataModel box(Text("{0}\n\n{1}").With(Text::Key("321")).With(Code()), Text::Key("322"),
                                  CopyRoomCode);
    SceneManager::Instance().OpenPopup(Scenes::MessageInviteFriends, box);
}

void BattleLobbyFriends::CopyRoomCode() {
    App().host.SetClipboardText(Code());
    Toast::Show(Text::Key("326").With(Code()));
}

void BattleLobbyFriends::InviteFacebookFriends() {
    ShareSheet::Instance().ShareText("Online Battle", Text::Key("323").With(Code()).Resolve());
}

}  // namespace Tovrenix::Melodrift
