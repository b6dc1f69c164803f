/*
 * Builds the sheet shared by the level-up popups and offers the few steps that fill it. Build lays
 * out badge, reward, song grid and collect button from fixed heights, with the caption and the
 * blocker hidden. ShowLevel then writes the numbers and starts the entry, while ShowUnlocks and
 * AddSong are needed only when there are songs. The methods are const because they change the
 * nodes behind the references, not the references.
 */
#include "screens/progress/LevelUpLayout.h"

#include <numbers>

#include "kit/Kit.h"
#include "kit/Motion.h"
#include "kit/RewardDetailView.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float BadgeSize = 380;
constexpr float RewardTop = BadgeSize + 24;
// The offsets add up from the top of the body: the reward starts at 380 + 24 = 404 and the
// unlocked songs at 404 + 140 = 544.
constexpr float UnlocksTop = RewardTop + 140;
constexpr float CaptionHeight = 76;
constexpr float RowGap = 16;
constexpr float Footer = Theme::ButtonHeight + Theme::Gap;
constexpr float SecondsPerTurn = 24;

}  // namespace

LevelUpLayout LevelUpLayout::Build(Node& root) {
    auto& frame = root.Add<PopupFrame>(Place::Fill(), Text::Key("level_up_title"), UnlocksTop + Footer);
    Node& body = frame.body;

    auto& badge = body.Add(Place::Top({BadgeSize, BadgeSize}));
    badge.Add<Sprite>(Place::Centre({860, 860}), "glow", Theme::Amber.WithAlpha(0.35f));
    auto& rays = badge.Add<Sprite>(Place::Centre({700, 700}), "progress/rays", Theme::Amber.WithAlpha(0.55f));
    rays.Animate(SecondsPerTurn, [&rays](float t) { rays.rotation = t * 2 * std::numbers::pi_v<float>; })
        .WithEase(Ease::Linear)
        .Loop();
    badge.Add<Sprite>(Place::Fill(), "progress/level_badge");
    auto& level =
        badge.Add<Label>(Place::Centre({210, 200}), "", Theme::Display.With(&TextStyle::size, 150.f));

    auto& reward = body.Add<Panel>(Place::Top({300, 104}, {0, RewardTop}), Theme::Well, Panel::Round);
    auto& diamonds =
        reward.Add<RewardDetailView>(Place::Column(0), Theme::Title.With(&TextStyle::size, 56.f));
    // Just the kind of reward is set here. ShowLevel writes the amount through lblRuby.
    diamonds.SetReward("diamond", "");

    auto& caption = body.AddInactive<Label>(Place::TopBand(CaptionHeight - RowGap, UnlocksTop), "",
                                            Theme::Body.Colored(Theme::Muted));
    auto& grid = body.Add<Table>(Place::TopBand(0, UnlocksTop + CaptionHeight), Axis::Vertical, RowGap);

    auto& collect = body.Add<PillButton>(Place::BottomBand(Theme::ButtonHeight), "collect",
                                         PillButton::Kind::Primary, Text::Key("level_up_collect"));
    // It belongs to the frame and not to the body, so that it covers the whole sheet, and it takes
    // touches once it is activated.
    auto& blocker = frame.AddInactive(Place::Fill());
    blocker.touchable = true;

    return {frame, badge, level, reward, diamonds.lbRewardValue, caption, grid, collect, blocker};
}

void LevelUpLayout::ShowLevel(int level, int diamonds) const {
    lblLevel.SetText(Text::Number(level));
    lblRuby.SetText("+" + std::to_string(diamonds));
    Motion::PopIn(badge, 0.15f);
    Motion::PopIn(reward, 0.45f);
    // The capture binds to the node itself, so the delayed call does not depend on this layout
    // object.
    badge.After(Seconds(0.35), [&at = badge] { Motion::Celebrate(at); });
}

void LevelUpLayout::ShowUnlocks(Text caption, int rows) const {
    lblLevelUnlock.SetText(std::move(caption));
    lblLevelUnlock.SetActive(true);
    // Two rows need 544 + 76 + 2 * (156 + 16) = 964, plus the footer. The height comes from the
    // count given here, so it must match the number of AddSong calls.
    frame.SetBodyHeight(UnlocksTop + CaptionHeight + rows * (UnlockSongItemView::Height + RowGap) + Footer);
}

UnlockSongItemView& LevelUpLayout::AddSong(SongPtr song) const {
    auto& row = grid.Add<UnlockSongItemView>(Place::TopBand(UnlockSongItemView::Height));
    row.SetSong(std::move(song));
    // The new row is already counted, so the first slides in after 0.62 and the second after 0.74.
    Motion::SlideIn(row, 0.5f + 0.12f * grid.Children().size(), {0, 40});
    return row;
}

}  // namespace Tovrenix::Melodrift
