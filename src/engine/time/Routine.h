#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/base/Owner.h"

namespace Tovrenix {

/// What a routine can wait for: `co_await Seconds(0.5f);`. Every wait lasts at least until the
/// scheduler's next pass.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, SlowUpdate };
    Kind kind;
    double seconds;
};

constexpr Wait NextFrame() {
    return {Wait::Kind::GameTime, 0};
}
constexpr Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
constexpr Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}
/// The next tick of the slow segment, seven times a second of real time.
constexpr Wait SlowUpdate() {
    return {Wait::Kind::SlowUpdate, 0};
}

struct RoutineTask;

/// A timed routine: a member function that returns `Routine` and takes its arguments by value.
///
/// Only a `Wait` or another `Routine` can be awaited, each in a statement of its own. g++ 12
/// miscompiles aggregates and lambdas that are built inside a `co_await` expression, so name them
/// first, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Hands control back to the scheduler, which then runs the innermost unfinished frame.
    struct promise_type {
        RoutineTask* task = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine&& inner);
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Stops or watches a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineTask> task;
};

}  // namespace Tovrenix
