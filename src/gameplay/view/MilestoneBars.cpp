/*
 * Keeps bars with prizes in two groups laid on top of each other, of which one is visible: stars
 * until that many milestones are reached, crowns from then on. Award lights a prize and lets its
 * bar glow, and Reset empties the bars for a new run.
 */
#include "gameplay/view/MilestoneBars.h"

#include "gameplay/session/Milestones.h"
#include "gameplay/view/PlayTheme.h"
#include "kit/Motion.h"

namespace Tovrenix::Melodrift {

MilestoneBars::MilestoneBars()
    : stars(Add<Panel>(Place::Fill(), Theme::Well, Panel::Round)),
      crowns(Add<Panel>(Place::Fill(), Theme::Well, Panel::Round)) {
    constexpr float Pitch = 244;
    constexpr Vec2 PrizeSize{58, 58};
    for (int i = 0; i < Milestones::Count; ++i) {
        const bool isStar = i < Milestones::Stars;
        // The remainder starts the crowns at the left again: with three stars, index 4 gets 32 +
        // 244 * 1 = 276, as index 1 does.
        const float left = 32 + Pitch * (i % Milestones::Stars);
        Node& group = isStar ? stars : crowns;
        const Place prizePlace = Place::Left(PrizeSize, {left + 170, -2});
        milestones[i] = {
            &group.Add<ProgressBar>(Place::Left({160, 16}, {left, 0}), Theme::BrightGlass, Theme::Aqua),
            &group.Add<Sprite>(prizePlace, isStar ? "star_empty" : "crown_empty"),
            &group.Add<Sprite>(prizePlace, isStar ? "star" : "crown")};
    }
}

void MilestoneBars::Reset(int reached) {
    for (const Milestone& milestone : milestones) {
        milestone.bar->value = 0;
        milestone.outline->SetActive(true);
        milestone.prize->SetActive(false);
    }
    ShowGroup(reached);
}

void MilestoneBars::Award(int reached) {
    constexpr float GlowTime = 3;
    // The last star is not lit, since its whole group gives way to the crowns at that moment.
    if (reached == Milestones::Stars) {
        ShowGroup(reached);
        Motion::Punch(crowns, 1.2f);
        return;
    }
    // `reached` has to be at least 1 here, and with three stars 4 lights index 3, the first crown.
    const Milestone& milestone = milestones[reached - 1];
    milestone.outline->SetActive(false);
    milestone.prize->SetActive(true);
    Motion::Punch(*milestone.prize, 2.4f);
    milestone.bar->value = 1;
    Animate(GlowTime, [bar = milestone.bar](float t) {
        bar->bar = Lerp(Theme::Amber, Theme::Aqua, t);
    }).WithEase(Ease::InQuad);
}

void MilestoneBars::ShowGroup(int reached) {
    stars.SetActive(reached < Milestones::Stars);
    crowns.SetActive(reached >= Milestones::Stars);
}

}  // namespace Tovrenix::Melodrift
