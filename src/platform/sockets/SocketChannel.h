#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sockets/SocketEvent.h"
#include "platform/sockets/WebSocket.h"

namespace Tovrenix {

/// What a Socket.IO client shares with its network thread.
class SocketChannel {
public:
    /// Events pile up while the game is paused; a connection that exceeds this is ended.
    static constexpr std::size_t MaxWaitingBytes = 8 * 1024 * 1024;

    explicit SocketChannel(std::string authoritiesFile) : socket(std::move(authoritiesFile)) {}

    void Post(SocketEvent event);
    std::vector<SocketEvent> TakeEvents();

    WebSocket socket;

private:
    std::mutex mutex;
    std::vector<SocketEvent> events;
    std::size_t waitingBytes = 0;
};

/// Owns the network threads, so that dropping a client never waits for one: a thread may be stuck in a name
/// look-up. It must outlive the clients' use of it, and is used from their owner's thread.
class SocketThreads {
public:
    ~SocketThreads();

    /// Runs `converse`, whose answer is the channel's last event, and then frees the connection.
    void Start(std::shared_ptr<SocketChannel> channel, std::function<SocketEvent(SocketChannel&)> converse);

private:
    struct Worker {
        std::shared_ptr<SocketChannel> channel;
        std::atomic<bool> done = false;
        std::jthread thread;
    };

    std::list<Worker> workers;
};

/// Seconds of the machine's steady clock. Heartbeats follow it, and not the game's, which stops in a pause.
double NetworkTime();

}  // namespace Tovrenix
