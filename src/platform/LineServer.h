#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/FileDescriptor.h"

namespace Tovrenix {

/// Answers lines of text over TCP, on loopback only. It has no thread, and never blocks.
class LineServer {
public:
    /// Gets a line without its ending, and gives the text to send back, or nothing to hang up.
    using Handler = std::function<std::optional<std::string>(const std::string& line)>;

    /// Port 0 lets the system pick. Throws `std::runtime_error` when it cannot listen.
    LineServer(int port, std::string greeting, Handler handler);

    int Port() const { return port; }
    /// Takes new connections, and answers the lines that have arrived.
    void Poll();

private:
    struct Client {
        FileDescriptor socket;
        std::string received;
    };

    /// False when the connection is over.
    bool Serve(Client& client) const;

    FileDescriptor listener;
    int port;
    std::string greeting;
    Handler handler;
    std::vector<Client> clients;
};

}  // namespace Tovrenix
