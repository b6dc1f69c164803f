/*
 * Gives any Protobuf message a JSON text, an equality test and a hash, working through the common
 * Message base class.
 */
#include "protocol/BattleProtocol.h"

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>

namespace Tovrenix::server::protobuf::MD {

std::string ToString(const google::protobuf::Message& message) {
    std::string text;
    // A message that cannot be converted reads the same as one with no fields set.
    return google::protobuf::util::MessageToJsonString(message, &text).ok() ? text : "{}";
}

bool Equals(const google::protobuf::Message& a, const google::protobuf::Message& b) {
    // MessageDifferencer expects two messages of the same type, so the descriptors are compared
    // first.
    return a.GetDescriptor() == b.GetDescriptor() && google::protobuf::util::MessageDifferencer::Equals(a, b);
}

std::size_t GetHashCode(const google::protobuf::Message& message) {
    // The text format sorts a map's entries; the wire form does not.
    std::string text;
    google::protobuf::TextFormat::PrintToString(message, &text);
    return std::hash<std::string>()(text);
}

}  // namespace Tovrenix::server::protobuf::MD
