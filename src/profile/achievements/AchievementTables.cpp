/*
 * Turns the two CSV texts into models. One shared loop skips the header, checks the number of
 * cells and logs each row that its reader turns down; the readers convert the cells, with
 * conditions and rewards parsed as JSON lists. Usable rows are appended to the caller's list, and
 * duplicates are left for the engine to settle.
 */
#include "profile/achievements/AchievementTables.h"

#include "engine/base/CSVReader.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/Json.h"

namespace Tovrenix::Melodrift::AchievementTables {
namespace {

// In the order of the table's columns, as the values are used as cell indexes.
enum Column : std::size_t { Id, Title, Description, Icon, Conditions, Rewards, Active, Hidden, Tag };

std::string OptionalCell(const Row& row, std::size_t column) {
    return column < row.size() ? row[column] : "";
}

/// Reads [["songFinish",">",9]].
bool ReadConditions(const std::string& cell, std::vector<OperatorModel>& into) {
    const Json list = Json::Parse(cell).value_or(Json());
    for (const Json& item : list.Items()) {
        if (!item[0].IsString() || !item[1].IsString() || !item[2].IsNumber()) return false;
        into.push_back({item[0].AsString(), item[1].AsString(), item[2].AsInt()});
    }
    // An empty list passes here and is dealt with by the caller; JSON that is no list is turned
    // down.
    return list.IsArray();
}

/// Reads [[20,"diamond"],[2,"life"]].
bool ReadRewards(const std::string& cell, std::vector<AchievementRewardModel>& into) {
    const Json list = Json::Parse(cell).value_or(Json());
    for (const Json& item : list.Items()) {
        if (!item[0].IsNumber() || !item[1].IsString()) return false;
        // The cell has the amount first and the model the type: [20,"diamond"] becomes type
        // "diamond", value 20.
        into.push_back({item[1].AsString(), item[0].AsInt()});
    }
    return list.IsArray();
}

}  // namespace

void ForEachRow(std::string_view csv, std::size_t cells, const std::function<bool(const Row&)>& read) {
    const std::vector<Row> rows = CSVReader::LoadFromString(csv);
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].size() < cells || !read(rows[i]))
            Log::Warning("Skipping row {} of the achievement data: {}", i, Strings::Join(rows[i], ","));
}

void ReadProperties(std::string_view csv, std::vector<PropertyModel>& into) {
    ForEachRow(csv, 2, [&into](const Row& row) {
        const std::optional<int> value = Strings::ParseInt(row[1]);
        // The starting value also becomes the current one, until something changes the counter.
        if (value) into.push_back({row[0], *value, *value, OptionalCell(row, 2)});
        return value.has_value();
    });
}

void ReadAchievements(std::string_view csv, std::vector<AchievementModel>& into) {
    // Tag is 8, so a row needs the eight cells before it, and the tag itself may be absent.
    ForEachRow(csv, Tag, [&into](const Row& row) {
        AchievementModel model{.ID = row[Id],
                               .title = row[Title],
                               .description = row[Description],
                               .icon = row[Icon],
                               .isActive = !row[Active].empty(),
                               .isHidden = !row[Hidden].empty(),
                               .tag = OptionalCell(row, Tag)};
        if (!ReadConditions(row[Conditions], model.listConditions) ||
            !ReadRewards(row[Rewards], model.listReward))
            return false;
        // Logged here and answered with true, so that the loop does not log the row a second time.
        if (model.listConditions.empty())
            Log::Warning("Trying to add new achievement with NULL data, skipping...");
        else
            into.push_back(std::move(model));
        return true;
    });
}

}  // namespace Tovrenix::Melodrift::AchievementTables
