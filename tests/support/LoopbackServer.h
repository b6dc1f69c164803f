#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Tovrenix::Melodrift {

/// A real HTTP server on a loopback port that the system picks. Unknown paths answer 404. Wait for its
/// answers with `Sandbox::WaitForOutside`.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// Without the query.
        std::string path;
        std::string query;
        /// The header lines as they came.
        std::string headers;
        std::string body;
    };
    struct Reply {
        enum class Fault {
            None,
            /// Nothing is sent, and the connection stays open.
            Stall,
            /// The connection closes after half of the promised body.
            CutOff,
            /// One byte of the body for each call of `Drip`.
            Drip,
        };
        std::string body;
        int status = 200;
        Fault fault = Fault::None;
        /// "Name: value\r\n" lines.
        std::string headers;
    };
    /// Runs on the server's thread, and must not call the server.
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port" and the path.
    std::string Url(std::string_view path = {}) const;

    void Serve(const std::string& path, std::string body) { Answer(path, {std::move(body)}); }
    void Answer(const std::string& path, Reply reply);
    void Handle(const std::string& path, Handler handler);
    void Drip();

    /// Those so far for one path, or all; oldest first.
    std::vector<Request> Requests(std::string_view path = {}) const;
    int Hits(std::string_view path) const { return static_cast<int>(Requests(path).size()); }

private:
    void Run();
    Reply ReplyTo(const Request& request);
    void Respond(int connection, const Reply& reply);

    int listener = -1;
    int port = 0;
    mutable std::mutex lock;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
    /// Connections that are kept open, each with the bytes that it is still owed.
    std::map<int, std::string> held;
    std::thread thread;
};

}  // namespace Tovrenix::Melodrift
