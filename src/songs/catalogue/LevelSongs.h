#pragma once

#include <cstddef>

#include "core/data/SongDataModel.h"

namespace Tovrenix::Melodrift {

/// From the second level on, a level brings this many new songs at most; its popup lists them.
constexpr std::size_t MostSongsALevel = 3;

/// Gives the player the songs that come with a level, three at most, and answers with them. It marks the
/// profile as changed and saves nothing; a second call does no harm.
SongList UnlockSongsOfLevel(int level);

}  // namespace Tovrenix::Melodrift
