/*
 * Passes events from network threads to their owners under a lock, and keeps the threads that run
 * the conversations.
 */
#include "platform/sockets/SocketChannel.h"

#include <chrono>
#include <utility>

namespace Tovrenix {

void SocketChannel::Post(SocketEvent event) {
    const std::lock_guard lock(mutex);
    waitingBytes += sizeof event + event.text.size();
    for (const std::string& attachment : event.attachments) waitingBytes += attachment.size();
    events.push_back(std::move(event));
    // An owner that does not collect its events loses the connection instead of filling the
    // memory.
    if (waitingBytes > MaxWaitingBytes) socket.Close();
}

std::vector<SocketEvent> SocketChannel::TakeEvents() {
    const std::lock_guard lock(mutex);
    waitingBytes = 0;
    return std::exchange(events, {});
}

SocketThreads::~SocketThreads() {
    // Every socket is closed before the first join, which comes when `workers` is destroyed after
    // this body.
    for (Worker& worker : workers) worker.channel->socket.Close();
}

void SocketThreads::Start(std::shared_ptr<SocketChannel> channel,
                          std::function<SocketEvent(SocketChannel&)> converse) {
    workers.remove_if([](const Worker& worker) { return worker.done.load(); });
    Worker& worker = workers.emplace_back();
    worker.channel = std::move(channel);
    worker.thread = std::jthread([&worker, converse = std::move(converse)] {
        worker.channel->Post(converse(*worker.channel));
        worker.channel->socket.Finish();
        // Set last, because `Start` may destroy the worker as soon as it sees this.
        worker.done = true;
    });
}

double NetworkTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace Tovrenix
