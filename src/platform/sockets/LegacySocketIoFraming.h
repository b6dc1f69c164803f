#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Json.h"

/// The handshake and packets of Socket.IO 0.9. Pure functions, safe on any input.
namespace Tovrenix::LegacySocketIoFraming {

inline constexpr std::string_view Heartbeat = "2::";

struct Handshake {
    /// Letters, digits, "-" and "_" only, since it goes into a path.
    std::string sessionId;
    /// 0 when the server sends no heartbeats.
    double heartbeatTimeoutSeconds = 0;
};

struct Packet {
    enum class Type {
        Disconnect,
        Connect,
        Heartbeat,
        Message,
        JsonMessage,
        Event,
        Acknowledgement,
        Error,
        Noop
    };

    Type type = Type::Noop;
    /// Empty for the connection as a whole.
    std::string endpoint;
    /// An event's name, or an error's reason.
    std::string name;
    /// The event that is acknowledged.
    int id = 0;
    Json firstArgument;
};

/// Nothing unless the server offers WebSocket.
std::optional<Handshake> DecodeHandshake(std::string_view body);
/// Nothing for a text that is no packet.
std::optional<Packet> Decode(std::string_view text);

std::string EncodeConnect(std::string_view endpoint);
std::string EncodeDisconnect(std::string_view endpoint);
/// An event that asks for an acknowledgement with data. `arguments` is written as it is, array or not.
std::string EncodeEvent(std::string_view endpoint, int id, std::string_view name, const Json& arguments);

}  // namespace Tovrenix::LegacySocketIoFraming
