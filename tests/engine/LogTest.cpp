/*
 * Checks that a log line belongs to the game in use when it is written and shows up in that game's
 * log once it steps. Lines that no game picks up must not surface in one started later.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

using testing::ElementsAre;

TEST(Log, TwoGamesSideBySideKeepTheirOwnLines) {
    Sandbox first, second;
    first.Use();
    Log::Info("tuning the first piano");
    second.Use();
    Log::Info("tuning the second piano");
    first.Use();
    Log::Warning("a string snapped");

    first.Step(), second.Step();
    EXPECT_THAT(first.log, ElementsAre("tuning the first piano", "a string snapped"));
    EXPECT_THAT(second.log, ElementsAre("tuning the second piano"));
}

TEST(Log, LinesWrittenWhereNoGameRunsReachNoLaterGame) {
    Log::Info("before any game");
    // Held in an optional so that the game can end mid-test, before a step has delivered its line.
    std::optional<Sandbox> ended(std::in_place);
    Log::Info("left behind");
    ended.reset();
    Log::Error("after the last game");

    Sandbox next;
    next.Step();
    for (const char* line : {"before any game", "left behind", "after the last game"})
        EXPECT_FALSE(next.Logged(line)) << line;
}

}  // namespace
}  // namespace Tovrenix::Melodrift
