/*
 * Answers lines from loopback clients whenever its owner polls. The constructor binds and listens;
 * each `Poll` then accepts at most one caller and reads once from each client. Bytes gather per
 * client until a newline completes a line, which goes to the handler, and the answer is sent at
 * once. A client is dropped when it closes, when a read or send fails, when its unfinished line
 * grows too long, or when the handler gives nothing.
 */
#include "platform/LineServer.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Tovrenix {
namespace {

constexpr std::size_t MaxClients = 8;
constexpr std::size_t MaxLineBytes = 1024;
constexpr int SocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

/// False too for a peer that has stopped reading.
bool Send(const FileDescriptor& socket, std::string_view text) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the process. A partial send also counts as failure, because no unsent rest is
    // kept.
    return ::send(socket.Get(), text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

}  // namespace

LineServer::LineServer(int port, std::string greeting, Handler handler)
    : listener(::socket(AF_INET, SOCK_STREAM | SocketFlags, 0)),
      greeting(std::move(greeting)),
      handler(std::move(handler)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int on = 1;
    if (!listener || ::setsockopt(listener.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::bind(listener.Get(), name, size) != 0 || ::listen(listener.Get(), MaxClients) != 0 ||
        ::getsockname(listener.Get(), name, &size) != 0)
        throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, std::strerror(errno)));
    // `getsockname` has overwritten `address`, so this is the real port even when 0 was asked for.
    this->port = ntohs(address.sin_port);
}

void LineServer::Poll() {
    FileDescriptor caller(::accept4(listener.Get(), nullptr, nullptr, SocketFlags));
    if (caller && clients.size() < MaxClients && Send(caller, greeting))
        clients.push_back({std::move(caller)});
    for (auto client = clients.begin(); client != clients.end();)
        client = Serve(*client) ? client + 1 : clients.erase(client);
}

bool LineServer::Serve(Client& client) const {
    char bytes[MaxLineBytes];
    const ssize_t count = ::recv(client.socket.Get(), bytes, sizeof bytes, 0);
    // EAGAIN only means that nothing has arrived yet, so the client stays.
    if (count < 0) return errno == EAGAIN || errno == EINTR;
    std::string& received = client.received;
    received.append(bytes, count);
    // The peer's last line needs no ending.
    if (count == 0 && !received.empty()) received += '\n';

    // With "a\r\nb" received, `end` is 2 and the handler gets "a"; three bytes are erased and "b"
    // waits for its newline.
    for (std::size_t end; (end = received.find('\n')) != std::string::npos; received.erase(0, end + 1)) {
        const bool hasReturn = end > 0 && received[end - 1] == '\r';
        const std::optional<std::string> answer = handler(received.substr(0, end - hasReturn));
        if (!answer || !Send(client.socket, *answer)) return false;
    }
    // Complete lines are gone by now, so the limit applies to the unfinished one alone.
    return count > 0 && received.size() <= MaxLineBytes;
}

}  // namespace Tovrenix
