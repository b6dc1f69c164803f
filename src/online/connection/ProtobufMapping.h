#pragma once

#include "online/messages/Pushes.h"
#include "online/messages/Requests.h"
#include "online/messages/Responses.h"

namespace Tovrenix::Melodrift {

/// Translates between the game's records and the bytes of the protocol's three wrappers. Its source is the
/// only one of the game that sees the generated classes.
struct ProtobufMapping {
    /// A request of a type that the protocol lacks becomes an empty wrapper.
    std::string EncodeRequest(const BaseRequest& request) const;
    /// Each is null for an unknown code, and for bytes that do not parse.
    std::unique_ptr<BaseResponse> convertResponseToExistentObject(RequestType type,
                                                                  const std::string& bytes) const;
    std::unique_ptr<M_S_Base> DecodePush(MessagesFromServer code, const std::string& bytes) const;

    /// Logs the messages in their text form.
    bool ENABLE_DEBUG_DETAIL_PROTOBUF = false;
};

}  // namespace Tovrenix::Melodrift
