#pragma once

#include "Arrangement.h"
#include "songs/LevelDataModel.h"

namespace Tovrenix::Melodrift::SongBaker {

/// Throws unless the tiles that the game built are those of the source, and a player who plays them all
/// hears every written note, at its written time, and no other.
void Audit(const Arrangement& song, LevelDataModel level, const std::vector<TileData>& tiles);

}  // namespace Tovrenix::Melodrift::SongBaker
