/*
 * Runs HTTP transfers on one thread with libcurl's multi interface. Start queues a transfer and
 * wakes the thread, which wraps it in a Job, drives all jobs together and drops those that are
 * done or cancelled. Other threads touch only the locked queue, the atomic flags and the wakeup
 * call; the remaining work on the handles happens on the worker thread until it is joined. Results
 * go into the shared transfer, and setting done hands them over.
 */
#include "platform/http/HttpWorker.h"

#include <algorithm>
#include <chrono>
#include <list>
#include <optional>
#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/http/Network.h"

namespace Tovrenix {
namespace {

// 64 << 20 is 67,108,864 bytes, or 64 MiB.
constexpr std::size_t MaxBodyBytes = 64 << 20;
constexpr std::chrono::seconds UploadGrace{1};

/// A transfer while libcurl works on it.
class Job {
public:
    Job(CURLM* multi, std::shared_ptr<HttpTransfer> started) : transfer(std::move(started)), multi(multi) {
        SetAddress(transfer->request);
        SetContent(transfer->request);
        // Lets Of find the job from a bare handle. The pointer must stay valid, so a Job may not
        // be copied or moved, and the jobs live in a list, whose elements keep their place.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Job::OnBytes);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Job::OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
        // The progress callback is off by default in libcurl, and without it bytesMoved would stay
        // 0 and long transfers would seem stalled.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        // Keeps libcurl from using signals for timeouts, which do not suit a program with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Do not wait for a name lookup that nobody wants any more.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_multi_add_handle(multi, easy);
    }
    Job(const Job&) = delete;
    // The order matters: the handle leaves the multi handle before it is cleaned up, and the form
    // and headers it refers to are freed after it.
    ~Job() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_mime_free(form);
        curl_slist_free_all(headers);
    }

    static Job& Of(CURL* easy) {
        void* job = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &job);
        return *static_cast<Job*>(job);
    }

    // A status of 300 or more is an error even if the transfer itself went well; that includes a
    // redirect that was not followed. The body is kept, so the caller can read the server's
    // message.
    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse& response = transfer->response;
        response.status = static_cast<int>(status);
        if (result != CURLE_OK)
            response.error = curl_easy_strerror(result);
        else if (status >= 300)
            response.error = fmt::format("HTTP status {}", status);
        // Must be the last write, because the main thread may read the response as soon as it sees
        // this flag.
        transfer->done = true;
    }

    bool IsOver() const { return transfer->done || transfer->cancelled; }
    bool IsUpload() const { return transfer->request.method != "GET"; }

private:
    void SetAddress(const HttpRequest& request) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR,
                         request.allowFileScheme ? "http,https,file" : "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Our headers carry keys, and a redirect would hand them to another host.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.headers.empty() ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // An empty proxy also overrides one set in the environment, which could not reach this
        // machine's own loopback address.
        if (Network::IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }

    void SetContent(const HttpRequest& request) {
        // A header with a line break is left out, since the rest of it would count as a header of
        // its own.
        for (const std::string& header : request.headers)
            if (header.find_first_of("\r\n") == std::string::npos)
                headers = curl_slist_append(headers, header.c_str());
        // A name without a value removes the header that libcurl may add to larger uploads, and
        // with it the wait for the server's consent.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        if (!IsUpload()) return;

        // Changes only the word sent as the method. The body or form set below is what makes
        // libcurl upload.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (request.form.empty()) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            // libcurl does not copy these bytes. They stay valid because the job shares ownership
            // of the transfer and its request is const.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            return;
        }
        form = curl_mime_init(easy);
        for (const HttpFormField& field : request.form) {
            curl_mimepart* part = curl_mime_addpart(form);
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
            if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, form);
    }

    static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* target) {
        std::string& body = static_cast<HttpTransfer*>(target)->response.body;
        // Returning fewer bytes than were offered makes libcurl end the transfer with a write
        // error.
        if (body.size() + count > MaxBodyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    static int OnProgress(void* target, curl_off_t expected, curl_off_t received, curl_off_t,
                          curl_off_t sent) {
        auto& transfer = *static_cast<HttpTransfer*>(target);
        // Counts both directions, so that a long upload is not taken for a stall.
        transfer.bytesMoved = received + sent;
        // Progress follows the download alone: 512 of 2048 bytes give 0.25. While the size is
        // unknown, expected is 0 and the old value stays.
        if (expected > 0) transfer.progress = static_cast<float>(received) / static_cast<float>(expected);
        return 0;
    }

    std::shared_ptr<HttpTransfer> transfer;
    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    curl_mime* form = nullptr;
};

void Drive(CURLM* multi, std::list<Job>& jobs) {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count))
        if (message->msg == CURLMSG_DONE) Job::Of(message->easy_handle).Finish(message->data.result);
    // Jobs are destroyed only after the messages have been read, because the messages refer to
    // their handles.
    jobs.remove_if([](const Job& job) { return job.IsOver(); });
}

CURLM* NewMulti() {
    // The static makes the global setup run once, before the first handle exists.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

HttpWorker::HttpWorker() : multi(NewMulti()), thread([this] { Run(); }) {}

HttpWorker::~HttpWorker() {
    // The flag is set before the wakeup so that the thread sees it on waking. The multi handle is
    // freed after the join, when Run has destroyed its jobs.
    stopping = true;
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
}

void HttpWorker::Start(std::shared_ptr<HttpTransfer> transfer) {
    const std::scoped_lock lock(queueLock);
    queued.push_back(std::move(transfer));
    curl_multi_wakeup(multi);
}

void HttpWorker::Cancel(HttpTransfer& transfer) {
    // Only marks the transfer; the worker removes the job in its next round.
    transfer.cancelled = true;
    curl_multi_wakeup(multi);
}

std::vector<std::shared_ptr<HttpTransfer>> HttpWorker::TakeQueued() {
    const std::scoped_lock lock(queueLock);
    return std::exchange(queued, {});
}

void HttpWorker::Run() {
    using Clock = std::chrono::steady_clock;
    std::list<Job> jobs;
    std::optional<Clock::time_point> deadline;
    while (true) {
        if (stopping && !deadline) deadline = Clock::now() + UploadGrace;
        // The queue is read even when stopping, so an upload queued just before the end still
        // starts.
        for (auto& transfer : TakeQueued()) jobs.emplace_back(multi, std::move(transfer));
        Drive(multi, jobs);
        // After a stop at 10.0, an upload that ends at 10.3 lets the thread leave then; otherwise
        // it leaves soon after 11.0. Downloads are not waited for.
        if (deadline && (Clock::now() > *deadline || std::ranges::none_of(jobs, &Job::IsUpload))) return;
        // A wakeup cuts the wait short. While stopping, the wait is at most 20 ms, so that the
        // deadline is noticed in time.
        curl_multi_poll(multi, nullptr, 0, stopping ? 20 : 1000, nullptr);
    }
}

}  // namespace Tovrenix
