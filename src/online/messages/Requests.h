/*
 * Defines the room requests as structs whose constructors fix the RequestType and take the values
 * to send. Structs with fields of their own override MapFields, and the others inherit the mapping
 * of BaseRequest or SeatRequest. Because MapFields is virtual, code that holds a BaseRequest
 * reference still maps the whole derived request.
 */
#pragma once

#include <map>
#include <string>

#include "online/messages/RoomServerData.h"

namespace Tovrenix::Melodrift {

// The value is mapped under "type", so changing a number changes the message. The numbers leave
// gaps and are therefore written out one by one.
enum class RequestType {
    Unset = -1,
    None = 0,
    Ping = 2,
    Login = 10,
    JoinRoom = 11,
    LeaveRoom = 12,
    SyncReadyToPlay = 13,
    MoveToGameplay = 14,
    SyncUserBehavior = 15,
    PlayerDie = 16,
    JoinRoom_Replay = 17,
    Room_Info = 18,
    Viewer_Another = 101,
    ChatInRoom = 1001,
    CreateRoom = 2001,
    JoinSpecificRoom = 2002,
};

/// What the game asks of the room server. The fields' names are the JSON stack's keys.
struct BaseRequest {
    // Without an argument the type is Unset, -1, which is distinct from None, 0.
    explicit BaseRequest(RequestType type = RequestType::Unset) : type(type) {}
    virtual ~BaseRequest() = default;
    virtual void MapFields(JsonFields& map);

    RequestType type;
};

// Has no fields of its own, so the inherited MapFields gives it just "type".
struct RequestPing : BaseRequest {
    RequestPing() : BaseRequest(RequestType::Ping) {}
};

struct RequestLogin : BaseRequest {
    // Takes the strings by value and moves them in, so passing temporaries costs no extra copy.
    RequestLogin(std::string id, std::string name)
        : BaseRequest(RequestType::Login), user_id(std::move(id)), user_name(std::move(name)) {}
    void MapFields(JsonFields& map) override;

    std::string user_id;
    std::string user_name;
    int version_client = 20161115;
};

/// A request for a seat, which carries the profile's standing at the time it is made.
struct SeatRequest : BaseRequest {
    // Reads the profile itself, so the profile must be up to date before the request is made.
    explicit SeatRequest(RequestType type);
    void MapFields(JsonFields& map) override;

    int level;
    int wins;
    int loses;
    int battleRating;
    int numberDiamond;
};

// Differs from RequestCreateRoom by its type alone; both carry the five figures of SeatRequest.
struct RequestJoinRoom : SeatRequest {
    RequestJoinRoom() : SeatRequest(RequestType::JoinRoom) {}
};

struct RequestCreateRoom : SeatRequest {
    RequestCreateRoom() : SeatRequest(RequestType::CreateRoom) {}
};

struct RequestJoinSpecificRoom : SeatRequest {
    RequestJoinSpecificRoom(std::string code, bool isOwner)
        : SeatRequest(RequestType::JoinSpecificRoom),
          invited_code(std::move(code)),
          is_owner_replay(isOwner) {}
    // Adds two keys to the five seat figures and the type, which makes eight in all.
    void MapFields(JsonFields& map) override;

    std::string invited_code;
    bool is_owner_replay;
};

struct RequestLeaveRoom : BaseRequest {
    RequestLeaveRoom() : BaseRequest(RequestType::LeaveRoom) {}
};

struct RequestSyncReady : BaseRequest {
    explicit RequestSyncReady(int tiles) : BaseRequest(RequestType::SyncReadyToPlay), total_node(tiles) {}
    void MapFields(JsonFields& map) override;

    int total_node;
};

struct RequestMoveToGamePlay : BaseRequest {
    RequestMoveToGamePlay() : BaseRequest(RequestType::MoveToGameplay) {}
};

/// One sample of the player's progress.
struct SyncDataView {
    // A default sample starts as a waiting player, since 0 is PLAYER_VIEW_STATUS::WAIT.
    int game_status = 0;
    int perfect = 0;
    int good = 0;
    int bad = 0;
    int score = 0;
    /// The tiles played since the last sample, and the score of each.
    std::map<std::string, int> notes;

    // Not virtual and without a type key: the sample is a nested value, and the request around it
    // carries the type.
    void MapFields(JsonFields& map);
};

struct RequestSyncBehavior : BaseRequest {
    // The request keeps its own sample, so later changes to the caller's do not reach it.
    explicit RequestSyncBehavior(SyncDataView sample)
        : BaseRequest(RequestType::SyncUserBehavior), sync_data(std::move(sample)) {}
    void MapFields(JsonFields& map) override;

    SyncDataView sync_data;
};

// Derives from BaseRequest and not from SeatRequest, so it carries the replay's id but no
// standing.
struct RequestJoinRoomReplay : BaseRequest {
    explicit RequestJoinRoomReplay(std::string id)
        : BaseRequest(RequestType::JoinRoom_Replay), room_replay_id(std::move(id)) {}
    void MapFields(JsonFields& map) override;

    std::string room_replay_id;
};

struct RequestInfoRoom : BaseRequest {
    explicit RequestInfoRoom(std::string id) : BaseRequest(RequestType::Room_Info), room_id(std::move(id)) {}
    void MapFields(JsonFields& map) override;

    std::string room_id;
};

struct RequestChatRoom : BaseRequest {
    explicit RequestChatRoom(std::string text)
        : BaseRequest(RequestType::ChatInRoom), content(std::move(text)) {}
    void MapFields(JsonFields& map) override;

    std::string content;
};

}  // namespace Tovrenix::Melodrift
