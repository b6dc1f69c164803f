/*
 * Compares a counter's value with a target and remembers the last answer, so that it can report
 * the moment a condition starts to hold rather than the whole time it holds.
 */
#include "profile/achievements/Operator.h"

#include <optional>
#include <utility>

#include "engine/base/Log.h"

namespace Tovrenix::Melodrift {
namespace {

/// Nothing for an unknown expression.
std::optional<bool> Holds(const OperatorModel& condition, int value) {
    if (condition.expressionString == Operator::ACTIVE_IF_GREATER_THAN) return value > condition.targetValue;
    if (condition.expressionString == Operator::ACTIVE_IF_LESS_THAN) return value < condition.targetValue;
    // A counter may jump past its target: going from 8 to 11 still meets "=10".
    if (condition.expressionString == Operator::ACTIVE_IF_EQUALS_TO) return value >= condition.targetValue;
    return std::nullopt;
}

}  // namespace

Operator::Operator(OperatorModel condition, int value) : data(std::move(condition)), currentValue(value) {
    if (!Holds(data, value).has_value())
        Log::Warning(
            "Trying to initialize an Achievement Operator with an invalid expression string of {}. "
            "Skipping...",
            data.expressionString);
}

bool Operator::Evaluate(int value) {
    currentValue = value;
    // An unknown expression counts as unmet, so such a condition is never completed.
    const bool wasCompleted = std::exchange(completed, Holds(data, value).value_or(false));
    return completed && !wasCompleted;
}

float Operator::Progress() const {
    if (completed) return 1;
    // A target of 0 would divide by zero; 3 of 4 gives 0.75.
    return data.targetValue == 0 ? 0
                                 : static_cast<float>(currentValue) / static_cast<float>(data.targetValue);
}

}  // namespace Tovrenix::Melodrift
