#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"

namespace Tovrenix {

/// Something that happened on a Socket.IO connection. `Closed` or `Failed` comes last.
struct SocketEvent {
    enum class Kind { Connected, Event, Acknowledgement, Closed, Failed };

    Kind kind = Kind::Closed;
    /// An event's name.
    std::string name;
    /// What `Emit` answered for the event that is acknowledged.
    int id = 0;
    Json firstArgument;
    std::vector<std::string> attachments;
    /// The packet as it came, or the reason of a failure.
    std::string text;

    static SocketEvent Failure(std::string reason) {
        return {.kind = Kind::Failed, .text = std::move(reason)};
    }
    /// The end of a connection, orderly when there is no error.
    static SocketEvent End(std::string error) {
        return error.empty() ? SocketEvent{} : Failure(std::move(error));
    }
};

}  // namespace Tovrenix
