/*
 * Turns amounts, scores and times into a small set of labels or bounds. The public functions
 * supply ascending bounds, and the shared helpers find the pair around the value.
 */
#include "analytics/Buckets.h"

#include <initializer_list>

#include <fmt/core.h>

namespace Tovrenix::Melodrift::Buckets {
namespace {

using Bounds = std::initializer_list<int>;

/// For a value that has reached the first bound.
std::string Range(int value, Bounds bounds, bool upperIncluded = false) {
    // Starts at the second bound, so that upper[-1] is the lower end. PaidForLives(50) passes 50
    // and stops at 100, giving "50-100"; BattleScore(100) stops at 100 itself, also giving
    // "50-100".
    for (const int* upper = bounds.begin() + 1; upper != bounds.end(); ++upper)
        if (value < *upper || (upperIncluded && value == *upper))
            return fmt::format("{}-{}", upper[-1], *upper);
    return fmt::format("{}+", bounds.end()[-1]);
}

// Zero keeps a label of its own, apart from small amounts: for PaidForPremium, 0 gives "0" and 40
// gives "<100".
std::string ZeroOrRange(int value, Bounds bounds, bool upperIncluded = false) {
    if (value == 0) return "0";
    if (value < *bounds.begin()) return fmt::format("<{}", *bounds.begin());
    return Range(value, bounds, upperIncluded);
}

}  // namespace

std::string PaidForPremium(int diamonds) {
    return ZeroOrRange(diamonds, {100, 200, 300, 400, 500, 600, 700, 800});
}

std::string PaidForLives(int diamonds) {
    return ZeroOrRange(diamonds, {20, 50, 100, 150, 200, 250, 300, 350});
}

std::string PaidForContinue(int diamonds) {
    return ZeroOrRange(diamonds, {10, 20, 30, 40, 50, 60, 70, 80});
}

std::string Balance(int diamonds) {
    // The bounds begin at 0, so an empty balance falls into "0-20" and needs no label of its own.
    return Range(diamonds, {0, 20, 50, 100, 150, 200, 250, 300, 350, 400});
}

std::string BattleScore(int score) {
    return ZeroOrRange(score, {50, 100, 200, 500, 1000, 2000, 3000}, true);
}

int GetRangeTime(float seconds) {
    for (const int bound : {3, 5, 10, 15, 20, 30, 40, 50})
        if (seconds <= bound) return bound;
    return 60;
}

}  // namespace Tovrenix::Melodrift::Buckets
