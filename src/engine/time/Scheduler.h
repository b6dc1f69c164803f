#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Routine.h"

namespace Tovrenix {

class Clock;

/// Runs timed routines in the order they were started.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock(clock) {}

    /// Runs the routine up to its first wait before returning. It ends with its owner.
    RoutineHandle Run(const Owner& owner, Routine routine);
    /// Calls `action` once, after the wait.
    RoutineHandle After(const Owner& owner, Wait wait, std::function<void()> action);

    void Update();
    void EndFrame();
    void Clear() { tasks.clear(); }

private:
    void Pass(bool endOfFrame);
    bool IsDue(const RoutineTask& task, bool endOfFrame) const;
    void Resume(RoutineTask& task);

    const Clock& clock;
    std::vector<std::shared_ptr<RoutineTask>> tasks;
};

}  // namespace Tovrenix
