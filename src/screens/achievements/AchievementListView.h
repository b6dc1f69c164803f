#pragma once

#include "engine/widgets/RecycledList.h"
#include "profile/achievements/AchievementHelper.h"
#include "screens/achievements/AchievementItemView.h"

namespace Tovrenix::Melodrift {

/// The achievements of one kind, to scroll through and claim.
class AchievementListView : public RecycledList<AchievementItemView> {
public:
    AchievementListView(std::string controlName, AchievementType achievementType);

    void RefreshAchievementList();
    /// The row of the first reward that waits; nothing when none does.
    std::optional<int> FirstClaimable() const;

    Signal<> onClaimed;

private:
    void OnClaimingAchievement(AchievementItemView& item);

    AchievementType achievementType;
    std::vector<AchievementModel> listItemData;
    Node& empty;
};

}  // namespace Tovrenix::Melodrift
