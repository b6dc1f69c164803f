/*
 * Serves HTTP from one background thread, which accepts a connection, reads its request, records
 * it, and answers from the handler registered for its path. The test's thread registers handlers,
 * reads the recorded requests and feeds dripping replies meanwhile, so `lock` guards the handlers,
 * requests and held connections that both sides touch. Connections are handled one after another,
 * and each is closed after its reply unless a fault put it in `held`.
 */
#include "support/LoopbackServer.h"

#include <optional>
#include <stdexcept>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Strings.h"

namespace Tovrenix::Melodrift {
namespace {

// False when the client closed, the read failed, or the receive timeout set in Run passed.
bool Receive(int connection, std::string& into) {
    char buffer[16384];
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    if (count > 0) into.append(buffer, count);
    return count > 0;
}

void SendAll(int connection, std::string_view bytes) {
    // MSG_NOSIGNAL turns a write to a client that has hung up into an error; the default SIGPIPE
    // would end the whole test process.
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::size_t ContentLength(const std::string& headers) {
    for (const std::string& line : Strings::Split(Strings::ToLower(headers), '\n'))
        if (line.starts_with("content-length:")) return Strings::ParseInt(line.substr(15)).value_or(0);
    return 0;
}

std::optional<LoopbackServer::Request> ReadRequest(int connection) {
    std::string text;
    while (text.find("\r\n\r\n") == std::string::npos)
        if (!Receive(connection, text)) return std::nullopt;
    const std::size_t lineEnd = text.find("\r\n");
    const std::size_t headEnd = text.find("\r\n\r\n") + 4;
    const std::vector<std::string> words = Strings::Split(text.substr(0, lineEnd), ' ');
    if (words.size() != 3) return std::nullopt;

    const std::size_t mark = words[1].find('?');
    // "GET /a?b=1 HTTP/1.1" gives path "/a" and query "b=1". Without a question mark `mark` is
    // npos, and substr then takes the whole target as the path.
    LoopbackServer::Request request{words[0], words[1].substr(0, mark),
                                    mark == std::string::npos ? "" : words[1].substr(mark + 1),
                                    text.substr(lineEnd + 2, headEnd - lineEnd - 2), text.substr(headEnd)};
    // The reads above may already have brought part of the body along with the headers, so only
    // the rest is awaited.
    while (request.body.size() < ContentLength(request.headers))
        if (!Receive(connection, request.body)) return std::nullopt;
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address leaves the port at 0, which asks the system for a free one; getsockname then
    // tells which it chose.
    if (bind(listener, generic, size) != 0 || listen(listener, 64) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port = ntohs(address.sin_port);
    // Started last, since Run uses the listener at once.
    thread = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
    // Shutting the listener down wakes the thread from accept4, which then fails and ends Run. The
    // descriptor is closed only after the join, so the thread can't be left using a number that
    // has been reused.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
    for (const auto& [connection, owed] : held) close(connection);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    const std::scoped_lock guard(lock);
    handlers[path] = std::move(handler);
}

void LoopbackServer::Drip() {
    const std::scoped_lock guard(lock);
    for (auto& [connection, owed] : held) {
        // A connection with nothing left to send, or a stalled one, is owed an empty string and so
        // gets no bytes.
        SendAll(connection, owed.substr(0, 1));
        owed.erase(0, 1);
    }
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(std::string_view path) const {
    const std::scoped_lock guard(lock);
    std::vector<Request> matching;
    for (const Request& request : requests)
        if (path.empty() || request.path == path) matching.push_back(request);
    return matching;
}

void LoopbackServer::Run() {
    for (int connection; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const timeval patience{.tv_sec = 10};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const auto request = ReadRequest(connection);
        // Taken only after the request has been read, so a slow client does not block the test's
        // calls. It stays held while the handler runs; a handler that called the server would lock
        // this mutex twice.
        const std::scoped_lock guard(lock);
        if (request) Respond(connection, ReplyTo(*request));
        if (!held.contains(connection)) close(connection);
    }
}

LoopbackServer::Reply LoopbackServer::ReplyTo(const Request& request) {
    // Recorded before the lookup, so requests answered with 404 show up in Requests too.
    requests.push_back(request);
    const auto handler = handlers.find(request.path);
    return handler == handlers.end() ? Reply{"not found", 404} : handler->second(request);
}

void LoopbackServer::Respond(int connection, const Reply& reply) {
    // Content-Length always states the full body. That is what makes CutOff and Drip visible to
    // the client: for a body of 5 bytes, CutOff promises 5 and sends 2.
    const std::string head =
        fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n", reply.status,
                    reply.body.size(), reply.headers);
    switch (reply.fault) {
        case Reply::Fault::None: SendAll(connection, head + reply.body); break;
        case Reply::Fault::CutOff:
            SendAll(connection, head + reply.body.substr(0, reply.body.size() / 2));
            break;
        case Reply::Fault::Stall: held[connection] = ""; break;
        case Reply::Fault::Drip:
            SendAll(connection, head);
            held[connection] = reply.body;
            break;
    }
}

}  // namespace Tovrenix::Melodrift
