/*
 * Works lives out from one stored start time. `SetupCountdown` credits the whole periods since
 * that start, at `Initialize` and at later resumes, and `CountDown` ticks off the rest second by
 * second, adds a life at 0 and begins the next period while lives are missing. `secondsRemaining`
 * at 0 means that no countdown runs; `OnUserLifeChanged` relies on that to start one when a life
 * is spent.
 */
#include "profile/LivesManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "analytics/AnalyticsHelper.h"
#include "core/TimeHelper.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "profile/ProfileHelper.h"
#include "profile/ProfileSignals.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int DefaultSecondsPerLife = 300;
constexpr int RechargeLives = 20;

int SecondsPerLife() {
    int& configured = GameManager::Instance().configs.secondsPerLife;
    // The default is written back into the configuration. A period of 0 would make the `fmod` in
    // `SetupCountdown` NaN.
    if (configured < 1) configured = DefaultSecondsPerLife;
    return configured;
}

double UnixNow() {
    return TimeHelper::DateTimeToUnixTimeStamp(App().clock.UtcNow());
}

}  // namespace

void LivesManager::Initialize() {
    // A second subscription would handle each change twice.
    if (std::exchange(initialized, true)) return;
    SetupCountdown();
    MessageBus::Instance().Subscribe(MessageBusType::LifeChanged, *this, [this] { OnUserLifeChanged(); });
}

void LivesManager::OnPause(bool paused) {
    if (initialized && !paused) SetupCountdown();
}

void LivesManager::SetupCountdown() {
    countdown.Stop();
    secondsRemaining = 0;

    ProfileHelper& profile = ProfileHelper::Instance();
    const int period = SecondsPerLife();
    // A clock set back counts as no time passed, and the countdown then starts with a full period.
    const double elapsed = std::max(0.0, UnixNow() - profile.LastLifeCountdownUnixTimeStamp());
    const double intoPeriod = std::fmod(elapsed, period);
    if (elapsed >= period && CurrentLife() < MaxLife()) {
        // Moving the start on keeps the next catch-up from crediting these periods again. With full
        // lives nothing is credited, and the stored start stays as it is.
        profile.SetLastLifeCountdownUnixTimeStamp(UnixNow() - intoPeriod);
        // With 300 s a life, 2 lives of 20 and 700 s gone, 2 whole periods make 4 lives, the start
        // moves to 100 s ago, and 200 s remain.
        SetLife(static_cast<int>(std::min<double>(MaxLife(), CurrentLife() + std::floor(elapsed / period))));
    }

    if (CurrentLife() < MaxLife())
        StartCountDown(period - static_cast<int>(intoPeriod));
    else
        MessageBus::Annouce({MessageBusType::TimeLifeCountDown, 0});
}

void LivesManager::OnUserLifeChanged() {
    // A running countdown is left alone: a second life spent with 120 s to go does not lengthen
    // the wait for the first.
    if (initialized && secondsRemaining == 0 && CurrentLife() < MaxLife()) StartCountDown(SecondsPerLife());
}

void LivesManager::StartCountDown(int totalSeconds) {
    secondsRemaining = totalSeconds;
    // Only a full period is a new beginning; a resumed remainder keeps the stored start it was
    // worked out from.
    if (totalSeconds == SecondsPerLife())
        ProfileHelper::Instance().SetLastLifeCountdownUnixTimeStamp(UnixNow());
    countdown.Stop();
    countdown = RunTiming(CountDown());
}

Routine LivesManager::CountDown() {
    // Each tick has its own deadline, so late frames do not add up.
    double deadline = App().clock.RealTime();
    while (secondsRemaining > 0) {
        deadline += 1;
        co_await RealSeconds(deadline - App().clock.RealTime());
        const int left = --secondsRemaining;
        if (left == 0) IncreaseLife(1);
        MessageBus::Annouce({MessageBusType::TimeLifeCountDown, left});
    }
    // The last tick has left `secondsRemaining` at 0, so this begins the next period if a life is
    // still missing.
    OnUserLifeChanged();
}

int LivesManager::CurrentLife() const {
    return ProfileHelper::Instance().CurrentLife();
}

int LivesManager::MaxLife() const {
    return ProfileHelper::Instance().MaxLife();
}

void LivesManager::ReduceLife() {
    if (std::exchange(isNextPlayFree, false)) return;
    SetLife(std::max(1, CurrentLife()) - 1);
    // The bus would tell us only in the next frame, and a save must never hold the new count with a
    // start from long ago.
    OnUserLifeChanged();
}

void LivesManager::IncreaseLife(int value) {
    ProfileHelper::Instance().AddLives(value);
}

void LivesManager::SetLife(int value) {
    ProfileHelper::Instance().SetCurrentLife(value);
}

int LivesManager::SecondsUntilFull() const {
    // The running period brings one of the missing lives, hence the -1: 17 of 20 lives with 120 s
    // left give 2 * 300 + 120 = 720.
    const double furtherPeriods = static_cast<double>(MaxLife()) - CurrentLife() - 1;
    return static_cast<int>(
        std::clamp<double>(furtherPeriods * SecondsPerLife() + secondsRemaining, INT_MIN, INT_MAX));
}

void LivesManager::SuggestRechargeLives() {
    App().services.Get<ProfileSignals>().onRechargeSuggested.Emit();
}

void LivesManager::OnUserChoseToRechargeLife() {
    IncreaseLife(RechargeLives);
    AnalyticsHelper::Instance().LogClickItem("Recharge Life");
}

void LivesManager::OnUserRefuseToRechargeLife() {
    AnalyticsHelper::Instance().LogClickItem("Refuse Recharge Life");
}

}  // namespace Tovrenix::Melodrift
