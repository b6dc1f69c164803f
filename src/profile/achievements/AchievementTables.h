#pragma once

#include <functional>
#include <string_view>

#include "profile/achievements/AchievementModel.h"

/// Reads the CSV texts of the achievement engine. Each has a header line; bad rows are logged and skipped.
namespace Tovrenix::Melodrift::AchievementTables {

using Row = std::vector<std::string>;

/// Hands over each row that has at least `cells` cells. `read` answers whether it could use the row.
void ForEachRow(std::string_view csv, std::size_t cells, const std::function<bool(const Row&)>& read);

void ReadProperties(std::string_view csv, std::vector<PropertyModel>& into);
void ReadAchievements(std::string_view csv, std::vector<AchievementModel>& into);

}  // namespace Tovrenix::Melodrift::AchievementTables
