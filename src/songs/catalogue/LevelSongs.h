#pragma once

#include "core/data/SongDataModel.h"

namespace Tovrenix::Melodrift {

/// Gives the player the songs that come with a level, three at most, and answers with them. It marks the
/// profile as changed and saves nothing; a second call does no harm.
SongList UnlockSongsOfLevel(int level);

}  // namespace Tovrenix::Melodrift
