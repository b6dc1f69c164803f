#pragma once

#include <string>

namespace Tovrenix::Melodrift::Buckets {

// Dashboards group by exact value, so wide-ranging figures are reported as ranges.

// These four leave out a range's upper bound.
std::string PaidForPremium(int diamonds);
std::string PaidForLives(int diamonds);
std::string PaidForContinue(int diamonds);
std::string Balance(int diamonds);

/// A range includes its upper bound.
std::string BattleScore(int score);
/// The first of 3, 5, 10, 15, 20, 30, 40 and 50 that is not exceeded, else 60.
int GetRangeTime(float seconds);

}  // namespace Tovrenix::Melodrift::Buckets
