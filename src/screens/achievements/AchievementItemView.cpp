/*
 * Lays out one achievement row and switches it between three states: locked, claimable and
 * claimed. The constructor builds every part once; RefreshItemView then sets them for the
 * achievement passed in, since the list reuses rows. A press on the claim button only emits
 * OnClaimAchievement with the row itself. The list does the claiming and calls PlayClaim back for
 * the animation.
 */
#include "screens/achievements/AchievementItemView.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/scenes/SceneManager.h"
#include "kit/Motion.h"
#include "kit/PillButton.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float Padding = 26;
constexpr float BadgeSize = 116;
constexpr float StatusWidth = 220;
constexpr float StatusHeight = 92;

/// A downloaded table may name pictures that we lack; those get the first of these.
constexpr std::string_view Symbols[] = {
    "emoji_events",    "music_note",   "star", "touch_app", "replay",  "videocam",
    "event_available", "auto_awesome", "mood", "thumb_up",  "whatshot"};

// For an unknown name the search ends at index 11, the size of the table, and 11 % 11 gives 0. A
// known name keeps its own index, such as 2 for "star".
std::size_t SymbolIndex(std::string_view icon) {
    return static_cast<std::size_t>(std::ranges::find(Symbols, icon) - Symbols) % std::size(Symbols);
}

/// "75%", "33.33%"
std::string PercentText(float progress) {
    // Rounds to hundredths of a percent: a third becomes 3333.33, then 3333, then 33.33. The
    // double literal keeps the arithmetic in double, so the printed number shows no float noise.
    return fmt::format("{}%", std::round(progress * 10000.0) / 100);
}

}  // namespace

// The references bind in the order in which the class declares them, so words and status must stay
// declared ahead of the parts that are added to them.
AchievementItemView::AchievementItemView()
    : badge(Add<Medallion>(Place::Left({BadgeSize, BadgeSize}, {Padding, 0}), "")),
      words(Add(Place::Inset(BadgeSize + 2 * Padding, 20, StatusWidth + 2 * Padding, Padding))),
      lbTitle(words.Add<Label>(Place::TopBand(56), "", Theme::Heading.With(&TextStyle::size, 42.f).Left())),
      lbDescription(words.Add<Label>(Place::TopBand(84, 54), "",
                                     Theme::Caption.With(&TextStyle::size, 31.f).Left().Wrapped())),
      progressBar(words.Add<ProgressBar>(Place::BottomBand(16), Theme::Well, Theme::Aqua)),
      status(Add(Place::Right({StatusWidth, Height - 36}, {Padding, 0}))),
      rewardDetail(status.Add<RewardDetailView>(Place::Top({0, 70}))),
      lblProgress(
          status.Add<Label>(Place::BottomBand(StatusHeight), "", Theme::Heading.Colored(Theme::Muted))),
      btnClaim(status.Add<PillButton>(Place::BottomBand(StatusHeight), "claim", PillButton::Kind::Primary,
                                      Text::Key("achievements_claim"))),
      imgCompletedStamp(
          status.Add<Icon>(Place::Bottom({StatusHeight, StatusHeight}), "check_circle", Theme::Mint)) {
    imgCompletedStamp.name = "completed";
    lblProgress.name = "progress";
    outlineWidth = 3;
    btnClaim.onClick.Connect(*this, [this] { OnClaimAchievement.Emit(*this); });
}

void AchievementItemView::RefreshItemView(const AchievementModel& shown, float progress) {
    // The row keeps its own copy, because the list replaces its data on each refresh while Model
    // and PlayClaim still need the achievement shown.
    model = shown;
    name = model.ID;
    const bool claimable = model.isUnlocked && !model.isClaimed;
    const bool done = model.isUnlocked && model.isClaimed;
    outline = claimable ? Theme::Amber : Theme::Clear;
    // A claimed row fades to half, but status itself is not dimmed, so the stamp inside it keeps
    // its full strength.
    words.alpha = badge.alpha = rewardDetail.alpha = done ? 0.5f : 1;

    const std::size_t symbol = SymbolIndex(model.icon);
    badge.icon.SetText(std::string(Symbols[symbol]));
    // The accent follows from the symbol's index, so a given picture has the same colour in every
    // row.
    badge.disc.fill = Theme::Accents[symbol % std::size(Theme::Accents)];
    badge.glow.SetActive(false);
    lbTitle.SetText(Text::Key(model.title));
    lbDescription.SetText(Text::Key(model.description));
    // An unlocked achievement shows a full bar whatever progress was passed in.
    progressBar.value = model.isUnlocked ? 1 : Clamp01(progress);
    progressBar.bar = model.isUnlocked ? Theme::Mint : Theme::Aqua;

    lblProgress.SetText(PercentText(progress));
    // The percentage, the button and the stamp share the bottom of the status area. These three
    // conditions exclude each other, so exactly one part is visible.
    lblProgress.SetActive(!model.isUnlocked);
    btnClaim.SetActive(claimable);
    imgCompletedStamp.SetActive(done);

    rewardDetail.SetActive(!model.listReward.empty());
    if (model.listReward.empty()) return;
    // Only the first reward is displayed. Any type other than "life" gets the diamond picture.
    const AchievementRewardModel& reward = model.listReward.front();
    rewardDetail.SetReward(reward.type == "life" ? "icon_heart" : "diamond", Text::Number(reward.value));
}

void AchievementItemView::PlayClaim() {
    Motion::PopIn(imgCompletedStamp);
    const MenuBar* menu = SceneManager::Instance().MainMenu();
    // Without a menu bar there is nowhere for the reward to fly to, and without a reward nothing
    // to send; the stamp has popped in by then either way.
    if (!menu || model.listReward.empty()) return;
    const AchievementRewardModel& reward = model.listReward.front();
    Motion::FlyRewards(rewardDetail.rewardIcon.ArtName(), reward.value, rewardDetail.CanvasBounds().Centre(),
                       reward.type == "life" ? menu->LivesPosition() : menu->DiamondsPosition());
}

}  // namespace Tovrenix::Melodrift
