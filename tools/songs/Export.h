#pragma once

#include <string>

#include "Arrangement.h"

namespace Tovrenix::Melodrift::SongBaker {

/// A row is a quarter note. Track 0 holds the piano's sounds and, if asked for, track 1 the tiles.
std::string ToMidi(const Arrangement& song, int rowsPerMinute, bool withTiles);

/// A JSON score of one chapter, with a segment for each bar.
std::string ToScore(const Arrangement& song, int baseBpm);

}  // namespace Tovrenix::Melodrift::SongBaker
