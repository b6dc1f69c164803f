#pragma once

#include <optional>
#include <string_view>

#include "core/data/StoreDataModel.h"

namespace Tovrenix::Melodrift {

/// Reads the store song table (docs/formats/game-data.md), skipping the rows that cannot be read. Nothing
/// when a column is missing or named twice, or when no song is left.
std::optional<StoreDataModel> ParseStoreData(std::string_view csv);

}  // namespace Tovrenix::Melodrift
