/*
 * Starts requests on a worker thread and brings their results back to the main thread. Send puts
 * each call in a list, and Deliver polls that list once a frame for completion, progress and
 * stalls. The two threads meet only in the shared transfer, whose response may be read here once
 * done is set.
 */
#include "platform/http/HttpClient.h"

#include "engine/Application.h"
#include "platform/http/HttpWorker.h"
#include "platform/http/Network.h"

namespace Tovrenix {
namespace {

/// Seconds
constexpr double ProgressInterval = 0.1;

}  // namespace

struct HttpClient::Pending {
    std::shared_ptr<HttpTransfer> transfer;
    OnDone onDone;
    OnProgress onProgress;
    std::int64_t bytesSeen = 0;
    /// Real time.
    double movedAt = 0;
    double reportAt = 0;
};

HttpClient::HttpClient() {
    App().onFrame.Connect(this, &HttpClient::Deliver);
}

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Instance() {
    return App().services.Get<HttpClient>();
}

void HttpClient::Send(HttpRequest request, OnDone onDone, OnProgress onProgress) {
    auto transfer = std::make_shared<HttpTransfer>(std::move(request));
    if (Network::IsReachable(transfer->request.url)) {
        if (!worker) worker = std::make_unique<HttpWorker>();
        worker->Start(transfer);
    } else {
        // A refused request joins the list as well, so its callback comes from Deliver and not
        // from inside Send.
        transfer->response.error = "No network";
        transfer->done = true;
    }
    pending.push_back(std::make_unique<Pending>(
        Pending{std::move(transfer), std::move(onDone), std::move(onProgress), 0, App().clock.RealTime()}));
}

void HttpClient::Deliver() {
    // Callbacks may send more requests; those wait for the next frame.
    for (std::size_t i = 0, count = pending.size(); i < count; ++i)
        if (Poll(*pending[i])) pending[i].reset();
    // Ended calls were only set to null until now, which kept the indexes valid while callbacks
    // appended new calls.
    std::erase(pending, nullptr);
}

/// True when the call has ended.
bool HttpClient::Poll(Pending& call) {
    HttpTransfer& transfer = *call.transfer;
    if (transfer.done) {
        if (call.onDone) call.onDone(transfer.response);
        return true;
    }

    const double now = App().clock.RealTime();
    if (const std::int64_t bytes = transfer.bytesMoved; bytes != call.bytesSeen) {
        call.bytesSeen = bytes;
        call.movedAt = now;
    }
    if (call.onProgress && now >= call.reportAt) {
        call.reportAt = now + ProgressInterval;
        call.onProgress(transfer.progress);
    }
    // With 15 seconds allowed and the last byte seen at 40, the call ends in the first frame at 55
    // or later.
    if (now - call.movedAt < transfer.request.stallSeconds) return false;

    worker->Cancel(transfer);
    // A fresh response, since the worker may still be writing to the transfer's own.
    if (call.onDone) call.onDone({.error = "Request timed out"});
    return true;
}

}  // namespace Tovrenix
