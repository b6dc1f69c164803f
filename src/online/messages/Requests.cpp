/*
 * Lists the JSON keys that each request's fields are mapped under. A MapFields override maps its
 * own fields and hands the same map to its base class, so a request's keys end with the "type" of
 * BaseRequest. SyncDataView stands outside that chain and is mapped as the value of "sync_data".
 */
#include "online/messages/Requests.h"

#include "platform/JsonFields.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {

void BaseRequest::MapFields(JsonFields& map) {
    map("type", type);
}

void RequestLogin::MapFields(JsonFields& map) {
    // No field backs this key: it is mapped from a default-constructed value.
    Json unset;
    map("user_id", user_id)("user_name", user_name)("session_id", unset)("version_client", version_client);
    BaseRequest::MapFields(map);
}

// The five figures are copied here, so a request that is kept and sent later still carries the
// profile as it was now. They have no default values, so another constructor would have to set
// them too.
SeatRequest::SeatRequest(RequestType type) : BaseRequest(type) {
    const ProfileHelper& profile = ProfileHelper::Instance();
    level = profile.Level();
    wins = profile.Wins();
    loses = profile.Loses();
    battleRating = profile.BattleRating();
    numberDiamond = profile.CurrentDiamond();
}

void SeatRequest::MapFields(JsonFields& map) {
    map("level", level)("wins", wins)("loses", loses)("battleRating", battleRating);
    BaseRequest::MapFields(map("numberDiamond", numberDiamond));
}

void RequestJoinSpecificRoom::MapFields(JsonFields& map) {
    SeatRequest::MapFields(map("invited_code", invited_code)("is_owner_replay", is_owner_replay));
}

void RequestSyncReady::MapFields(JsonFields& map) {
    BaseRequest::MapFields(map("total_node", total_node));
}

void SyncDataView::MapFields(JsonFields& map) {
    map("game_status", game_status)("perfect", perfect)("good", good)("bad", bad)("score", score)("notes",
                                                                                                  notes);
}

void RequestSyncBehavior::MapFields(JsonFields& map) {
    BaseRequest::MapFields(map("sync_data", sync_data));
}

void RequestJoinRoomReplay::MapFields(JsonFields& map) {
    BaseRequest::MapFields(map("room_replay_id", room_replay_id));
}

void RequestInfoRoom::MapFields(JsonFields& map) {
    BaseRequest::MapFields(map("room_id", room_id));
}

void RequestChatRoom::MapFields(JsonFields& map) {
    BaseRequest::MapFields(map("content", content));
}

}  // namespace Tovrenix::Melodrift
