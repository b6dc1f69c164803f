/*
 * Runs a Socket.IO 0.9 connection on a network thread and hands its events to the owner through a
 * shared `SocketChannel`. `Converse` makes the HTTP handshake, opens the WebSocket under the
 * session id it received, then decodes packets until the socket closes. The event it returns is
 * the connection's last one. `Emit` and `TakeEvents` touch only the channel and the owner's
 * `nextId`.
 */
#include "platform/sockets/LegacySocketIoClient.h"

#include "platform/sockets/LegacySocketIoFraming.h"
#include "platform/sockets/SocketChannel.h"

namespace Tovrenix {
namespace {

using namespace LegacySocketIoFraming;
using Kind = SocketEvent::Kind;

// Used as the receive timeout when the handshake names none, since silence is then no sign of a
// lost server.
constexpr int SecondsWithoutHeartbeats = 24 * 3600;

void Handle(SocketChannel& channel, Packet packet, std::string text) {
    switch (packet.type) {
        // The reply is sent from the network thread, so it does not depend on how often the owner
        // calls in.
        case Packet::Type::Heartbeat: return channel.socket.Send({std::string(Heartbeat)});
        case Packet::Type::Disconnect: return channel.Post({.kind = Kind::Event, .name = "disconnect"});
        case Packet::Type::Event:
        case Packet::Type::Acknowledgement:
            return channel.Post(
                {.kind = packet.type == Packet::Type::Event ? Kind::Event : Kind::Acknowledgement,
                 .name = std::move(packet.name),
                 .id = packet.id,
                 .firstArgument = std::move(packet.firstArgument),
                 .text = std::move(text)});
        // Connect, message and no-op packets are ignored. Errors do not get here, as `Converse`
        // ends on them.
        default: return;
    }
}

/// The network thread's side of a connection.
SocketEvent Converse(SocketChannel& channel, const ServerAddress& server, const std::string& endpoint) {
    WebSocket& socket = channel.socket;
    // Both "/game" and "/game/" give "/game/socket.io/1/".
    const std::string base = server.path + (server.path.ends_with('/') ? "" : "/") + "socket.io/1/";
    const std::optional<std::string> answer = socket.Get(server.WithPath(base));
    if (!answer) return SocketEvent::Failure(socket.Error());
    const std::optional<Handshake> handshake = DecodeHandshake(*answer);
    if (!handshake) return SocketEvent::Failure("the handshake cannot be read");
    if (!socket.Open(server.WithPath(base + "websocket/" + handshake->sessionId)))
        return SocketEvent::Failure(socket.Error());
    socket.Send({EncodeConnect(endpoint)});
    channel.Post({.kind = Kind::Connected});

    const double patience = handshake->heartbeatTimeoutSeconds > 0 ? handshake->heartbeatTimeoutSeconds
                                                                   : SecondsWithoutHeartbeats;
    while (socket.IsOpen()) {
        std::optional<WebSocketMessage> message = socket.Receive(patience);
        // Nothing received on a socket that is still open means that the wait ran out. On a closed
        // socket the loop ends by itself.
        if (!message && socket.IsOpen()) return SocketEvent::Failure("the server does not answer");
        std::optional<Packet> packet = message ? Decode(message->data) : std::nullopt;
        // An empty endpoint concerns the whole connection, so it is accepted; packets for other
        // endpoints and unreadable ones are dropped.
        if (!packet || (!packet->endpoint.empty() && packet->endpoint != endpoint)) continue;
        if (packet->type == Packet::Type::Error) return SocketEvent::Failure(packet->name);
        Handle(channel, std::move(*packet), std::move(message->data));
    }
    return SocketEvent::End(socket.Error());
}

}  // namespace

LegacySocketIoClient::LegacySocketIoClient(SocketThreads& threads, const ServerAddress& server,
                                           std::string endpoint, std::string authoritiesFile)
    : channel(std::make_shared<SocketChannel>(std::move(authoritiesFile))), endpoint(endpoint) {
    // The thread gets copies of the address and endpoint and shares the channel, so it never
    // refers to this object, which may be destroyed first.
    threads.Start(channel,
                  [server, endpoint](SocketChannel& shared) { return Converse(shared, server, endpoint); });
}

LegacySocketIoClient::~LegacySocketIoClient() {
    // The goodbye has to be sent before the socket is closed. The thread is not joined here; its
    // worker holds the channel until it has finished.
    channel->socket.Send({EncodeDisconnect(endpoint)});
    channel->socket.Close();
}

int LegacySocketIoClient::Emit(std::string_view name, const Json& arguments) {
    channel->socket.Send({EncodeEvent(endpoint, nextId, name, arguments)});
    return nextId++;
}

std::vector<SocketEvent> LegacySocketIoClient::TakeEvents() {
    return channel->TakeEvents();
}

}  // namespace Tovrenix
