#pragma once

#include "core/Singleton.h"
#include "core/data/SongDataModel.h"

namespace Tovrenix::Melodrift {

/// The calendar's gifts: the daily reward with its streak, and the free song of the day. All dates are
/// local, and live in the settings store.
class DailyRewardManager : public Singleton<DailyRewardManager> {
public:
    static constexpr std::string_view DAILY_REWARD_TAG = "daily";
    static constexpr std::string_view KEY_DAILY_REWARD = "DailyReward";
    static constexpr std::string_view FREE_SONG_LIMITED_TIME = "Free song limited time";
    static constexpr std::string_view FIRST_LAUNCH_TIME = "First Launch Time";

    DailyRewardManager();
    /// Once the song catalogue is loaded.
    void Init();
    bool Initialized() const { return initialized; }
    DateTime FirstLaunchTime() const { return firstLaunchTime; }

    // The daily reward

    /// Works out today's reward from the stored claim. It runs by itself at each resume.
    void LoadDailyReward();
    /// Back to an unclaimed first day.
    void Reset();
    /// When a reward waits: asks for its popup and starts the daily quests anew.
    void CheckToday();
    void CheckOffersToday() { CheckToday(); }
    /// Offers the reward once after the very first song; true when this was that time.
    bool CheckFirstReward();
    void SetIsFirstTime(bool value) { firstTime = value; }
    /// Pays today's reward, at most once. False when the claim could not be kept: then nothing is paid,
    /// and the reward stays claimable.
    bool ClaimToday();

    bool Claimable() const { return claimable; }
    /// The position in the streak, from 0.
    int DayIndex() const { return dayIndex; }
    int DiamondsToday() const;
    int LivesToday() const;
    /// 0 on the streak's last day.
    int DiamondsTomorrow() const;
    int LivesTomorrow() const;

    // The free song

    void LoadFreeSongLimitedTime();
    /// Starts the free song now, unless it is running.
    void ResetFreeSongLimitedTime();
    /// Null when there is none today.
    const SongPtr& FreeSongLimitedTime() const { return freeSong; }
    int FreeSongMaxSeconds() const { return freeSongSeconds; }
    int FreeSongSecondsRemaining() const;

private:
    /// The stored text; nothing, and the store as it was, when it could not be written.
    std::optional<std::string> SaveDailyReward();

    int dayIndex = 0;
    bool claimable = false;
    bool firstTime = false;
    bool initialized = false;
    DateTime firstLaunchTime;
    SongPtr freeSong;
    DateTime freeSongStartTime;
    int freeSongSeconds = 0;
};

}  // namespace Tovrenix::Melodrift
