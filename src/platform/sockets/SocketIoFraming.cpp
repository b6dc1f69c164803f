/*
 * Translates between packet texts and `Packet`. `Decode` takes the leading digit as the
 * transport's type and passes the rest of a '4' to `DecodeMessage`, which peels the fields off the
 * front in their fixed order. The encoders write the same layout with the digits spelled out.
 */
#include "platform/sockets/SocketIoFraming.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace Tovrenix::SocketIoFraming {
namespace {

using Type = Packet::Type;

std::string_view TakeDigits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

/// type [attachments "-"] [namespace ","] [id] [JSON]
std::optional<Packet> DecodeMessage(std::string_view text) {
    // Digits 5 and 6 are the binary forms of 2 and 3 and share their types; afterwards only the
    // attachment count tells them apart.
    constexpr Type Types[] = {Type::Connect, Type::Disconnect, Type::Event,          Type::Acknowledgement,
                              Type::Error,   Type::Event,      Type::Acknowledgement};
    if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
    Packet packet{.type = Types[text[0] - '0']};
    const bool isBinary = text[0] >= '5';
    text.remove_prefix(1);

    if (isBinary) {
        packet.attachments = Strings::ParseInt(TakeDigits(text)).value_or(-1);
        if (packet.attachments < 0 || packet.attachments > MaxAttachments || !text.starts_with('-'))
            return std::nullopt;
        text.remove_prefix(1);
    }
    if (text.starts_with('/')) {
        // From "/chat,7[...]" this takes "/chat", and the next line drops the comma too. Without a
        // comma the whole rest is the namespace, hence the `min`.
        packet.space = text.substr(0, text.find(','));
        text.remove_prefix(std::min(text.size(), packet.space.size() + 1));
    }
    packet.id = Strings::ParseInt(TakeDigits(text));
    packet.data = Json::Parse(text).value_or(Json());

    if (packet.type == Type::Event && !packet.data[0].IsString()) return std::nullopt;
    if (packet.type == Type::Acknowledgement && !packet.id) return std::nullopt;
    return packet;
}

}  // namespace

std::optional<Packet> Decode(std::string_view text) {
    if (text.empty()) return std::nullopt;
    switch (text[0]) {
        case '0': return Packet{.type = Type::Open, .data = Json::Parse(text.substr(1)).value_or(Json())};
        case '1': return Packet{.type = Type::Close};
        case '2': return Packet{.type = Type::Ping};
        case '3': return Packet{.type = Type::Pong};
        case '4': return DecodeMessage(text.substr(1));
        default: return std::nullopt;
    }
}

std::string EncodeConnect(std::string_view space) {
    return fmt::format("40{},", space);
}

std::string EncodeDisconnect(std::string_view space) {
    return fmt::format("41{},", space);
}

// For "/chat", 7 and "say" this gives 451-/chat,7["say",{"_placeholder":true,"num":0}], which is a
// message, a binary event and one attachment. `Dump` quotes the name, and doubled braces are fmt's
// way to write one.
std::string EncodeBinaryEvent(std::string_view space, int id, std::string_view name) {
    return fmt::format(R"(451-{},{}[{},{{"_placeholder":true,"num":0}}])", space, id, Json(name).Dump());
}

}  // namespace Tovrenix::SocketIoFraming
