#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/sockets/ServerAddress.h"

namespace Tovrenix {

struct WebSocketMessage {
    std::string data;
    bool binary = false;
    /// It was longer than `WebSocket::MaxMessageBytes`, and `data` is empty.
    bool oversized = false;
};

/// One WebSocket connection. `Get`, `Open`, `Receive` and `Finish` wait for the network, and belong to one
/// thread that does nothing else; `Send` and `Close` return at once on any thread.
class WebSocket {
public:
    static constexpr std::size_t MaxMessageBytes = 256 * 1024;
    static constexpr int ConnectSeconds = 30;

    /// Certificates are checked against the system's authorities, or else those in this PEM file.
    explicit WebSocket(std::string authoritiesFile = {});
    ~WebSocket();

    /// The body of a plain request that was answered with 200, for a handshake before `Open`.
    std::optional<std::string> Get(const ServerAddress& address);
    bool Open(const ServerAddress& address);
    /// Nothing when the seconds run out or the connection has ended.
    std::optional<WebSocketMessage> Receive(double seconds);
    bool IsOpen() const;
    /// Why the last step failed; empty after an orderly end.
    const std::string& Error() const;
    /// Gives what was sent a moment to leave, and frees the connection.
    void Finish();

    void Send(WebSocketMessage message);
    /// Ends every wait, now and later.
    void Close();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Tovrenix
