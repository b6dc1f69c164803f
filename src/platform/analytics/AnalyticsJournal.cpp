/*
 * Appends analytics events to a file, one JSON object per line, without making the caller wait for
 * the disk. `Append` queues a record under the mutex; a background thread takes the whole queue
 * and writes it with the mutex released. `Flush` blocks until that thread has caught up. The mutex
 * guards `waiting` and `writing`, and one condition variable signals changes to both.
 */
#include "platform/analytics/AnalyticsJournal.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/base/FileDescriptor.h"
#include "platform/Json.h"

namespace Tovrenix {
namespace {

constexpr std::size_t MaxWaiting = 16384;

struct Record {
    std::string sink;
    std::string name;
    EventParameters params;

    std::string ToLine() const {
        Json values = Json::Object();
        for (const EventParameter& parameter : params)
            std::visit([&](const auto& value) { values.Set(parameter.key, value); }, parameter.value);
        return Json::Object({{"sink", sink}, {"name", name}, {"params", values}}).Dump() + "\n";
    }
};

}  // namespace

class AnalyticsJournal::Writer {
public:
    explicit Writer(std::string path) : path(std::move(path)) {}

    void Queue(Record record) {
        const std::lock_guard lock(mutex);
        // When the queue is full, the new record is dropped and the older ones stay.
        if (waiting.size() < MaxWaiting) waiting.push_back(std::move(record));
        changed.notify_all();
    }

    void Flush() {
        std::unique_lock lock(mutex);
        // An empty queue is not enough: the thread may have taken the last batch and still be
        // writing it.
        changed.wait(lock, [this] { return waiting.empty() && !writing; });
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // On a stop request the wait returns whether records remain, so the queue is drained
        // before the thread ends.
        while (changed.wait(lock, stop, [this] { return !waiting.empty(); })) {
            // Taking the whole queue at once keeps the lock short, and `Queue` can go on filling
            // an empty one.
            const std::vector<Record> batch = std::exchange(waiting, {});
            writing = true;
            lock.unlock();
            Write(batch);
            lock.lock();
            writing = false;
            changed.notify_all();
        }
    }

    FileDescriptor Open() const {
        return FileDescriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    }

    /// What cannot be written is lost: nobody waits on analytics.
    void Write(const std::vector<Record>& batch) const {
        FileDescriptor file = Open();
        for (const Record& record : batch) {
            const std::string line = record.ToLine();
            const off_t size = ::lseek(file.Get(), 0, SEEK_END);
            // An empty file takes even a line over the limit; otherwise such a line would cause a
            // pointless rename.
            if (size > 0 && size + line.size() > MaxFileBytes) {
                // The rename replaces an earlier ".1", so at most two files exist. The open
                // descriptor still follows the renamed file, hence the second `Open`.
                if (std::rename(path.c_str(), (path + ".1").c_str()) != 0) return;
                file = Open();
            }
            if (::write(file.Get(), line.data(), line.size()) < 0) return;
        }
    }

    const std::string path;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::vector<Record> waiting;
    bool writing = false;
    /// Last, so that it ends before the rest.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

AnalyticsJournal::AnalyticsJournal()
    : writer(std::make_unique<Writer>(fmt::format("{}/{}", App().dataFolder, FileName))) {}

// Defined here because `Writer` is complete only in this file. Destroying it stops and joins the
// thread, which first writes what is queued.
AnalyticsJournal::~AnalyticsJournal() = default;

AnalyticsJournal& AnalyticsJournal::Instance() {
    return App().services.Get<AnalyticsJournal>();
}

void AnalyticsJournal::Append(std::string sink, std::string name, EventParameters params) {
    writer->Queue({std::move(sink), std::move(name), std::move(params)});
}

void AnalyticsJournal::Flush() {
    writer->Flush();
}

}  // namespace Tovrenix
