/*
 * Holds play to its limits: onset delays stay positive and within 0.001 from first to last, and
 * the counted allocations are zero.
 */
#include <gtest/gtest.h>

#include "support/CrownedPlay.h"
#include "support/Onsets.h"

namespace Tovrenix::Melodrift {
namespace {

TEST(PlayBudget, TheFrameRateDoesNotShakeTheRhythm) {
    const std::vector<double> delays = MeasureOnsetDelays(8);
    EXPECT_LT(delays.back() - delays.front(), 0.001);
    EXPECT_GT(delays.front(), 0);
}

TEST(PlayBudget, APlainFrameAllocatesNothing) {
    EXPECT_EQ(CrownedPlay().CountAllocations(10), 0);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
