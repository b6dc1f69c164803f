/*
 * Shows the level, its progress bar and the double-experience ring, and counts a gain up step by
 * step. Messages drive it while it is active: a gain starts the count, and a change of user data
 * ends the count and shows the stored total. Both ways meet in ShowExp, which turns a total into a
 * level and a bar value. The ring is read afresh at each update.
 */
#include "screens/progress/LevelBarInMenu.h"

#include <algorithm>
#include <cmath>

#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "kit/Motion.h"
#include "kit/Theme.h"
#include "profile/LevelUpProgress.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float BarHeight = 20;
constexpr float WidestCaption = 300;
constexpr TextStyle SmallBold = Theme::Heading.With(&TextStyle::size, 26.f);
// Seconds
constexpr float GainTime = 0.5f;
constexpr float GainLinger = 1.6f;

}  // namespace

// Members are initialised in the order of the header, so lvProgress must stay declared before
// lblPlusExp, and doubleXP before dblXPProgress, as each second one is added to the first.
LevelBarInMenu::LevelBarInMenu()
    : lblLevel(Add<Label>(Place::Left({0, Height}), "", Theme::Body.Colored(Theme::Muted))),
      lvProgress(Add<ProgressBar>({.anchor = {0, .5f}, .pivot = {0, .5f}, .stretch = {1, 0}},
                                  Theme::BrightGlass, Theme::Aqua)),
      lblPlusExp(lvProgress.AddInactive<Label>(
          Place::TopRight({320, 50}, {0, BarHeight + 8}), "",
          Theme::Heading.With(&TextStyle::size, 36.f).Colored(Theme::Aqua).Right())),
      doubleXP(AddInactive(Place::Right({Height, Height}))),
      dblXPProgress(doubleXP.Add<ProgressRing>(Place::Fill(), Theme::BrightGlass, Theme::Amber, 7)) {
    name = "levelBar";
    doubleXP.name = "doubleXP";
    doubleXP.Add<Label>(Place::Fill(8), "×2", SmallBold.Colored(Theme::Amber));
    lblLevel.HugWidth(WidestCaption);
}

void LevelBarInMenu::OnEnable() {
    MessageBus& bus = MessageBus::Instance();
    bus.Subscribe(MessageBusType::ExpIncreased, WhileActive(), [this](const Message& message) {
        if (const int* gain = message.DataAs<int>()) OnExpIncreased(*gain);
    });
    bus.Subscribe(MessageBusType::UserDataChanged, WhileActive(), [this] { RefeshInfo(); });
    // Changes made while the bar was inactive sent it no message, so it reads the present state
    // here.
    RefeshInfo();
}

void LevelBarInMenu::OnUpdate() {
    const std::optional<float> left = LevelUpProgress::DoubleXPLeft();
    doubleXP.SetActive(left.has_value());
    dblXPProgress.value = left.value_or(0);
}

void LevelBarInMenu::OnLayout() {
    const float left = lblLevel.place.size.x + Theme::Gap;
    const float right = doubleXP.IsActiveSelf() ? Height + Theme::Gap : 0;
    lvProgress.place.position.x = left;
    // The bar stretches with its parent, so a negative width is what is taken off the parent's
    // width for the label and the ring.
    lvProgress.place.size = {-left - right, BarHeight};
}

void LevelBarInMenu::RefeshInfo() {
    // A count still running would write its older numbers over the stored total.
    gaining.Kill();
    ShowExp(ProfileHelper::Instance().TotalExp());
}

void LevelBarInMenu::OnExpIncreased(int gain) {
    // The stored total already holds the gain. With a total of 130 and a gain of 30 the count
    // starts at 100, and t = 0.5 shows a gain of 15 and a total of 115.
    const int before = ProfileHelper::Instance().TotalExp() - gain;
    const auto count = [this, before, gain](float t) {
        const auto counted = static_cast<int>(std::lround(gain * static_cast<double>(t)));
        lblPlusExp.SetText(Text::Key("level_exp_gain").With(counted));
        ShowExp(before + counted);
    };
    count(0);
    lblPlusExp.SetActive(gain > 0);
    // A fade left from an earlier gain would go on lowering the alpha that is set next.
    lblPlusExp.StopTweens();
    lblPlusExp.alpha = 1;
    gaining.Kill();
    gaining = Animate(GainTime, count).Delay(gain == 0 ? GainTime : 0).OnComplete([this] {
        Motion::Punch(lblPlusExp);
        lblPlusExp.FadeTo(0, Theme::Smooth).Delay(GainLinger);
        RefeshInfo();
    });
}

void LevelBarInMenu::ShowExp(int totalExp) {
    const ConfigUserLevel& table = GameManager::Instance().configUserLevel;
    int level = ProfileHelper::Instance().Level();
    const ConfigUserLevelItem* row = table.GetConfigUserByLevel(level);
    const bool counting = totalExp < ProfileHelper::Instance().TotalExp();
    // If level 3 starts at 200 and the count stands at 180, level 2 is shown until the count
    // reaches 200. It steps back one level at most; a total further back gives an empty bar
    // through Clamp01.
    if (counting && row && totalExp < row->EXPInTotal && level > 1) row = table.GetConfigUserByLevel(--level);

    // The label jumps only when the count itself crosses into the next level, not when the bar is
    // first filled.
    if (std::exchange(shownLevel, level) == level - 1 && gaining.IsAlive()) Motion::Punch(lblLevel);
    lblLevel.SetText(Text::Key("level_number").With(level));
    if (!row) return;
    const float into = static_cast<float>(totalExp) - static_cast<float>(row->EXPInTotal);
    lvProgress.value =
        row->ExpNeedtoNextLevel < 1 ? 0 : Clamp01(into / static_cast<float>(row->ExpNeedtoNextLevel));
}

}  // namespace Tovrenix::Melodrift
