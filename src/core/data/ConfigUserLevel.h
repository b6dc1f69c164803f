#pragma once

#include "core/files/GConfigDataTable.h"

namespace Tovrenix::Melodrift {

struct ConfigUserLevelItem {
    int level = 0;
    /// The total experience at which this level is reached.
    int EXPInTotal = 0;
    /// 0 or less on the last level.
    int ExpNeedtoNextLevel = 0;
    /// Diamonds given on reaching this level.
    int RewardRuby = 0;
    float MultiExp = 0;
    /// Not part of the text.
    int maxTurn = 15;

    static std::optional<ConfigUserLevelItem> FromCells(const std::vector<std::string>& cells);
};

/// The table of player levels.
class ConfigUserLevel : public GConfigDataTable<ConfigUserLevelItem> {
public:
    /// Null when the level is missing. A download can replace the table, so do not keep the row.
    const ConfigUserLevelItem* GetConfigUserByLevel(int level) const;
    /// The first level that is the last one or is missing.
    int GetLevelMax() const;
};

}  // namespace Tovrenix::Melodrift
