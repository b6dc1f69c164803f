/*
 * Joins the achievement engine to the rest of the game. Counter changes go down to the engine,
 * which answers through its unlock signal; the handler here then raises the attention flag,
 * reports to analytics and marks the profile as changed. Progress leaves and returns as two CSV
 * texts, one for counters and one for marks. The tables have to be loaded before a dump is
 * restored, because a dump holds only ids and values, and ids that the engine does not know are
 * dropped.
 */
#include "profile/achievements/AchievementHelper.h"

#include "analytics/AnalyticsHelper.h"
#include "core/data/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementTables.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr std::string_view DailyTag = "daily";

}  // namespace

AchievementHelper::AchievementHelper() {
    ach.OnAchievementUnlocked.Connect(this, &AchievementHelper::OnAchievementUnlocked);
}

void AchievementHelper::InitializeWithCSV(std::string_view propertyData, std::string_view achievementData) {
    // Works on copies of what the engine holds and appends to them, so a second call keeps the
    // counters and marks of the first. Earlier rows stay in front and therefore win over later
    // ones with the same id.
    std::vector<PropertyModel> listProperties = ach.GetAllPropertiesData();
    std::vector<AchievementModel> listAchievements = ach.GetAllAchievementsData();
    AchievementTables::ReadProperties(propertyData, listProperties);
    AchievementTables::ReadAchievements(achievementData, listAchievements);
    ach.Initialize(std::move(listProperties), std::move(listAchievements));
}

void AchievementHelper::LogAchievement(std::string_view achievementProperty, int value) {
    // Set before the increase, since the unlock handler runs inside that call and reads it.
    isCollect = true;
    ach.IncreaseAchievementProperty(achievementProperty, value);
    ProfileHelper::Instance().MarkUserDataChanged();
}

void AchievementHelper::OnAchievementUnlocked(const AchievementModel& achievement) {
    if (isLoading) return;
    GameManager::Instance().SessionData().needAttentionAchievement = true;
    AnalyticsHelper::Instance().LogAchievementUnlocked(achievement.ID);
    Log::Info("OnAchievementUnlocked");
    // A finished daily achievement itself raises a counter, so this handler can be entered again
    // before the outer unlock is through.
    if (achievement.tag == DailyTag && isCollect) LogAchievement("finishQuest");
    ProfileHelper::Instance().MarkUserDataChanged();
}

void AchievementHelper::ResetAchievementsWithTag(std::string_view tag) {
    ach.ResetAchievementsByTag(tag);
    ProfileHelper::Instance().MarkUserDataChanged();
}

void AchievementHelper::ClaimAchievement(std::string_view id,
                                         const std::function<void(const Rewards&)>& onAchievementClaimed) {
    const AchievementModel* achievement = ach.GetAchievement(id);
    if (!achievement || achievement->isClaimed) return;
    // Marked before the callback runs, so that a claim made from within it finds the mark and
    // returns.
    ach.MarkAchievementAsClaimed(id);
    if (onAchievementClaimed) {
        onAchievementClaimed(achievement->listReward);
        AnalyticsHelper::Instance().LogAchievementClaimed(achievement->ID);
    }
    ProfileHelper::Instance().MarkUserDataChanged();
}

std::vector<AchievementModel> AchievementHelper::GetListAchievements(AchievementType type) const {
    std::vector<AchievementModel> list = ach.GetAllAchievementsData();
    std::erase_if(list, [type](const AchievementModel& model) {
        // Daily asks for a tag that contains the word; the other types keep only rows with an
        // empty tag, so one tagged "weekly" appears in neither list.
        return type == AchievementType::RepeatDaily ? model.tag.find(DailyTag) == std::string::npos
                                                    : !model.tag.empty();
    });
    return list;
}

std::vector<std::string> AchievementHelper::GetUnlockedAchievements() const {
    std::vector<std::string> ids;
    for (const AchievementModel& model : ach.GetAllAchievementsData())
        if (model.isUnlocked) ids.push_back(model.ID);
    return ids;
}

std::string AchievementHelper::DumpCurrentProperties() const {
    if (ach.GetAllPropertiesData().empty()) Log::Info("All properties data return as null!");
    std::string dump = "ID,current value\n";
    for (const PropertyModel& property : ach.GetAllPropertiesData())
        dump += fmt::format("{},{}\n", property.ID, property.currentValue);
    return dump;
}

std::string AchievementHelper::DumpUnlockedAndClaimedAchievements() const {
    std::string dump = "ID,isunlocked,isclaimed\n";
    // An achievement that is unlocked but not claimed gives "id,x,"; one with neither mark gets no
    // row.
    for (const AchievementModel& model : ach.GetAllAchievementsData())
        if (model.isUnlocked || model.isClaimed)
            dump +=
                fmt::format("{},{},{}\n", model.ID, model.isUnlocked ? "x" : "", model.isClaimed ? "x" : "");
    return dump;
}

void AchievementHelper::ForgetProgress() {
    std::vector<PropertyModel> properties = ach.GetAllPropertiesData();
    std::vector<AchievementModel> achievements = ach.GetAllAchievementsData();
    for (PropertyModel& property : properties) property.currentValue = property.initValue;
    for (AchievementModel& achievement : achievements) achievement.isUnlocked = achievement.isClaimed = false;
    // Goes through Initialize because the lists are copies, and because the conditions must forget
    // that they were met.
    ach.Initialize(std::move(properties), std::move(achievements));
}

void AchievementHelper::RestoreAchievementDataFromDump(std::string_view propertyDump,
                                                       std::string_view unlockedAndClaimedAchievementDump) {
    using AchievementTables::Row;
    // Setting counters below can complete conditions and fire the unlock signal, which the handler
    // ignores while this is set.
    isLoading = true;
    // Rows can only add marks, not clear them, so those of a previous profile have to be forgotten
    // first.
    AchievementTables::ForEachRow(unlockedAndClaimedAchievementDump, 3, [this](const Row& row) {
        if (!row[1].empty()) ach.MarkAchievementAsUnlocked(row[0]);
        if (!row[2].empty()) ach.MarkAchievementAsClaimed(row[0]);
        return true;
    });
    AchievementTables::ForEachRow(propertyDump, 2, [this](const Row& row) {
        const std::optional<int> value = Strings::ParseInt(row[1]);
        if (value) ach.SetPropertyValue(row[0], *value);
        return value.has_value();
    });
    isLoading = false;
}

void AchievementHelper::GMIncreaseAchievementProperty(std::string_view id, int value) {
    LogAchievement(id, value);
    Log::Info("Achievement increased");
}

void AchievementHelper::GMUnlockAchievement(std::string_view id) {
    ach.MarkAchievementAsUnlocked(id);
    Log::Info("Achievement unlocked");
}

}  // namespace Tovrenix::Melodrift
