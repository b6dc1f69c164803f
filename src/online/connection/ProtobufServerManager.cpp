/*
 * Speaks protobuf over a single Socket.IO connection: bytes go out as "request" events, and what
 * comes back is sorted by event kind into login, push, answer or end. `pending` links an answer to
 * its callback through the id that `Emit` returned. An end, be it a close, a failure or the
 * time-out, runs through `DisconnectToServer`, which announces it and then lets `CloseSocket`
 * reset the shared state.
 */
#include "online/connection/ProtobufServerManager.h"

#include "core/Helpers.h"
#include "core/bus/MessageBus.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/sockets/SocketChannel.h"

namespace Tovrenix::Melodrift {

void ProtobufServerManager::Connect(const std::string& uri, ConnectCallback callback) {
    CloseSocket();
    onConnected = std::move(callback);
    // Must be set before the address is checked: `DisconnectToServer` returns early without it,
    // and a failed attempt would then end unannounced.
    isStillConnect = true;
    Log::Error("[ProtobufServerManager] Start try to connect to server, above socket.On");

    // The slash is added only where it is missing, so "host" and "host/" both become
    // "host/socket.io/".
    const std::optional<ServerAddress> address =
        ServerAddress::Parse(uri + (uri.ends_with('/') ? "" : "/") + "socket.io/");
    if (!address) return Fail();
    socket.emplace(App().services.Get<SocketThreads>(), *address, "/gameserver");
    // Owned by `connection`, which `CloseSocket` renews, so the timer of an earlier attempt cannot
    // fail a later one.
    App().routines.After(connection, RealSeconds(ConnectTimeOutSeconds), [this] {
        if (!isLoginSuccessful) Fail();
    });
}

void ProtobufServerManager::DisconnectToServer() {
    Log::Error("[DisconnectToServer] set isLoginSuccessful = false");
    if (!isStillConnect) return;
    Log::Error("Call disconnect to server");
    MessageBus::Annouce({MessageBusType::Evt_Online_Disconnect});
    CloseSocket();
    Log::Error("Set socket is null [DisconnectToServer]");
}

void ProtobufServerManager::CloseSocket() {
    isStillConnect = isLoginSuccessful = false;
    connection.Renew();
    socket.reset();
    pending.clear();
}

void ProtobufServerManager::Fail() {
    Log::Error("Connection error");
    DisconnectToServer();
}

void ProtobufServerManager::SendRequestToServerProtobuf(const BaseRequest& req,
                                                        ResponseCallback respCallback) {
    if (socket)
        pending[socket->Emit("request", mapping.EncodeRequest(req))] = {req.type, std::move(respCallback)};
}

void ProtobufServerManager::OnUpdate() {
    if (!socket) return;
    // A handler may end or replace the connection halfway through the batch. The remaining events
    // belong to the old socket and are then skipped.
    const Lifetime sameConnection = connection.GetLifetime();
    for (const SocketEvent& event : socket->TakeEvents())
        if (sameConnection.IsAlive()) HandleEvent(event);
}

void ProtobufServerManager::HandleEvent(const SocketEvent& event) {
    switch (event.kind) {
        case SocketEvent::Kind::Connected:
            Log::Error("Connect Ok");
            Log::Error("[DisconnectToServer] set isLoginSuccessful = TRUE -----");
            // Set before the callback runs, because the callback may already ask
            // `checkStillConnect`. It also makes the time-out pass without effect.
            isLoginSuccessful = true;
            // A copy, since the callback may connect anew.
            return Helpers::CallbackWithValue(ConnectCallback(onConnected), MC_S_Connected{});
        case SocketEvent::Kind::Event: return HandlePush(event);
        case SocketEvent::Kind::Acknowledgement: return HandleAnswer(event);
        case SocketEvent::Kind::Closed: Log::Error("Event DISCONNECT"); return DisconnectToServer();
        case SocketEvent::Kind::Failed: Log::Info("Room server: {}", event.text); return Fail();
    }
}

void ProtobufServerManager::HandlePush(const SocketEvent& event) {
    const auto code = static_cast<MessagesFromServer>(Strings::ParseInt(event.name).value_or(0));
    // Handled ahead of the attachment check, since this push is processed without reading a
    // payload.
    if (code == MessagesFromServer::Evt_HasError) return M_S_HasError().Process();
    if (code == MessagesFromServer::Evt_Room_Ready_To_Play)
        Log::Error("***receive message OnReady_Play_Room from server");
    if (event.attachments.empty()) return;
    if (const auto push = mapping.DecodePush(code, event.attachments.front())) push->Process();
}

void ProtobufServerManager::HandleAnswer(const SocketEvent& event) {
    // Taken out of the map before the callback runs, so the callback may send or disconnect, both
    // of which change `pending`. An answer without an attachment still uses up its request.
    const auto request = pending.extract(event.id);
    if (!request || event.attachments.empty()) return;
    const auto& [type, callback] = request.mapped();
    if (const auto response = mapping.convertResponseToExistentObject(type, event.attachments.front()))
        Helpers::CallbackWithValue(callback, *response);
}

}  // namespace Tovrenix::Melodrift
