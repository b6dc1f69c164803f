/*
 * Turns the server's pushes into bus messages and maps their fields to JSON keys. Process puts a
 * push on the bus under its own topic, where screens such as the match controller pick it up.
 * Finish, behaviour and chat pushes first have to name the player's current room; the other room
 * pushes go out unchecked, and the error push ends in the log.
 */
#include "online/messages/Pushes.h"

#include "core/bus/MessageBus.h"
#include "engine/base/Log.h"
#include "online/connection/RkNetworkManager.h"
#include "online/messages/ResultCode.h"
#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {
namespace {

// The current room's id is optional. While there is none, the comparison is false for any string,
// even an empty one, so nothing passes.
bool IsForCurrentRoom(const std::string& roomId) {
    return RkNetworkManager::Instance().RoomId == roomId;
}

void LogIgnored(std::string_view push, const std::string& roomId) {
    Log::Error("{} Ignore because not in newest user room:{},{}", push, roomId,
               RkNetworkManager::Instance().RoomId.value_or(""));
}

}  // namespace

void M_S_Join_Room_Status::Process() const {
    MessageBus::Annouce({MessageBusType::Evt_Room_Join_Status, *this});
}

void M_S_Move_To_Game_Play::Process() const {
    MessageBus::Annouce({MessageBusType::Evt_Room_MoveTo_Gameplay, *this});
}

void M_S_Sync_Room_Status::Process() const {
    MessageBus::Annouce({MessageBusType::Evt_Room_Sync_Status, *this});
}

void M_S_Room_Error_To_Play::Process() const {
    MessageBus::Annouce({MessageBusType::Evt_Room_Error_To_Play, *this});
}

void M_S_Ready_Play_Room::Process() const {
    MessageBus::Annouce({MessageBusType::Evt_Room_Ready_To_Play, *this});
}

void M_S_KickOff_Room::Process() const {
    MessageBus::Annouce({MessageBusType::Evt_Kick_out, *this});
}

void M_S_Finish::Process() const {
    // Without this test a late finish from an earlier room would end the battle now being played.
    if (!IsForCurrentRoom(room_id)) return LogIgnored("M_S_Finish", room_id);
    MessageBus::Annouce({MessageBusType::Evt_Room_Finish, *this});
}

void M_S_SyncUserBehavior::Process() const {
    // A push for another room is dropped without a log line, unlike the finish and chat pushes.
    if (!IsForCurrentRoom(room_id)) return;
    MessageBus::Annouce({MessageBusType::Evt_SyncBehaviorToRoom, *this});
}

void M_S_Chat_Room::Process() const {
    if (!IsForCurrentRoom(room_id)) return LogIgnored("M_S_Chat_Room", room_id);
    MessageBus::Annouce({MessageBusType::Evt_Room_Chat, *this});
}

void M_S_HasError::Process() const {
    // Nothing goes on the bus, so no screen reacts to this push.
    Log::Error("Co error server gui ve ne:{}", ResultCode::ToText(error_code));
}

void RoomPush::MapFields(JsonFields& map) {
    // Each quoted name is the key in the server's JSON, so renaming a member is harmless but
    // changing the string breaks the exchange. Calls can be chained because each gives the map
    // back.
    map("room_id", room_id)("extra", extra)("room", room);
}

void TimedRoomPush::MapFields(JsonFields& map) {
    // The argument is evaluated first, so the time and result code are mapped before the base
    // class adds the room's fields.
    RoomPush::MapFields(map("time_server", time_server)("result_code", result_code));
}

void FailurePush::MapFields(JsonFields& map) {
    map("room_id", room_id)("result_code", result_code)("extra", extra);
}

void M_S_Finish::MapFields(JsonFields& map) {
    // The base call is needed because this override replaces it; without it the room id that
    // Process checks would stay empty.
    RoomPush::MapFields(map);
    map("room_now", room_now);
}

void M_S_SyncUserBehavior::MapFields(JsonFields& map) {
    // This push does not derive from RoomPush, so it maps its own room id and carries player
    // records instead of a whole room.
    map("room_id", room_id)("server_time", server_time)("result_code", result_code);
    map("new_sync_data", new_sync_data);
}

void M_S_Chat_Room::MapFields(JsonFields& map) {
    map("room_id", room_id)("result_code", result_code)("user_chat_sid", user_chat_sid)("content", content);
}

void M_S_HasError::MapFields(JsonFields& map) {
    map("error_code", error_code);
}

}  // namespace Tovrenix::Melodrift
