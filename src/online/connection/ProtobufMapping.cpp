/*
 * Translates between the game's request, response and push objects and the protobuf wrappers that
 * travel as bytes. On the way out, `Wrap` picks the submessage by the request's class and the
 * wrapper is serialised. On the way in, the bytes are parsed into a wrapper, and the code given by
 * the caller, not one read from the wrapper, tells `Unwrap` which submessage to read. Bytes that
 * do not parse and codes without a case both end in null, so callers must check for it. The
 * mapping itself keeps no state between calls.
 */
#include "online/connection/ProtobufMapping.h"

#include "engine/base/Log.h"
#include "protocol/BattleProtocol.h"

namespace Tovrenix::Melodrift {
namespace {

namespace MD = server::protobuf::MD;
using namespace MD::Dataclass;

// Requests

template <class Message>
Message& FillSeat(Message& message, const SeatRequest& request) {
    // Serves three message types that share these setters. It returns the message so that `Wrap`
    // can go on to set the invitation code on the same one.
    message.set_wins(request.wins);
    message.set_loses(request.loses);
    message.set_battlerating(request.battleRating);
    message.set_numberdiamond(request.numberDiamond);
    message.set_level(request.level);
    return message;
}

void FillSample(DataSyncContent& message, const SyncDataView& sample) {
    message.set_game_status(sample.game_status);
    message.set_perfect(sample.perfect);
    message.set_good(sample.good);
    message.set_bad(sample.bad);
    message.set_score(sample.score);
    // `Wrap` passes a newly made message, so the map is empty and the insert copies all the notes.
    // On a filled map, insert would leave the values of existing keys as they were.
    message.mutable_notes()->insert(sample.notes.begin(), sample.notes.end());
}

// Fills the one submessage that fits the request and then stamps the type on the wrapper. The
// `mutable_` calls create the submessage on first use and return the same one after that, which is
// why login can call its own twice.
GeneralRequest Wrap(const BaseRequest& request) {
    GeneralRequest wrapper;
    using enum RequestType;
    // The class of the object chooses the body, while `request.type` is only copied at the end, so
    // the two have to agree. A new request class that derives from one tested here must be tested
    // before it, or the earlier branch would take it.
    if (const auto* login = dynamic_cast<const RequestLogin*>(&request)) {
        wrapper.mutable_rq_login()->set_user_id(login->user_id);
        wrapper.mutable_rq_login()->set_user_name(login->user_name);
    } else if (const auto* join = dynamic_cast<const RequestJoinRoom*>(&request)) {
        FillSeat(*wrapper.mutable_rq_player_join_room(), *join);
    } else if (const auto* create = dynamic_cast<const RequestCreateRoom*>(&request)) {
        FillSeat(*wrapper.mutable_rq_create_room_invite(), *create);
    } else if (const auto* byCode = dynamic_cast<const RequestJoinSpecificRoom*>(&request)) {
        FillSeat(*wrapper.mutable_rq_join_room_invite(), *byCode).set_invited_code(byCode->invited_code);
    } else if (const auto* ready = dynamic_cast<const RequestSyncReady*>(&request)) {
        wrapper.mutable_rq_pla_rd_sync_to_play()->set_total_node(ready->total_node);
    } else if (const auto* sync = dynamic_cast<const RequestSyncBehavior*>(&request)) {
        FillSample(*wrapper.mutable_rq_broadcast_behavior()->mutable_sync_data(), sync->sync_data);
    } else if (const auto* replay = dynamic_cast<const RequestJoinRoomReplay*>(&request)) {
        wrapper.mutable_rq_join_replay()->set_room_replay_id(replay->room_replay_id);
    } else if (const auto* info = dynamic_cast<const RequestInfoRoom*>(&request)) {
        wrapper.mutable_rq_get_room_info()->set_room_id(info->room_id);
    } else if (const auto* chat = dynamic_cast<const RequestChatRoom*>(&request)) {
        wrapper.mutable_rq_chat_in_room()->set_content(chat->content);
    } else if (request.type != Ping && request.type != LeaveRoom && request.type != MoveToGameplay) {
        // Ping, LeaveRoom and MoveToGameplay have no body and go on to get their type. Any other
        // request that no branch knows goes out with neither body nor type, so a new kind needs a
        // branch or a place in this condition.
        return wrapper;
    }
    wrapper.set_type(static_cast<int>(request.type));
    return wrapper;
}

// Records

std::vector<ServerPlayerView> ToPlayers(const google::protobuf::RepeatedPtrField<DataPlayerInfor>& messages) {
    std::vector<ServerPlayerView> players;
    // Designated initialisers must follow the order in which `ServerPlayerView` declares its
    // members, so a field added there has to be slotted in at the same place here. The players
    // keep the message's order, which `SeatPlayers` goes by as well.
    for (const DataPlayerInfor& message : messages)
        players.push_back({.sid = message.sid(),
                           .user_id = message.user_id(),
                           .user_name = message.user_name(),
                           .perfect = message.perfect(),
                           .good = message.good(),
                           .bad = message.bad(),
                           .score = message.score(),
                           .game_status = message.game_status(),
                           .need_sync = message.need_sync(),
                           .last_update = message.last_update(),
                           .room_id = message.room_id(),
                           .numberDiamond = message.numberdiamond(),
                           .wins = message.wins(),
                           .loses = message.loses(),
                           .battleRating = message.battlerating(),
                           .auto_bot = message.auto_bot()});
    return players;
}

// Reads of unset protobuf fields give defaults, so a reply without a room becomes a room with
// default values and no players, not an error or a null.
RoomServerData ToRoom(const DataRoomInfor& message) {
    return {.room_id = message.room_id(),
            .status = message.status(),
            .owner_room_id = message.owner_room_id(),
            .last_update = message.last_update(),
            .time_auto_start = message.time_auto_start(),
            .song_id = message.song_id(),
            .list_player_view = ToPlayers(message.list_player_view()),
            .room_type = message.room_type()};
}

// Responses

template <class Response>
std::unique_ptr<Response> WithRemark(const GeneralResponse& wrapper) {
    // Returns the concrete type, not the base, so that `WithRoom` and the login case can still
    // fill in the fields of their own; the pointer turns into one to the base on return.
    auto response = std::make_unique<Response>();
    response->extra = wrapper.extra();
    return response;
}

template <class Response>
std::unique_ptr<BaseResponse> WithRoom(const GeneralResponse& wrapper, const DataRoomInfor& room) {
    // For the responses that carry a room along with the wrapper's remark and server time. The
    // room is passed in because it sits in a different submessage for each type.
    auto response = WithRemark<Response>(wrapper);
    response->time_server = wrapper.time_server();
    response->room = ToRoom(room);
    return response;
}

std::unique_ptr<BaseResponse> Unwrap(RequestType type, const GeneralResponse& wrapper) {
    // `result_code` is not set in any of these cases; `convertResponseToExistentObject` adds it
    // for all of them afterwards.
    switch (type) {
        using enum RequestType;
        case JoinRoom: return WithRoom<ResponseJoinRoom>(wrapper, wrapper.rs_player_join_room().room());
        case JoinRoom_Replay:
            return WithRoom<ResponseJoinRoomReplay>(wrapper, wrapper.rs_join_replay().room());
        case Room_Info: return WithRoom<ResponseInfoRoom>(wrapper, wrapper.rs_get_room_info().room());
        case LeaveRoom: return WithRemark<ResponseLeaveRoom>(wrapper);
        case SyncReadyToPlay: return WithRemark<ResponseSyncReady>(wrapper);
        case MoveToGameplay: return WithRemark<ResponseMoveToGamePlay>(wrapper);
        case SyncUserBehavior: return WithRemark<ResponseSyncBehavior>(wrapper);
        case ChatInRoom: return WithRemark<ResponseChatRoom>(wrapper);
        // The answer to a ping has no submessage: the time comes from the wrapper itself, and the
        // remark is not copied.
        case Ping: {
            auto response = std::make_unique<ResponsePing>();
            response->server_time = wrapper.time_server();
            return response;
        }
        case Login: {
            auto response = WithRemark<ResponseLogin>(wrapper);
            response->sid = wrapper.rs_login().sid();
            response->user_id = wrapper.rs_login().user_id();
            response->user_name = wrapper.rs_login().user_name();
            return response;
        }
        // Built without `WithRoom`, as is JoinSpecificRoom below, so the wrapper's `extra` and
        // `time_server` are not carried over. The invitation code comes from the same submessage
        // as the room.
        case CreateRoom: {
            auto response = std::make_unique<ResponseCreateRoom>();
            response->room = ToRoom(wrapper.rs_create_room_invite().room());
            response->invited_code = wrapper.rs_create_room_invite().invited_code();
            return response;
        }
        case JoinSpecificRoom: {
            auto response = std::make_unique<ResponseJoinSpecificRoom>();
            response->room = ToRoom(wrapper.rs_join_room_invite().room());
            return response;
        }
        // Null tells the caller that this type has no response object here.
        default: return nullptr;
    }
}

// Pushes

template <class Push, class Message>
std::unique_ptr<Push> ToPush(const Message& message) {
    // Copies the fields that the push types have in common. Each `requires` is settled at compile
    // time by whether the push type has a member of that name, so one function serves them all.
    // Giving a push type a member called `extra`, for instance, makes its message need an
    // `extra()` too, or the code no longer compiles.
    auto push = std::make_unique<Push>();
    // The room's id is the one field taken for granted, with the ready push as the exception. Any
    // other new push type without a `room_id` needs to be excluded here as well.
    if constexpr (!std::is_same_v<Push, M_S_Ready_Play_Room>) push->room_id = message.room_id();
    if constexpr (requires { push->extra; }) push->extra = message.extra();
    if constexpr (requires { push->room; }) push->room = ToRoom(message.room());
    if constexpr (requires { push->result_code; }) push->result_code = message.result_code();
    if constexpr (requires { push->time_server; }) push->time_server = message.time_server();
    return push;
}

// The overload for pushes, told apart from the one for responses by the enum. Most pushes are
// complete after `ToPush`; behaviour and chat add fields of their own.
std::unique_ptr<M_S_Base> Unwrap(MessagesFromServer code, const GeneralEmitFromServer& wrapper) {
    switch (code) {
        using enum MessagesFromServer;
        case Evt_Room_Join_Status: return ToPush<M_S_Join_Room_Status>(wrapper.an_room_join_status());
        case Evt_Room_MoveTo_Gameplay: return ToPush<M_S_Move_To_Game_Play>(wrapper.an_room_move_to_gplay());
        case Evt_Room_Sync_Status: return ToPush<M_S_Sync_Room_Status>(wrapper.an_room_sync_status());
        case Evt_Room_Error_To_Play: return ToPush<M_S_Room_Error_To_Play>(wrapper.an_room_error_to_play());
        case Evt_Room_Ready_To_Play: return ToPush<M_S_Ready_Play_Room>(wrapper.an_room_ready_to_play());
        case Evt_Room_Finish: return ToPush<M_S_Finish>(wrapper.an_room_finish());
        case Evt_Kick_out: return ToPush<M_S_KickOff_Room>(wrapper.an_kickout());
        case Evt_SyncBehaviorToRoom: {
            auto push = ToPush<M_S_SyncUserBehavior>(wrapper.an_sync_behavior_room());
            // The member is called `server_time` here, so the check for `time_server` in `ToPush`
            // does not cover it and it is copied by hand.
            push->server_time = wrapper.an_sync_behavior_room().time_server();
            push->new_sync_data = ToPlayers(wrapper.an_sync_behavior_room().new_sync_data());
            return push;
        }
        case Evt_Room_Chat: {
            auto push = ToPush<M_S_Chat_Room>(wrapper.an_sync_room_chat());
            push->user_chat_sid = wrapper.an_sync_room_chat().user_chat_sid();
            push->content = wrapper.an_sync_room_chat().content();
            return push;
        }
        default: return nullptr;
    }
}

// Detail logging

struct Headline {
    // A plain int, so that the same struct serves both request types and push codes.
    int code;
    std::string_view text;
};

// The numbers have to match the values of the enum, because `LogDetail` compares them as ints. A
// type without an entry is sent as usual but gets no line in the detailed log.
constexpr Headline RequestHeadlines[] = {{10, "Send REQUEST Login: "},
                                         {11, "Send REQUEST JoinRoom: "},
                                         {12, "Send REQUEST LeaveRoom: "},
                                         {18, "Send REQUEST INFO ROOM: "},
                                         {1001, "Send REQUEST ChatInRoom: "},
                                         {2001, "Send REQUEST CreateRoom: "},
                                         {2002, "Send REQUEST Join Room Invite: "}};
// The codes 11, 2001 and 2002 share one text, so these lines do not tell by their headline which
// way a room was joined.
constexpr Headline ResponseHeadlines[] = {{10, "Login RESPONSE from server: "},
                                          {11, "RESPONSE Join room: "},
                                          {2001, "RESPONSE Join room: "},
                                          {2002, "RESPONSE Join room: "},
                                          {13, "TYPE READY TO PLAY: 13 ____data RESPONSE from server: "},
                                          {1001, "TYPE CHAT IN ROOM: 1001 ____data RESPONSE from server: "}};
constexpr Headline PushHeadlines[] = {{201, "***receive message OnJoin_Room_Status from server: "},
                                      {202, "***receive message OnMove_To_Game_Play from server: "},
                                      {203, "***receive message OnSync_Room_Status from server: "},
                                      {204, "***receive message OnRoom_Error_To_Play from server: "},
                                      {205, "***data: "},
                                      {206, "***receive message OnFinish from server\ndata: "},
                                      {208, "***receive message OnChat_Room from server: "},
                                      {209, "***receive message OnKickOff_Room from server: "}};

// Takes either enum and any of the three tables. The message is turned into text only when a
// headline matches, so codes without one cost no more than the search.
void LogDetail(LogType level, const auto& headlines, auto code, const google::protobuf::Message& wrapper) {
    for (const Headline& headline : headlines)
        if (headline.code == static_cast<int>(code))
            Log::Write(level, std::string(headline.text) + MD::ToString(wrapper));
}

}  // namespace

std::string ProtobufMapping::EncodeRequest(const BaseRequest& request) const {
    const GeneralRequest wrapper = Wrap(request);
    // Logged from the wrapper before it is serialised, so the line shows what was filled in even
    // if `Wrap` found no branch for the request.
    if (ENABLE_DEBUG_DETAIL_PROTOBUF) LogDetail(LogType::Info, RequestHeadlines, request.type, wrapper);
    return wrapper.SerializeAsString();
}

std::unique_ptr<BaseResponse> ProtobufMapping::convertResponseToExistentObject(
    RequestType type, const std::string& bytes) const {
    const std::optional<GeneralResponse> wrapper = MD::Parse<GeneralResponse>(bytes);
    // Stops before the logging and `Unwrap`, both of which need a parsed wrapper.
    if (!wrapper) return nullptr;
    if (ENABLE_DEBUG_DETAIL_PROTOBUF) LogDetail(LogType::Info, ResponseHeadlines, type, *wrapper);
    std::unique_ptr<BaseResponse> response = Unwrap(type, *wrapper);
    // The result code sits on the wrapper for all types, so it is copied in this one place. The
    // check is needed because `Unwrap` gives null for a type it has no case for.
    if (response) response->result_code = wrapper->result_code();
    return response;
}

std::unique_ptr<M_S_Base> ProtobufMapping::DecodePush(MessagesFromServer code,
                                                      const std::string& bytes) const {
    // Written before the parsing, so the arrival of a join status shows up in the log even when
    // its bytes turn out to be unreadable.
    if (ENABLE_DEBUG_DETAIL_PROTOBUF && code == MessagesFromServer::Evt_Room_Join_Status)
        Log::Error("***RECEIVE message OnJoin_Room_Status");
    const std::optional<GeneralEmitFromServer> wrapper = MD::Parse<GeneralEmitFromServer>(bytes);
    if (!wrapper) return nullptr;
    // Pushes are logged at the Error level and requests and responses at Info, so a filter for
    // errors still shows the pushes while the detailed log is on.
    if (ENABLE_DEBUG_DETAIL_PROTOBUF) LogDetail(LogType::Error, PushHeadlines, code, *wrapper);
    // No result code is added here as it is for responses: a push that has one gets it from its
    // own message in `ToPush`.
    return Unwrap(code, *wrapper);
}

}  // namespace Tovrenix::Melodrift
