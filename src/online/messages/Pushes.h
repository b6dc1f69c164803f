#pragma once

#include <functional>
#include <memory>

#include "online/messages/RoomServerData.h"

namespace Tovrenix::Melodrift {

/// An event's name is its number in decimal.
enum class MessagesFromServer {
    None = 0,
    Connected = 1,
    Evt_Room_Join_Status = 201,
    Evt_Room_MoveTo_Gameplay = 202,
    Evt_Room_Sync_Status = 203,
    Evt_Room_Error_To_Play = 204,
    Evt_Room_Ready_To_Play = 205,
    Evt_Room_Finish = 206,
    Evt_SyncBehaviorToRoom = 207,
    Evt_Room_Chat = 208,
    Evt_Kick_out = 209,
    Evt_HasError = 1000,
};

struct MC_S_Connected {
    std::string id;
};
using ConnectCallback = std::function<void(const MC_S_Connected&)>;

/// What the room server says unasked. The fields' names are the JSON stack's keys.
struct M_S_Base {
    virtual ~M_S_Base() = default;
    /// Announces a copy of the push on the bus, under the topic of its number.
    virtual void Process() const = 0;
    virtual void MapFields(JsonFields& map) = 0;
};

/// Makes an empty push of one class.
using PushType = std::unique_ptr<M_S_Base> (*)();

/// A push with the state of a room.
struct RoomPush : M_S_Base {
    void MapFields(JsonFields& map) override;

    std::string room_id;
    std::string extra;
    RoomServerData room;
};

struct TimedRoomPush : RoomPush {
    void MapFields(JsonFields& map) override;

    std::int64_t time_server = 0;
    int result_code = 0;
};

struct FailurePush : M_S_Base {
    void MapFields(JsonFields& map) override;

    std::string room_id;
    int result_code = 0;
    std::string extra;
};

struct M_S_Join_Room_Status : RoomPush {
    void Process() const override;
};

struct M_S_Move_To_Game_Play : RoomPush {
    void Process() const override;
};

struct M_S_Sync_Room_Status : TimedRoomPush {
    void Process() const override;
};

struct M_S_Room_Error_To_Play : FailurePush {
    void Process() const override;
};

struct M_S_Ready_Play_Room : TimedRoomPush {
    void Process() const override;
};

struct M_S_KickOff_Room : FailurePush {
    void Process() const override;
};

// The next three are passed on for the player's present room only.

struct M_S_Finish : RoomPush {
    void Process() const override;
    void MapFields(JsonFields& map) override;

    RoomServerData room_now;
};

struct M_S_SyncUserBehavior : M_S_Base {
    void Process() const override;
    void MapFields(JsonFields& map) override;

    std::string room_id;
    std::int64_t server_time = 0;
    int result_code = 0;
    std::vector<ServerPlayerView> new_sync_data;
};

struct M_S_Chat_Room : M_S_Base {
    void Process() const override;
    void MapFields(JsonFields& map) override;

    std::string room_id;
    int result_code = 0;
    std::string user_chat_sid;
    std::string content;
};

/// Only logged.
struct M_S_HasError : M_S_Base {
    void Process() const override;
    void MapFields(JsonFields& map) override;

    int error_code = 0;
};

}  // namespace Tovrenix::Melodrift
