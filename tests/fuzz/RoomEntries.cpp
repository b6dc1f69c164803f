#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzStage.h"
#include "online/connection/ProtobufMapping.h"
#include "online/connection/RkNetworkManager.h"
#include "platform/JsonFields.h"
#include "platform/sockets/LegacySocketIoFraming.h"
#include "platform/sockets/SocketIoFraming.h"

namespace Tovrenix::Melodrift::Fuzz {
namespace {

using Pushes = std::vector<std::unique_ptr<M_S_Base>>;

template <class Push>
std::unique_ptr<M_S_Base> Make() {
    return std::make_unique<Push>();
}

/// In the order of a battle.
constexpr std::pair<MessagesFromServer, PushType> PushKinds[] = {
    {MessagesFromServer::Evt_HasError, Make<M_S_HasError>},
    {MessagesFromServer::Evt_Room_Join_Status, Make<M_S_Join_Room_Status>},
    {MessagesFromServer::Evt_Room_Chat, Make<M_S_Chat_Room>},
    {MessagesFromServer::Evt_Room_MoveTo_Gameplay, Make<M_S_Move_To_Game_Play>},
    {MessagesFromServer::Evt_Room_Sync_Status, Make<M_S_Sync_Room_Status>},
    {MessagesFromServer::Evt_Room_Ready_To_Play, Make<M_S_Ready_Play_Room>},
    {MessagesFromServer::Evt_SyncBehaviorToRoom, Make<M_S_SyncUserBehavior>},
    {MessagesFromServer::Evt_Room_Finish, Make<M_S_Finish>},
    {MessagesFromServer::Evt_Room_Error_To_Play, Make<M_S_Room_Error_To_Play>},
    {MessagesFromServer::Evt_Kick_out, Make<M_S_KickOff_Room>},
};

/// Seats the player as "me" in the lobby of room "r", and lets the screens hear the pushes.
void Battle(const Pushes& pushes) {
    if (pushes.empty()) return;
    Stage stage;
    stage.AddScreens();
    GameManager::Instance().LoadBuiltinStoreData();
    stage.StartManagers();
    RkNetworkManager::Instance().SID = "me";
    RkNetworkManager::Instance().RoomId = "r";
    // The configuration names no server, so the lobby's attempt to connect goes nowhere.
    GameManager::Instance().configsLoaded = true;
    // Short frames, so that the pushes come before that attempt fails.
    stage.frameTime = 0.001;
    stage.Step();
    SceneManager::Instance().OpenScene(Scenes::JoinRoom);
    Require(stage.WaitUntil([&] { return stage.IsShown("slot0"); }, 0.1), "the lobby opens");
    for (const auto& push : pushes) {
        push->Process();
        stage.Step(4);
    }
    stage.frameTime = Clock::MaxDeltaTime;
    stage.Wait(5.5);
}

template <class... Response>
void ReadResponses(const Json& json) {
    (ToJson(FromJson<Response>(json)).Dump(), ...);
}

}  // namespace

void SocketIoPacket(std::string_view bytes) {
    const auto packet = SocketIoFraming::Decode(bytes);
    if (!packet) return;
    Require(packet->attachments >= 0 && packet->attachments <= SocketIoFraming::MaxAttachments,
            "attachments are few");
    Require(Json::Parse(packet->data.Dump()).has_value(), "written JSON can be read");
}

void LegacySocketIoPacket(std::string_view bytes) {
    if (const auto handshake = LegacySocketIoFraming::DecodeHandshake(bytes)) {
        Require(handshake->sessionId.find_first_of("/?#. \r\n") == std::string::npos,
                "a session id stays within its path segment");
        Require(handshake->heartbeatTimeoutSeconds >= 0, "a time-out is not negative");
    }
    if (const auto packet = LegacySocketIoFraming::Decode(bytes))
        Require(Json::Parse(packet->firstArgument.Dump()).has_value(), "written JSON can be read");
}

/// One wrapper has a field for each push, so it can hold a whole battle.
void ProtobufRoom(std::string_view bytes) {
    const std::string wrapper(bytes);
    const ProtobufMapping mapping;
    using enum RequestType;
    for (const RequestType type :
         {Ping, Login, JoinRoom, LeaveRoom, SyncReadyToPlay, MoveToGameplay, SyncUserBehavior,
          JoinRoom_Replay, Room_Info, ChatInRoom, CreateRoom, JoinSpecificRoom})
        if (const auto response = mapping.convertResponseToExistentObject(type, wrapper))
            ToJson(*response).Dump();

    Pushes pushes;
    for (const auto& [code, make] : PushKinds) {
        auto push = mapping.DecodePush(code, wrapper);
        if (push && ToJson(*push) != ToJson(*make())) pushes.push_back(std::move(push));
    }
    Battle(pushes);
}

/// An object whose members are pushes, named by their numbers and sent in their order. Each is also read
/// as every response.
void JsonRoom(std::string_view bytes) {
    const Json script = Json::Parse(bytes).value_or(Json());
    Pushes pushes;
    for (const auto& [name, argument] : script.Members()) {
        ReadResponses<ResponsePing, ResponseLogin, ResponseJoinRoom, ResponseCreateRoom,
                      ResponseJoinSpecificRoom>(argument);
        for (const auto& [code, make] : PushKinds) {
            if (name != std::to_string(static_cast<int>(code))) continue;
            if (auto push = make(); JsonFields::Read(argument, *push)) pushes.push_back(std::move(push));
        }
    }
    Battle(pushes);
}

}  // namespace Tovrenix::Melodrift::Fuzz
