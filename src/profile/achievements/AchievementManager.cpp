/*
 * Holds counters and unlocks achievements when the counters meet their conditions. Each change of
 * a loaded counter passes through one setter, which tells the conditions that watch it; a
 * condition that has just begun to hold leads to the achievements linked to it, and one whose
 * conditions are all met is marked and announced by signal. Equal conditions are stored once, and
 * achievements keep plain pointers to them. A load replaces all three containers together, so
 * those pointers last until the next load.
 */
#include "profile/achievements/AchievementManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "profile/SaturatingAdd.h"

namespace Tovrenix::Melodrift {
namespace {

auto* FindProperty(auto& properties, std::string_view id) {
    const auto found = std::ranges::find(properties, id, &PropertyModel::ID);
    return found == properties.end() ? nullptr : &*found;
}

auto* FindAchievement(auto& achievements, std::string_view id) {
    const auto found = std::ranges::find_if(achievements, [id](auto& each) { return each.data.ID == id; });
    return found == achievements.end() ? nullptr : &*found;
}

}  // namespace

void AchievementManager::Initialize(std::vector<PropertyModel> props, std::vector<AchievementModel> achs) {
    achievements.clear();
    operators.clear();
    properties.clear();
    // Counters go in first, since adding an achievement looks up the counter of each of its
    // conditions.
    for (PropertyModel& property : props) AddAchievementProperty(std::move(property));
    for (AchievementModel& model : achs) AddAchievement(std::move(model));
}

void AchievementManager::AddAchievementProperty(PropertyModel property) {
    if (!FindProperty(properties, property.ID)) return properties.push_back(std::move(property));
    Log::Warning(
        "Trying to add new achievement property, but the collection already contains the same property: {}, "
        "returning existed one.",
        property.ID);
}

void AchievementManager::AddAchievement(AchievementModel model) {
    if (FindAchievement(achievements, model.ID))
        return Log::Warning(
            "Trying to add new achievement, but the collection already contains the same property: {}",
            model.ID);

    Achievement& achievement = achievements.emplace_back(Achievement{std::move(model), {}});
    // Left without links, so that no counter can announce it again.
    if (achievement.data.isUnlocked) return;
    for (const OperatorModel& condition : achievement.data.listConditions) {
        Operator* linked = AddOperator(condition);
        // Stopping here leaves fewer links than conditions. The size check in OnOperatorDone
        // relies on that to keep this achievement from unlocking on the conditions that were
        // found.
        if (!linked)
            return Log::Warning("Can NOT find suitable operator, creating Achievement failed for {}",
                                achievement.data.ID);
        achievement.operators.push_back(linked);
    }
}

// The text of the condition is the key, so two achievements that both ask for "songFinish>9" share
// one operator. A map does not move its elements, which keeps the returned address good while
// others are added.
Operator* AchievementManager::AddOperator(const OperatorModel& condition) {
    if (const PropertyModel* property = FindProperty(properties, condition.propertyID))
        return &operators.try_emplace(condition.ID(), condition, property->currentValue).first->second;
    Log::Warning("Could not find property: {}, can't add operator...", condition.propertyID);
    return nullptr;
}

int AchievementManager::GetPropertyValue(std::string_view id) const {
    if (const PropertyModel* property = FindProperty(properties, id)) return property->currentValue;
    Log::Warning("Trying to get value of not-existing property: {} returning -1", id);
    return -1;
}

void AchievementManager::IncreaseAchievementProperty(std::string_view propertyID, int value) {
    if (PropertyModel* property = FindProperty(properties, propertyID))
        return SetValue(*property, SaturatingAdd(property->currentValue, value));
    Log::Warning("Trying to increase value of not-existing property: {}, skipping...", propertyID);
}

void AchievementManager::SetPropertyValue(std::string_view propertyID, int value) {
    if (PropertyModel* property = FindProperty(properties, propertyID)) return SetValue(*property, value);
    Log::Warning("Trying to set value of not-existing property: {}, skipping...", propertyID);
}

void AchievementManager::ResetPropertiesByTag(std::string_view tag) {
    for (PropertyModel& property : properties)
        if (!tag.empty() && property.tag == tag) SetValue(property, property.initValue);
}

// Only the step from unmet to met goes on: with "songFinish>9", going from 9 to 10 counts and from
// 10 to 11 does not. A handler must not call Initialize, because this loop still holds references
// into the containers that it clears.
void AchievementManager::SetValue(PropertyModel& property, int value) {
    property.currentValue = value;
    // A handler may change this very counter, so each condition reads it afresh.
    for (auto& [id, watcher] : operators)
        if (watcher.Data().propertyID == property.ID && watcher.Evaluate(property.currentValue))
            OnOperatorDone(watcher);
}

void AchievementManager::OnOperatorDone(const Operator& done) {
    for (auto& [data, linked] : achievements) {
        // Passes over achievements that miss a link, do not watch this condition or still have
        // another one open. With two conditions, the first to be met stops here and the second
        // unlocks.
        if (linked.size() != data.listConditions.size() || std::ranges::count(linked, &done) == 0 ||
            !std::ranges::all_of(linked, &Operator::IsCompleted))
            continue;
        data.isUnlocked = true;
        Log::Info("Achievement Completed: {}", data.title);
        OnAchievementUnlocked.Emit(data);
    }
}

const AchievementModel* AchievementManager::GetAchievement(std::string_view id) const {
    if (const Achievement* achievement = FindAchievement(achievements, id)) return &achievement->data;
    Log::Warning("Could NOT found achievement: {}, returning null...", id);
    return nullptr;
}

float AchievementManager::GetAchievementProgress(std::string_view id) const {
    const Achievement* achievement = FindAchievement(achievements, id);
    if (!achievement) return 0;
    float progress = 0;
    // Each condition weighs the same: of two, one completed and one at 5 out of 10 give 0.5 + 0.25
    // = 0.75. Conditions without a link add nothing.
    for (const Operator* linked : achievement->operators)
        progress += linked->Progress() / static_cast<float>(achievement->data.listConditions.size());
    return progress;
}

void AchievementManager::MarkAchievementAsUnlocked(std::string_view id) {
    if (Achievement* achievement = FindAchievement(achievements, id)) achievement->data.isUnlocked = true;
}

void AchievementManager::MarkAchievementAsClaimed(std::string_view id) {
    if (Achievement* achievement = FindAchievement(achievements, id)) achievement->data.isClaimed = true;
}

void AchievementManager::ResetAchievementsByTag(std::string_view tag) {
    for (auto& [data, linked] : achievements) {
        // An empty tag selects nothing, which keeps the untagged achievements out of a reset.
        if (tag.empty() || data.tag != tag) continue;
        data.isUnlocked = data.isClaimed = false;
        for (Operator* watcher : linked) {
            // Forgotten before the counter is set, so that a condition which holds at the initial
            // value counts as newly met.
            watcher->Reset();
            // Needs no null check: an operator is made only for a counter that was found, and
            // counters stay until the next load.
            PropertyModel& property = *FindProperty(properties, watcher->Data().propertyID);
            SetValue(property, property.initValue);
        }
    }
}

std::vector<AchievementModel> AchievementManager::GetAllAchievementsData() const {
    std::vector<AchievementModel> all;
    all.reserve(achievements.size());
    for (const Achievement& achievement : achievements) all.push_back(achievement.data);
    return all;
}

}  // namespace Tovrenix::Melodrift
