#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/http/HttpClient.h"

namespace Tovrenix {

/// One request, shared by the main thread and the worker.
struct HttpTransfer {
    explicit HttpTransfer(HttpRequest request) : request(std::move(request)) {}

    const HttpRequest request;
    /// The worker's until `done` is set, then the main thread's.
    HttpResponse response;
    std::atomic<bool> done = false;
    std::atomic<bool> cancelled = false;
    std::atomic<std::int64_t> bytesMoved = 0;
    std::atomic<float> progress = 0;
};

/// The thread that drives libcurl.
class HttpWorker {
public:
    HttpWorker();
    ~HttpWorker();

    void Start(std::shared_ptr<HttpTransfer> transfer);
    void Cancel(HttpTransfer& transfer);

private:
    void Run();
    std::vector<std::shared_ptr<HttpTransfer>> TakeQueued();

    /// libcurl's multi handle.
    void* multi;
    std::mutex queueLock;
    std::vector<std::shared_ptr<HttpTransfer>> queued;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace Tovrenix
