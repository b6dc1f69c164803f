/*
 * Queues tasks under a lock and runs them in order of arrival.
 */
#include "core/bus/DoOnMainThread.h"

#include "engine/base/Log.h"

namespace Tovrenix::Melodrift {

void DoOnMainThread::QueueOnMainThread(NoParamCallback task) {
    const std::lock_guard lock(mutex);
    tasks.push_back(std::move(task));
}

// The lock ends with this call, before the task runs, so a task may queue another without a
// deadlock.
NoParamCallback DoOnMainThread::TakeTask() {
    const std::lock_guard lock(mutex);
    if (tasks.empty()) return {};
    NoParamCallback task = std::move(tasks.front());
    tasks.pop_front();
    return task;
}

void DoOnMainThread::HandleTasks() {
    // An exception ends this pass; the tasks behind it stay queued for the next.
    try {
        while (const NoParamCallback task = TakeTask()) task();
    } catch (const std::exception& error) {
        Log::Error("A queued task failed: {}", error.what());
    }
}

}  // namespace Tovrenix::Melodrift
