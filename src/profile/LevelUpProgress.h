#pragma once

#include "core/Singleton.h"
#include "engine/base/Signal.h"

namespace Tovrenix::Melodrift {

struct SongDataModel;

/// Turns finished songs and battles into experience and levels, and counts for analytics what the
/// player did between two level-ups.
class LevelUpProgress : public Singleton<LevelUpProgress> {
public:
    LevelUpProgress() { Load(); }

    /// `exp` is a share of the present level. A solo game also gives how far it got towards its next
    /// star. Answers the number of levels gained, and raises them as `ProfileSignals::onLevelsGained`.
    int AddExp(const SongDataModel& song, float exp, int percentToNextStar = 0);
    /// Reports a level-up, and starts counting anew.
    void OnLevelUp(int level);
    /// The share of the double-experience time that is left; nothing when it is not running.
    static std::optional<float> DoubleXPLeft();
    /// The diamonds that reaching a level pays; none when the table lacks it.
    static int RewardOf(int level);
    static int MathRoundUp(float n);

    void OnNormalSongPlayed() { CountPlay(normalSongs); }
    void OnPremiumSongPlayed() { CountPlay(premiumSongs); }
    void OnNormalBattlePlayed() { CountPlay(normalBattles); }
    void OnFriendBattlePlayed() { CountPlay(friendBattles); }
    void OnSongPurchased(int diamonds) { Count(paid4Songs, diamonds); }
    void OnLivesPurchased(int diamonds) { Count(paid4Lives, diamonds); }
    void OnContinuePurchased(int diamonds) { Count(paid4Continue, diamonds); }

    void Load();
    void Save();
    /// The three sums of diamonds spent go on.
    void Reset();

    /// From `AddExp`, before the profile is saved with the new level.
    Signal<int> onLevelReached;

private:
    template <class Visit>
    void ForEachCounter(Visit visit);
    void CountPlay(int& counter);
    void Count(int& counter, int amount);

    int songs = 0;
    int normalSongs = 0;
    int premiumSongs = 0;
    int normalBattles = 0;
    int friendBattles = 0;
    int paid4Songs = 0;
    int paid4Lives = 0;
    int paid4Continue = 0;
    /// Local
    DateTime lastLevelUpDate;
};

}  // namespace Tovrenix::Melodrift
