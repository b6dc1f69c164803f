#pragma once

#include "core/SingletonMono.h"

namespace Tovrenix::Melodrift {

/// Spends lives and brings them back one period at a time, also while the game is closed. The count
/// itself is the profile's.
class LivesManager : public SingletonMono<LivesManager> {
public:
    /// Once the profile is loaded.
    void Initialize();
    /// Credits the periods that have passed since the stored start, and resumes the running one.
    void SetupCountdown();

    int CurrentLife() const;
    int MaxLife() const;
    bool CanPlaySong() const { return isNextPlayFree || CurrentLife() > 0; }
    /// Spends the free play if there is one, else a life. Never goes below 0.
    void ReduceLife();
    /// Gifts may exceed the maximum.
    void IncreaseLife(int value);
    void AddLife() { IncreaseLife(1); }
    void SetLife(int value);
    void SetNextPlayFree() { isNextPlayFree = true; }
    bool IsNextPlayFree() const { return isNextPlayFree; }

    /// Of the running period; 0 when none runs.
    int SecondsRemaining() const { return secondsRemaining; }
    /// Negative when lives are full.
    int SecondsUntilFull() const;

    /// Asks for the lives popup.
    void SuggestRechargeLives();
    void OnUserChoseToRechargeLife();
    void OnUserRefuseToRechargeLife();

protected:
    void OnPause(bool paused) override;

private:
    void OnUserLifeChanged();
    void StartCountDown(int totalSeconds);
    Routine CountDown();

    RoutineHandle countdown;
    int secondsRemaining = 0;
    bool initialized = false;
    bool isNextPlayFree = false;
};

}  // namespace Tovrenix::Melodrift
