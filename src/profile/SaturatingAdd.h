#pragma once

#include <climits>

namespace Tovrenix::Melodrift {

/// A sum that stops at the limits of an `int`. Balances and counters come from files and servers, and
/// must not wrap round.
constexpr int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

}  // namespace Tovrenix::Melodrift
