#pragma once

#include <map>

#include "engine/base/Signal.h"
#include "profile/achievements/Operator.h"

namespace Tovrenix::Melodrift {

/// Counters, and achievements that unlock when all their conditions on those hold. It knows nothing
/// of the game. Unknown ids are logged and change nothing.
class AchievementManager {
public:
    /// Replaces all that it holds. Of two rows with one id the first counts.
    void Initialize(std::vector<PropertyModel> props, std::vector<AchievementModel> achs);

    /// -1 for an unknown id.
    int GetPropertyValue(std::string_view id) const;
    void IncreaseAchievementProperty(std::string_view propertyID, int value);
    void SetPropertyValue(std::string_view propertyID, int value);
    void ResetPropertiesByTag(std::string_view tag);

    const AchievementModel* GetAchievement(std::string_view id) const;
    /// The mean progress of its conditions, unclamped.
    float GetAchievementProgress(std::string_view id) const;
    void MarkAchievementAsUnlocked(std::string_view id);
    void MarkAchievementAsClaimed(std::string_view id);
    /// Also resets the counters that they watch, whoever else watches those.
    void ResetAchievementsByTag(std::string_view tag);

    /// Both are in load order.
    const std::vector<PropertyModel>& GetAllPropertiesData() const { return properties; }
    std::vector<AchievementModel> GetAllAchievementsData() const;

    /// A handler may change counters.
    Signal<const AchievementModel&> OnAchievementUnlocked;

private:
    struct Achievement {
        AchievementModel data;
        /// One for each condition, up to the first whose counter is unknown.
        std::vector<Operator*> operators;
    };

    void AddAchievementProperty(PropertyModel property);
    void AddAchievement(AchievementModel model);
    Operator* AddOperator(const OperatorModel& condition);
    void SetValue(PropertyModel& property, int value);
    void OnOperatorDone(const Operator& done);

    std::vector<PropertyModel> properties;
    std::map<std::string, Operator> operators;
    std::vector<Achievement> achievements;
};

}  // namespace Tovrenix::Melodrift
