#pragma once

#include <memory>

#include "platform/sockets/ServerAddress.h"
#include "platform/sockets/SocketEvent.h"

namespace Tovrenix {

class SocketChannel;
class SocketThreads;

/// A connection to one endpoint of a Socket.IO 0.9 server, for as long as this object lives. It connects
/// and answers heartbeats on a thread of its own, never reconnects, and no call waits.
///
/// `Connected` comes when the socket has opened, and the server's goodbye as an event named "disconnect".
class LegacySocketIoClient {
public:
    LegacySocketIoClient(SocketThreads& threads, const ServerAddress& server, std::string endpoint,
                         std::string authoritiesFile = {});
    LegacySocketIoClient(const LegacySocketIoClient&) = delete;
    ~LegacySocketIoClient();

    /// Answers with the id that the event's acknowledgement will carry.
    int Emit(std::string_view name, const Json& arguments);
    /// What happened since the last call, oldest first.
    std::vector<SocketEvent> TakeEvents();

private:
    std::shared_ptr<SocketChannel> channel;
    std::string endpoint;
    int nextId = 1;
};

}  // namespace Tovrenix
