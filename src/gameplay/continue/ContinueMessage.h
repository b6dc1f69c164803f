#pragma once

#include <algorithm>

#include "engine/text/Text.h"
#include "gameplay/session/Milestones.h"

namespace Tovrenix::Melodrift {

/// Where a lost run stands.
struct RunStanding {
    int milestones = 0;
    int score = 0;
    int bestScore = 0;
    int tilesTillNext = 0;
    bool isFirstSong = false;
};

/// What the continue popup says to keep the player going.
struct ContinueMessage {
    Text text;
    /// The milestone to picture, from 1 to 6; 0 for none.
    int nextMilestone = 0;
};

/// Far from the best score it points to the next star or crown, else to that score.
inline ContinueMessage ChooseContinueMessage(const RunStanding& run) {
    const std::int64_t pointsShort = std::int64_t{run.bestScore} - run.score;
    if (run.isFirstSong || (pointsShort >= 1 && run.score <= pointsShort)) {
        if (run.milestones >= Milestones::Count) return {};
        // A milestone can be due and not yet given.
        return {Text::Key("pu_continue_supportive").With(std::max(run.tilesTillNext, 1)), run.milestones + 1};
    }
    if (pointsShort < 1) return {Text::Key("pu_continue_encourage_2").With(run.score)};
    return {Text::Key("pu_continue_encourage_1").With(pointsShort)};
}

}  // namespace Tovrenix::Melodrift
