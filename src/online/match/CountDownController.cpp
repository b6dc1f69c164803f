/*
 * Plays the count before a match in one routine: three numbers of a second each, then a second of
 * the start word while the disc fades. Listeners of countDownCompleted are told at the end, about
 * four seconds after StartCountDown.
 */
#include "online/match/CountDownController.h"

#include "analytics/AnalyticsHelper.h"
#include "kit/Motion.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int FirstNumber = 3;

}  // namespace

CountDownController::CountDownController()
    : disc(Add<Panel>(Place::Centre({420, 420}, {0, -120}), Theme::Sheet, Panel::Round)),
      ring(disc.Add<ProgressRing>(Place::Fill(), Theme::BrightGlass, Theme::Amber, 22)),
      number(disc.Add<Label>(Place::Fill(60), "", Theme::Display.With(&TextStyle::size, 230.f))),
      start(disc.AddInactive<Label>(Place::Fill(56), Text::Key("battle_go"),
                                    Theme::Display.With(&TextStyle::size, 140.f).Colored(Theme::Ink))) {
    name = "countdown";
}

// Good for one run per object: the routine leaves the number hidden and the disc faded, and
// nothing here restores them.
void CountDownController::StartCountDown() {
    StartRoutine(CountDown());
}

Routine CountDownController::CountDown() {
    // Progress rises, so the ring empties from 1 to 0 during each number.
    const auto drain = [this](float progress) { ring.value = 1 - progress; };
    Motion::PopIn(disc);
    for (int current = FirstNumber; current > 0; --current) {
        number.SetText(Text::Number(current));
        Motion::PopIn(number);
        // Not awaited: it runs beside the one-second wait below, which sets the pace.
        Animate(1, drain).WithEase(Ease::Linear);
        co_await Seconds(1);
    }
    number.SetActive(false);
    start.SetActive(true);
    disc.fill = Theme::Action;
    Motion::Punch(disc, 1.15f);
    // The first tiles must be in view by the time they move.
    disc.FadeTo(0, Theme::Smooth).Delay(1 - Theme::Smooth);
    // The fade is delayed by one second less its own length, so it ends as this wait does.
    co_await Seconds(1);
    countDownCompleted.Emit();
    AnalyticsHelper::Instance().LogTimeReadySongToBattleReady();
}

}  // namespace Tovrenix::Melodrift
