#pragma once

#include "profile/achievements/AchievementModel.h"

namespace Tovrenix::Melodrift {

/// A condition that watches its counter. All achievements with the same condition share one.
class Operator {
public:
    static constexpr std::string_view ACTIVE_IF_GREATER_THAN = ">";
    static constexpr std::string_view ACTIVE_IF_LESS_THAN = "<";
    static constexpr std::string_view ACTIVE_IF_EQUALS_TO = "=";

    /// Evaluates nothing: that waits for the counter's first change.
    Operator(OperatorModel condition, int value);

    /// Takes the counter's new value. True when the condition has just begun to hold.
    bool Evaluate(int value);
    void Reset() { completed = false; }

    const OperatorModel& Data() const { return data; }
    bool IsCompleted() const { return completed; }
    /// 1 when completed, else the value over the target, unclamped.
    float Progress() const;

private:
    OperatorModel data;
    int currentValue;
    bool completed = false;
};

}  // namespace Tovrenix::Melodrift
