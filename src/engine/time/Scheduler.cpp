/*
 * Runs coroutines as tasks, each holding a stack of frames in which an awaited routine sits above
 * the one awaiting it. Awaiting only records something on the task, a wait or a new inner frame,
 * and suspends; Resume then decides what runs next. Update serves the timed waits and EndFrame the
 * end-of-frame ones, after which ended tasks are dropped. An emptied owner marks a task as ended,
 * whether it was stopped or it failed.
 */
#include "engine/time/Scheduler.h"

#include <cmath>
#include <optional>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace Tovrenix {

struct RoutineTask {
    Lifetime owner;
    /// The routine and those it is waiting for, outermost first.
    std::vector<Routine> stack;
    std::optional<Wait> wait;
    double dueAt = 0;
    std::int64_t waitingSinceFrame = 0;
    bool dueThisPass = false;

    // Pops from the back so that an inner frame is destroyed before the outer frame that awaits
    // it; the vector itself promises no such order.
    ~RoutineTask() {
        while (!stack.empty()) stack.pop_back();
    }
    bool IsRunning() const { return owner.IsAlive() && !stack.empty(); }
};

namespace {

constexpr double SlowUpdatesPerSecond = 7;
/// Sums of frame times fall a rounding error short of the exact figure.
constexpr double Tolerance = 1e-6;

Routine CallAfter(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Without an owner the task no longer counts as running, so Resume leaves its loop and the
    // outer frames never continue after the failure.
    task->owner = {};
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("A routine failed: {}", error.what());
    }
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    task->wait = wait;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    task->stack.push_back(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto held = task.lock();
    return held && held->IsRunning();
}

void RoutineHandle::Stop() {
    // Only marks the task. The frames stay until the task is released, so a routine can stop
    // itself without destroying the frame it is executing.
    if (const auto held = task.lock()) held->owner = {};
}

RoutineHandle Scheduler::Run(const Owner& owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>();
    task->owner = owner.GetLifetime();
    task->stack.push_back(std::move(routine));
    tasks.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

RoutineHandle Scheduler::After(const Owner& owner, Wait wait, std::function<void()> action) {
    return Run(owner, CallAfter(wait, std::move(action)));
}

void Scheduler::Update() {
    Pass(false);
}

void Scheduler::EndFrame() {
    Pass(true);
    std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

void Scheduler::Pass(bool endOfFrame) {
    // Decided up front, so that a routine started during the pass waits for the next one.
    for (const auto& task : tasks) task->dueThisPass = IsDue(*task, endOfFrame);
    // Goes by index because a resumed routine may start another, and the growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i]->dueThisPass) Resume(*tasks[i]);
}

bool Scheduler::IsDue(const RoutineTask& task, bool endOfFrame) const {
    if (!task.wait) return false;
    if (task.wait->kind == Wait::Kind::EndOfFrame) return endOfFrame;
    // A wait begun in this frame is never due in it, so even a wait of zero seconds reaches the
    // next frame. End-of-frame waits skip this check and can end in the frame they began.
    if (endOfFrame || task.waitingSinceFrame == clock.FrameCount()) return false;
    const double now = task.wait->kind == Wait::Kind::GameTime ? clock.Time() : clock.FrameRealTime();
    return now + Tolerance >= task.dueAt;
}

void Scheduler::Resume(RoutineTask& task) {
    task.wait.reset();
    while (task.IsRunning() && !task.wait) {
        // Copied out because awaiting an inner routine pushes onto the stack during the resume and
        // may move its elements.
        const Routine::Frame frame = task.stack.back().frame;
        frame.promise().task = &task;
        frame.resume();
        if (frame.done()) task.stack.pop_back();
    }
    if (!task.wait) return;

    task.waitingSinceFrame = clock.FrameCount();
    const double realTime = clock.FrameRealTime();
    // Slow waits share one grid of ticks: at a real time of 0.5 the floor of 3.5 is 3, so the next
    // tick is 4/7, about 0.571. The tolerance keeps a routine woken just short of a tick from
    // being given that tick again.
    if (task.wait->kind == Wait::Kind::SlowUpdate)
        task.dueAt = (std::floor((realTime + Tolerance) * SlowUpdatesPerSecond) + 1) / SlowUpdatesPerSecond;
    else
        task.dueAt = (task.wait->kind == Wait::Kind::GameTime ? clock.Time() : realTime) + task.wait->seconds;
}

}  // namespace Tovrenix
