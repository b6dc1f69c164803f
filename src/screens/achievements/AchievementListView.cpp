/*
 * Shows the achievements of one type in a list of reused rows and carries out claims.
 * RefreshAchievementList fetches the data and sets the row count, and onRowShown fills a row from
 * the entry at its index. A claim goes from the row's signal to the helper, which gets
 * OnAchievementClaimed to credit the rewards.
 */
#include "screens/achievements/AchievementListView.h"

#include "analytics/AnalyticsHelper.h"
#include "core/audio/AudioEffect.h"
#include "kit/EmptyState.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float RowGap = 16;

// Types are matched by substring, diamonds first. A type that contains neither word credits
// nothing.
void OnAchievementClaimed(const AchievementHelper::Rewards& rewards) {
    for (const auto& [type, value] : rewards) {
        if (type.find("diamond") != std::string::npos)
            ProfileHelper::Instance().AddDiamonds(value);
        else if (type.find("life") != std::string::npos)
            ProfileHelper::Instance().AddLives(value);
    }
}

}  // namespace

AchievementListView::AchievementListView(std::string controlName, AchievementType achievementType)
    : RecycledList(std::move(controlName), AchievementItemView::Height, RowGap),
      achievementType(achievementType),
      empty(AddInactive<EmptyState>(Place::Centre(EmptyState::DefaultSize), "emoji_events",
                                    Text::Key("achievements_none"))) {
    // The claim signal is connected when a row is created, not when it is shown; a reused row
    // would otherwise gain another connection each time and claim repeatedly.
    onRowCreated.Connect(*this, [this](AchievementItemView& row) {
        row.OnClaimAchievement.Connect(this, &AchievementListView::OnClaimingAchievement);
    });
    onRowShown.Connect(*this, [this](AchievementItemView& row, int index) {
        const AchievementModel& model = listItemData[index];
        row.RefreshItemView(model, AchievementHelper::Instance().GetAchievementProgress(model.ID));
    });
}

void AchievementListView::RefreshAchievementList() {
    listItemData = AchievementHelper::Instance().GetListAchievements(achievementType);
    empty.SetActive(listItemData.empty());
    // The data has to be in place before the count, since showing a row indexes listItemData.
    SetCount(static_cast<int>(listItemData.size()));
}

std::optional<int> AchievementListView::FirstClaimable() const {
    for (int i = 0; i < Count(); ++i)
        if (listItemData[i].isUnlocked && !listItemData[i].isClaimed) return i;
    return std::nullopt;
}

// The animation precedes the refresh because it reads the row's current achievement, which a
// refresh may replace. The signal comes last: its listener asks FirstClaimable, which must already
// see the claim.
void AchievementListView::OnClaimingAchievement(AchievementItemView& item) {
    AnalyticsHelper::Instance().LogAchievementClaimed(item.Model().ID);
    AchievementHelper::Instance().ClaimAchievement(item.Model().ID, OnAchievementClaimed);
    ProfileHelper::Instance().SaveUserData();
    AudioEffect::Instance().PlaySound(Clips::Reward);
    item.PlayClaim();
    RefreshAchievementList();
    onClaimed.Emit();
}

}  // namespace Tovrenix::Melodrift
