#pragma once

// Slow to compile: include it in as few sources as possible, and in no other header.

#include <optional>
#include <string>
#include <string_view>

#include "protocol/tov_md_transfer.pb.h"

namespace Tovrenix::server::protobuf::MD {

namespace Dataclass = ::tov_server_proto_md_package;

/// Nothing for bytes that are no valid encoding. Unknown fields are not kept.
template <class Message>
std::optional<Message> Parse(const std::string& bytes) {
    Message message;
    if (!message.ParseFromString(bytes)) return std::nullopt;
    message.DiscardUnknownFields();
    return message;
}

/// The proto3 JSON form, without the fields that are at their default.
std::string ToString(const google::protobuf::Message& message);
bool Equals(const google::protobuf::Message& a, const google::protobuf::Message& b);
/// The same for equal messages.
std::size_t GetHashCode(const google::protobuf::Message& message);

}  // namespace Tovrenix::server::protobuf::MD
