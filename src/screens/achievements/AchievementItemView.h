#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "kit/Card.h"
#include "kit/Medallion.h"
#include "kit/RewardDetailView.h"
#include "profile/achievements/AchievementModel.h"

namespace Tovrenix::Melodrift {

/// One row of the achievement list, named after the achievement that it shows.
class AchievementItemView : public Card {
public:
    static constexpr float Height = 208;

    AchievementItemView();
    void RefreshItemView(const AchievementModel& shown, float progress);
    /// Stamps the row with a flourish, and sends its reward to the menu bar.
    void PlayClaim();
    const AchievementModel& Model() const { return model; }

    Signal<AchievementItemView&> OnClaimAchievement;

private:
    Medallion& badge;
    Node& words;
    Label& lbTitle;
    Label& lbDescription;
    ProgressBar& progressBar;
    Node& status;
    RewardDetailView& rewardDetail;
    Label& lblProgress;
    Button& btnClaim;
    Node& imgCompletedStamp;
    AchievementModel model;
};

}  // namespace Tovrenix::Melodrift
