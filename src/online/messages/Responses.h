#pragma once

#include <functional>
#include <memory>

#include "online/messages/ResultCode.h"
#include "online/messages/RoomServerData.h"

namespace Tovrenix::Melodrift {

/// The room server's answer to a request. The fields' names are the JSON stack's keys.
struct BaseResponse {
    virtual ~BaseResponse() = default;
    virtual void MapFields(JsonFields& map);

    int result_code = 0;
};

using ResponseCallback = std::function<void(const BaseResponse&)>;
/// Makes an empty response of the class that is expected.
using ResponseType = std::unique_ptr<BaseResponse> (*)();

/// An answer with a free text.
struct RemarkResponse : BaseResponse {
    void MapFields(JsonFields& map) override;

    std::string extra;
};

struct RoomResponse : RemarkResponse {
    void MapFields(JsonFields& map) override;

    std::int64_t time_server = 0;
    RoomServerData room;
};

struct ResponsePing : BaseResponse {
    void MapFields(JsonFields& map) override;

    std::int64_t server_time = 0;
};

struct ResponseLogin : RemarkResponse {
    void MapFields(JsonFields& map) override;

    bool is_init = false;
    std::string sid;
    std::string user_id;
    std::string user_name;
};

struct ResponseJoinRoom : RoomResponse {};
struct ResponseJoinRoomReplay : RoomResponse {};
struct ResponseInfoRoom : RoomResponse {};
struct ResponseLeaveRoom : RemarkResponse {};
struct ResponseSyncReady : RemarkResponse {};
struct ResponseMoveToGamePlay : RemarkResponse {};
struct ResponseSyncBehavior : RemarkResponse {};
struct ResponseChatRoom : RemarkResponse {};

struct ResponseCreateRoom : BaseResponse {
    void MapFields(JsonFields& map) override;

    RoomServerData room;
    /// What other players type to join.
    std::string invited_code;
};

struct ResponseJoinSpecificRoom : BaseResponse {
    void MapFields(JsonFields& map) override;

    RoomServerData room;
};

}  // namespace Tovrenix::Melodrift
