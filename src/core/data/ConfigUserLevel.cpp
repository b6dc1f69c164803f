/*
 * Reads the rows of the level table and answers lookups by level number.
 */
#include "core/data/ConfigUserLevel.h"

namespace Tovrenix::Melodrift {

std::optional<ConfigUserLevelItem> ConfigUserLevelItem::FromCells(const std::vector<std::string>& cells) {
    // A row is taken whole or not at all: one cell too many, or one that is no number, rejects it.
    if (cells.size() != 5) return std::nullopt;
    const auto level = Strings::ParseInt(cells[0]);
    const auto total = Strings::ParseInt(cells[1]);
    const auto toNext = Strings::ParseInt(cells[2]);
    const auto reward = Strings::ParseInt(cells[3]);
    const auto multiplier = Strings::ParseDouble(cells[4]);
    if (!level || !total || !toNext || !reward || !multiplier) return std::nullopt;
    return ConfigUserLevelItem{*level, *total, *toNext, *reward, static_cast<float>(*multiplier)};
}

const ConfigUserLevelItem* ConfigUserLevel::GetConfigUserByLevel(int level) const {
    return FindRecordByIndex(&ConfigUserLevelItem::level, level);
}

// Counts up from 1. If level 30 needs 0 more experience, the result is 30; if the rows end at 30
// and it still needs some, the result is 31. An empty table gives 1.
int ConfigUserLevel::GetLevelMax() const {
    for (int level = 1;; ++level) {
        const ConfigUserLevelItem* row = GetConfigUserByLevel(level);
        if (!row || row->ExpNeedtoNextLevel <= 0) return level;
    }
}

}  // namespace Tovrenix::Melodrift
