/*
 * Holds one Socket.IO conversation on a network thread and hands its events to the owner through a
 * shared channel. The constructor starts the thread; there `Run` opens the WebSocket and loops
 * until the socket or a packet ends it, while a single deadline drives the heartbeat. Text
 * messages are decoded, and an event that announces attachments is held back until they have come.
 * The owner's calls only queue messages, take events or close the socket.
 */
#include "platform/sockets/SocketIoClient.h"

#include <algorithm>

#include "platform/sockets/SocketChannel.h"
#include "platform/sockets/SocketIoFraming.h"

namespace Tovrenix {
namespace {

using namespace SocketIoFraming;
using Kind = SocketEvent::Kind;

/// The network thread's side of a connection.
class Conversation {
public:
    Conversation(SocketChannel& channel, std::string space) : channel(channel), space(std::move(space)) {}

    SocketEvent Run(const ServerAddress& address) {
        WebSocket& socket = channel.socket;
        if (!socket.Open(address.WithPath(address.path + "?EIO=3&transport=websocket")))
            return SocketEvent::Failure(socket.Error());
        deadline = NetworkTime() + WebSocket::ConnectSeconds;
        while (socket.IsOpen() && !end) {
            // An overdue deadline gives a negative wait, which `Receive` turns into a very short
            // one. The message is handled before the deadline is checked, so an answer that comes
            // just in time still moves it.
            if (std::optional<WebSocketMessage> message = socket.Receive(deadline - NetworkTime()))
                message->binary ? OnAttachment(*message) : OnText(message->data);
            if (NetworkTime() >= deadline) OnDeadline();
        }
        // An end that a packet set wins over the socket's error; with neither, the answer is
        // `Closed`.
        return end.value_or(SocketEvent::End(socket.Error()));
    }

private:
    // One deadline serves both phases. With an interval of 25 and a time-out of 60, a pong at
    // second 100 makes the ping due at 125 and the failure at 185.
    void OnDeadline() {
        if (awaitsAnswer) {
            end = SocketEvent::Failure("the server does not answer");
            return;
        }
        channel.socket.Send({std::string(Ping)});
        awaitsAnswer = true;
        deadline = NetworkTime() + pingTimeout;
    }

    void OnAnswer() {
        awaitsAnswer = false;
        deadline = NetworkTime() + pingInterval;
    }

    void OnOpen(const Json& handshake) {
        // The handshake gives milliseconds: 25000 becomes 25. The lower bound keeps a zero from
        // making a ping due on each round of the loop.
        const auto seconds = [&](const char* key, double usual) {
            return std::clamp(handshake[key].AsDouble(usual * 1000) / 1000, 0.05, 600.0);
        };
        pingInterval = seconds("pingInterval", 25);
        pingTimeout = seconds("pingTimeout", 60);
        OnAnswer();
        channel.socket.Send({EncodeConnect(space)});
    }

    void OnText(const std::string& text) {
        const std::optional<Packet> packet = Decode(text);
        if (!packet) return;
        // Types before `Connect` in the enumeration, such as a pong, may come between an event and
        // its attachments without dropping it, so the order of `Packet::Type` matters.
        if (packet->type >= Packet::Type::Connect) incomplete.reset();
        const bool isOurs = packet->space == space;
        switch (packet->type) {
            case Packet::Type::Open: return OnOpen(packet->data);
            case Packet::Type::Close: end = SocketEvent{}; return;
            case Packet::Type::Ping: return channel.socket.Send({"3"});
            case Packet::Type::Pong: return OnAnswer();
            case Packet::Type::Error: end = SocketEvent::Failure(packet->data.AsString("refused")); return;
            case Packet::Type::Connect:
                if (isOurs) channel.Post({.kind = Kind::Connected});
                return;
            case Packet::Type::Disconnect:
                if (isOurs) end = SocketEvent{};
                return;
            case Packet::Type::Event:
            case Packet::Type::Acknowledgement:
                if (isOurs) Begin(*packet, text);
                return;
        }
    }

    // `Decode` lets an event through only with a string first, and an acknowledgement only with an
    // id, so neither is checked here.
    void Begin(const Packet& packet, const std::string& text) {
        if (packet.type == Packet::Type::Event)
            incomplete = {
                .kind = Kind::Event, .name = packet.data[0].AsString(), .firstArgument = packet.data[1]};
        else
            incomplete = {.kind = Kind::Acknowledgement, .id = *packet.id, .firstArgument = packet.data[0]};
        incomplete->text = text;
        missingAttachments = packet.attachments;
        PostWhenComplete();
    }

    void OnAttachment(const WebSocketMessage& message) {
        // An oversized message arrives empty, so it lacks the mark too and drops the event that
        // waits for it.
        if (!message.data.starts_with(AttachmentMark)) incomplete.reset();
        if (!incomplete) return;
        incomplete->attachments.push_back(message.data.substr(1));
        --missingAttachments;
        PostWhenComplete();
    }

    void PostWhenComplete() {
        if (missingAttachments > 0) return;
        channel.Post(std::move(*incomplete));
        incomplete.reset();
    }

    SocketChannel& channel;
    const std::string space;
    std::optional<SocketEvent> end;
    std::optional<SocketEvent> incomplete;
    int missingAttachments = 0;
    /// Seconds
    double pingInterval = 0;
    double pingTimeout = 0;
    /// When the next ping is due or, while the handshake or a pong is awaited, when patience ends.
    double deadline = 0;
    bool awaitsAnswer = true;
};

}  // namespace

// The parameter is copied into the member, not moved, because the thread's function captures it
// afterwards. That function holds its own copies and never touches the client, which may be gone
// first.
SocketIoClient::SocketIoClient(SocketThreads& threads, const ServerAddress& address, std::string space,
                               std::string authoritiesFile)
    : channel(std::make_shared<SocketChannel>(std::move(authoritiesFile))), space(space) {
    threads.Start(channel, [address, space](SocketChannel& shared) {
        return Conversation(shared, space).Run(address);
    });
}

SocketIoClient::~SocketIoClient() {
    // Closing leaves the queue alone, so the disconnect can still go out in `WebSocket::Finish`.
    channel->socket.Send({EncodeDisconnect(space)});
    channel->socket.Close();
}

int SocketIoClient::Emit(std::string_view name, std::string_view bytes) {
    channel->socket.Send({EncodeBinaryEvent(space, nextId, name)});
    channel->socket.Send({.data = AttachmentMark + std::string(bytes), .binary = true});
    return nextId++;
}

std::vector<SocketEvent> SocketIoClient::TakeEvents() {
    return channel->TakeEvents();
}

}  // namespace Tovrenix
