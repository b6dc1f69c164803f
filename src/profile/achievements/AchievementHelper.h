#pragma once

#include "core/Singleton.h"
#include "profile/achievements/AchievementManager.h"

namespace Tovrenix::Melodrift {

/// Only `RepeatDaily` has achievements of its own; the others all select the lasting ones.
enum class AchievementType {
    RepeatDaily = 0,
    RepeatWeekly = 1,
    RepeatMonthly = 2,
    RepeatCustom = 3,
    Once = 4
};

/// The game's front of the achievement engine; docs/formats/achievements.md describes tables and dumps.
class AchievementHelper : public Singleton<AchievementHelper> {
public:
    using Rewards = std::vector<AchievementRewardModel>;

    AchievementHelper();
    /// Adds the rows of the two tables. Bad rows are logged and skipped.
    void InitializeWithCSV(std::string_view propertyData, std::string_view achievementData);

    /// Raises a counter.
    void LogAchievement(std::string_view achievementProperty, int value = 1);
    void ResetAchievementsWithTag(std::string_view tag);
    /// Does nothing the second time. The callback pays the rewards.
    void ClaimAchievement(std::string_view id,
                          const std::function<void(const Rewards&)>& onAchievementClaimed);

    std::vector<AchievementModel> GetListAchievements(AchievementType type) const;
    float GetAchievementProgress(std::string_view id) const { return ach.GetAchievementProgress(id); }
    std::vector<std::string> GetUnlockedAchievements() const;
    int GetPropertyValue(std::string_view id) const { return ach.GetPropertyValue(id); }

    /// Clears every mark and resets every counter, so that another profile's dumps can be restored.
    void ForgetProgress();
    std::string DumpCurrentProperties() const;
    std::string DumpUnlockedAndClaimedAchievements() const;
    /// What this unlocks is not reported, and does not mark the profile as changed.
    void RestoreAchievementDataFromDump(std::string_view propertyDump,
                                        std::string_view unlockedAndClaimedAchievementDump);

    void GMIncreaseAchievementProperty(std::string_view id, int value);
    void GMUnlockAchievement(std::string_view id);

private:
    void OnAchievementUnlocked(const AchievementModel& achievement);

    AchievementManager ach;
    /// A counter was raised in this run.
    bool isCollect = false;
    bool isLoading = false;
};

}  // namespace Tovrenix::Melodrift
