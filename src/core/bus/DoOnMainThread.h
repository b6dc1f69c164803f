#pragma once

#include <deque>
#include <mutex>

#include "core/Helpers.h"
#include "core/SingletonMono.h"

namespace Tovrenix::Melodrift {

/// Hands work from other threads to the main thread, which runs all of it in its next frame.
class DoOnMainThread : public SingletonMono<DoOnMainThread> {
public:
    /// Any thread may call this, on a reference that was taken on the main thread.
    void QueueOnMainThread(NoParamCallback task);
    void HandleTasks();

protected:
    void OnUpdate() override { HandleTasks(); }

private:
    NoParamCallback TakeTask();

    std::mutex mutex;
    std::deque<NoParamCallback> tasks;
};

}  // namespace Tovrenix::Melodrift
