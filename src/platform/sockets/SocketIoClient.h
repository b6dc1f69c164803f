#pragma once

#include <memory>

#include "platform/sockets/ServerAddress.h"
#include "platform/sockets/SocketEvent.h"

namespace Tovrenix {

class SocketChannel;
class SocketThreads;

/// A connection to one namespace of a Socket.IO 1.x or 2.x server, for as long as this object lives. It
/// connects and keeps the heartbeat on a thread of its own, never reconnects, and no call waits.
class SocketIoClient {
public:
    /// `address` ends in the server's path, usually "/socket.io/".
    SocketIoClient(SocketThreads& threads, const ServerAddress& address, std::string space,
                   std::string authoritiesFile = {});
    SocketIoClient(const SocketIoClient&) = delete;
    ~SocketIoClient();

    /// Sends an event with one binary argument. Answers with the id that its acknowledgement will carry.
    int Emit(std::string_view name, std::string_view bytes);
    /// What happened since the last call, oldest first.
    std::vector<SocketEvent> TakeEvents();

private:
    std::shared_ptr<SocketChannel> channel;
    std::string space;
    int nextId = 0;
};

}  // namespace Tovrenix
