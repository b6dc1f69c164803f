#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Json.h"

/// The text packets of Socket.IO 1.x on Engine.IO 3. Pure functions, safe on any input.
namespace Tovrenix::SocketIoFraming {

inline constexpr int MaxAttachments = 8;
/// Starts each binary message.
inline constexpr char AttachmentMark = 4;
inline constexpr std::string_view Ping = "2";

struct Packet {
    enum class Type { Open, Close, Ping, Pong, Connect, Disconnect, Event, Acknowledgement, Error };

    Type type = Type::Close;
    std::string space = "/";
    std::optional<int> id;
    /// How many binary messages follow and belong to it.
    int attachments = 0;
    /// An event's name and arguments, an acknowledgement's arguments, or the handshake of `Open`.
    Json data;
};

/// Nothing for a text that is no packet.
std::optional<Packet> Decode(std::string_view text);

std::string EncodeConnect(std::string_view space);
std::string EncodeDisconnect(std::string_view space);
/// An event that asks for an acknowledgement, and whose one argument follows as an attachment.
std::string EncodeBinaryEvent(std::string_view space, int id, std::string_view name);

}  // namespace Tovrenix::SocketIoFraming
