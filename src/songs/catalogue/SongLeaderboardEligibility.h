#pragma once

#include "core/data/SongDataModel.h"

namespace Tovrenix::Melodrift {

enum class SongGlobalLeaderboardStatus { Eligible = 0, LackStars = 1, LackScore = 2 };

/// Whether the player has done well enough at a song to see its worldwide ranking.
SongGlobalLeaderboardStatus GlobalLeaderboardEligibility(const SongDataModel& song);

inline bool CanViewGlobalLeaderboard(const SongDataModel& song) {
    return GlobalLeaderboardEligibility(song) == SongGlobalLeaderboardStatus::Eligible;
}

}  // namespace Tovrenix::Melodrift
