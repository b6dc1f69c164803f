/*
 * Sends every connect, request and state query to one of two stacks, chosen by a configuration
 * switch, and holds the session that the battle screens share. `Init` builds the JSON client with
 * its push classes only when protobuf is off. Both stacks report their end by the same bus
 * message, upon which the stake is judged from the room and the session is then cleared.
 */
#include "online/connection/RkNetworkManager.h"

#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "engine/base/Log.h"
#include "online/connection/ProtobufServerManager.h"
#include "online/connection/RkClient.h"

namespace Tovrenix::Melodrift {
namespace {

/// A resume this soon after the start is part of starting.
constexpr double EarlyResumeSeconds = 1;

// Gives each push class a plain function that can be stored as a `PushType`, so that every
// arriving message gets a new object.
template <class Push>
std::unique_ptr<M_S_Base> Make() {
    return std::make_unique<Push>();
}

// Serves the JSON stack only. A code missing from this list is logged as unprocessed there, unless
// a callback is registered for it.
void RegisterPushes(RkClient& client) {
    using enum MessagesFromServer;
    client.RegisterHandler(Evt_HasError, Make<M_S_HasError>);
    client.RegisterHandler(Evt_Room_Join_Status, Make<M_S_Join_Room_Status>);
    client.RegisterHandler(Evt_Room_Sync_Status, Make<M_S_Sync_Room_Status>);
    client.RegisterHandler(Evt_Room_Ready_To_Play, Make<M_S_Ready_Play_Room>);
    client.RegisterHandler(Evt_Room_Chat, Make<M_S_Chat_Room>);
    client.RegisterHandler(Evt_Room_MoveTo_Gameplay, Make<M_S_Move_To_Game_Play>);
    client.RegisterHandler(Evt_Room_Finish, Make<M_S_Finish>);
    client.RegisterHandler(Evt_Room_Error_To_Play, Make<M_S_Room_Error_To_Play>);
    client.RegisterHandler(Evt_Kick_out, Make<M_S_KickOff_Room>);
    client.RegisterHandler(Evt_SyncBehaviorToRoom, Make<M_S_SyncUserBehavior>);
}

}  // namespace

void RkNetworkManager::Init() {
    if (!IsEnableProtobug()) {
        aClient = &Add<RkClient>({});
        aClient->StartJobs();
        // Has to precede the registration, as it empties the handler map too.
        aClient->ClearAllMessHandler();
        RegisterPushes(*aClient);
    }
    MessageBus::Instance().Subscribe(MessageBusType::Evt_Online_Disconnect, *this,
                                     [this] { OnServerDisconnect(); });
}

bool RkNetworkManager::IsEnableProtobug() {
    return GameConfigs().ENABLE_PROTOBUG_MODE;
}

void RkNetworkManager::Connect(ConnectCallback callback) {
    // Until the configuration is loaded the address keeps its present value.
    if (GameManager::Instance().configsLoaded) defaultURL = GameConfigs().ONLINE_URL_SERVER;
    if (IsEnableProtobug()) {
        Log::Info("Start connect to PROTBUF: {}", defaultURL);
        ProtobufServerManager::Instance().Connect(defaultURL, std::move(callback));
    } else if (aClient) {
        Log::Info("Start connect to NORMAL: {}", defaultURL);
        aClient->Connect(defaultURL);
        // The id comes from the server's event. The protobuf stack calls back with a default
        // `MC_S_Connected` instead.
        const auto onConnected = [callback](const Json& argument) { callback({argument["id"].AsString()}); };
        // Registering after `Connect` misses nothing, because events are handled only in a later
        // fixed update. It also replaces the callback of an attempt that never got through.
        aClient->RegisterHandlerWithCallback(MessagesFromServer::Connected, onConnected, true);
    }
    IsFinishRoom = false;
}

bool RkNetworkManager::IsConnecting() const {
    if (IsEnableProtobug()) return ProtobufServerManager::Instance().IsConnetcing();
    return aClient && aClient->HasClient();
}

bool RkNetworkManager::IsConnected() const {
    if (IsEnableProtobug()) return ProtobufServerManager::Instance().checkStillConnect();
    return aClient && aClient->IsConnected();
}

void RkNetworkManager::SendRequestToServer(const BaseRequest& req, ResponseType respType,
                                           ResponseCallback respCallback) {
    // `respType` matters to the JSON stack alone. Before `Init` that stack has no client, and the
    // request is dropped.
    if (IsEnableProtobug())
        ProtobufServerManager::Instance().SendRequestToServerProtobuf(req, std::move(respCallback));
    else if (RkClient* client = Instance().aClient)
        client->SendRequest(req, respType, std::move(respCallback));
}

bool RkNetworkManager::CheckNewSync(int status, int score, int perfect, int good, int bad,
                                    const std::map<std::string, int>& notes) const {
    const SyncMeData& last = syncMeData;
    if (last.status == PLAYER_VIEW_STATUS::DIE) return false;
    // The notes are compared by address, and only if the last sample recorded a map. With equal
    // numbers and no recorded map there is no news, while a score going from 100 to 120 is enough
    // by itself.
    return status != last.status || score != last.score || perfect != last.perfect || good != last.good ||
           bad != last.bad || (last.notes && last.notes != &notes);
}

// The pointer leads into `Room`, so it must not be kept across an assignment to `Room`.
ServerPlayerView* RkNetworkManager::OwnRecord() {
    for (ServerPlayerView& player : Room.list_player_view)
        if (IsMe(player)) return &player;
    return nullptr;
}

void RkNetworkManager::AdoptRoom(const RoomServerData& room) {
    if (room.Exists()) Room = room;
}

void RkNetworkManager::OnServerDisconnect() {
    // The match sorts the list by rank, so its first player leads and still had the stake to win.
    const ServerPlayerView* own = OwnRecord();
    // Worked out before the room is cleared, since `own` points into it. A leader qualifies even
    // when out, a third player only while still in, and without an own record the answer is no.
    // The null test also keeps `front()` away from an empty list.
    IsCanBackupRuby = own && (own == &Room.list_player_view.front() || !own->IsOut());
    Room = {};
    RoomId = PlayerId = PlayerName = SID = "";
}

void RkNetworkManager::OnPause(bool paused) {
    IsPause = paused;
    if (paused) {
        isResume = false;
    } else if (App().clock.RealTime() < EarlyResumeSeconds) {
        // A resume at 0.4 s, for example, leaves `isResume` as it was.
        Log::Warning("Ignore resume at start-up, paused: False");
    } else {
        Log::Warning("Resume from Pause");
        isResume = true;
    }
}

}  // namespace Tovrenix::Melodrift
