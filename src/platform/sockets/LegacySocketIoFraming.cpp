/*
 * Translates between Socket.IO 0.9 texts and the structs of the header. Packets are
 * colon-separated, and `TakeField` eats them from the front, so the order of the calls in `Decode`
 * is the order of the fields. What is left after the endpoint is the data, which may itself
 * contain colons.
 */
#include "platform/sockets/LegacySocketIoFraming.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace Tovrenix::LegacySocketIoFraming {
namespace {

// Without a separator the whole text is the field and nothing remains; `std::min` keeps the
// removal within the text in that case.
std::string_view TakeField(std::string_view& text, char separator = ':') {
    const std::string_view field = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), field.size() + 1));
    return field;
}

bool IsIdLetter(char letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') ||
           (letter >= 'A' && letter <= 'Z') || letter == '-' || letter == '_';
}

}  // namespace

std::optional<Handshake> DecodeHandshake(std::string_view body) {
    const std::vector<std::string> fields = Strings::Split(body, ':');
    // An answer such as "abc:60:60:websocket,xhr-polling" passes, with "abc" as the session id.
    if (fields.size() != 4 || fields[0].empty() || !std::ranges::all_of(fields[0], IsIdLetter) ||
        fields[3].find("websocket") == std::string::npos)
        return std::nullopt;
    // An unreadable or negative timeout becomes 0, and a long one is cut to an hour.
    return Handshake{fields[0], std::clamp(Strings::ParseDouble(fields[1]).value_or(0), 0.0, 3600.0)};
}

/// type ":" [id] ":" [endpoint] [":" data]
std::optional<Packet> Decode(std::string_view text) {
    if (text.size() < 2 || text[0] < '0' || text[0] > '8' || text[1] != ':') return std::nullopt;
    // The cast relies on `Packet::Type` listing its values in the protocol's order, 0 to 8.
    Packet packet{.type = static_cast<Packet::Type>(TakeField(text)[0] - '0')};
    // Skips the packet's own id.
    TakeField(text);
    packet.endpoint = TakeField(text);

    if (packet.type == Packet::Type::Event) {
        const Json event = Json::Parse(text).value_or(Json());
        if (!event["name"].IsString()) return std::nullopt;
        packet.name = event["name"].AsString();
        packet.firstArgument = event["args"].IsArray() ? event["args"][0] : event["args"];
    } else if (packet.type == Packet::Type::Acknowledgement) {
        // The acknowledged id is in the data: "6:::4+[7]" gives id 4 and first argument 7. Without
        // a "+" the data is the id alone.
        const std::optional<int> id = Strings::ParseInt(TakeField(text, '+'));
        if (!id) return std::nullopt;
        packet.id = *id;
        packet.firstArgument = Json::Parse(text).value_or(Json())[0];
    } else if (packet.type == Packet::Type::Error) {
        packet.name = text;
    }
    return packet;
}

std::string EncodeConnect(std::string_view endpoint) {
    return fmt::format("1::{}", endpoint);
}

std::string EncodeDisconnect(std::string_view endpoint) {
    return fmt::format("0::{}", endpoint);
}

std::string EncodeEvent(std::string_view endpoint, int id, std::string_view name, const Json& arguments) {
    // The "+" after the id asks for an acknowledgement with data. Id 1 on "/chat" starts with
    // "5:1+:/chat:".
    return fmt::format("5:{}+:{}:{}", id, endpoint,
                       Json::Object({{"name", name}, {"args", arguments}}).Dump());
}

}  // namespace Tovrenix::LegacySocketIoFraming
