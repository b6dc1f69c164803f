#pragma once

#include <optional>
#include <string_view>

#include "songs/LevelDataModel.h"

namespace Tovrenix::Melodrift {

/// Decodes a JSON score by the rules of the song's variant, `isRiredEraze`. Nothing when the text is no
/// score; a note that cannot be read is logged and passed over.
std::optional<LevelDataModel> DecodeScoreLevel(const SongDataModel& song, std::string_view json);

}  // namespace Tovrenix::Melodrift
