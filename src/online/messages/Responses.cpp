/*
 * Lists the JSON keys of the room server's answers. An override maps its own fields and passes the
 * map on to its base, so "result_code" comes last in each chain. Answers without an override
 * inherit the keys of RoomResponse or RemarkResponse.
 */
#include "online/messages/Responses.h"

#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {

void BaseResponse::MapFields(JsonFields& map) {
    map("result_code", result_code);
}

void RemarkResponse::MapFields(JsonFields& map) {
    BaseResponse::MapFields(map("extra", extra));
}

void RoomResponse::MapFields(JsonFields& map) {
    RemarkResponse::MapFields(map("time_server", time_server)("room", room));
}

void ResponsePing::MapFields(JsonFields& map) {
    BaseResponse::MapFields(map("server_time", server_time));
}

void ResponseLogin::MapFields(JsonFields& map) {
    RemarkResponse::MapFields(
        map("is_init", is_init)("sid", sid)("user_id", user_id)("user_name", user_name));
}

// Built directly on BaseResponse, so unlike a RoomResponse it has neither "extra" nor
// "time_server".
void ResponseCreateRoom::MapFields(JsonFields& map) {
    BaseResponse::MapFields(map("room", room)("invited_code", invited_code));
}

void ResponseJoinSpecificRoom::MapFields(JsonFields& map) {
    BaseResponse::MapFields(map("room", room));
}

}  // namespace Tovrenix::Melodrift
