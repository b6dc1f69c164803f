/*
 * Works out from the local date whether a gift can be claimed and how far the streak has come, and
 * offers one premium song free for a limited time. Both are kept as texts in `PlayerPrefs`, with
 * fields joined by "_". `Init` reads them, and the daily reward is read again when the game
 * resumes. The amounts come from the configured tables at `dayIndex`, and a claim goes through
 * `SaveDailyReward` before `ClaimToday` pays it.
 */
#include "profile/DailyRewardManager.h"

#include <algorithm>

#include "analytics/AnalyticsHelper.h"
#include "core/data/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/PlayerPrefs.h"
#include "profile/ProfileHelper.h"
#include "profile/ProfileSignals.h"
#include "profile/SaturatingAdd.h"
#include "profile/achievements/AchievementHelper.h"

namespace Tovrenix::Melodrift {
namespace {

/// An earlier first launch comes from a clock that was never set.
constexpr int EarliestLaunchYear = 2017;

// Past the end of the table there is nothing to give: with 7 entries, index 7 answers 0. The index
// must not be negative.
int EntryOrZero(const std::vector<int>& table, int index) {
    return index < std::ssize(table) ? table[index] : 0;
}

int ConfiguredFreeSeconds() {
    constexpr int MostHours = 100'000;
    // The bound keeps the product within an int: 100,000 hours are 360,000,000 seconds. Negative
    // hours count as 0.
    return std::clamp(GameConfigs().freeSongHours, 0, MostHours) * 3600;
}

struct Claim {
    DateTime time;
    int dayIndex;
};

/// Reads "<date and time>_<day index>".
std::optional<Claim> ParseClaim(const std::string& text) {
    const std::vector<std::string> pieces = Strings::Split(text, '_');
    if (pieces.size() < 2) return std::nullopt;
    const std::optional<DateTime> time = DateTime::Parse(pieces[0]);
    // An unreadable or negative day index spoils the whole claim, and `LoadDailyReward` then
    // starts a new streak.
    const int dayIndex = Strings::ParseInt(pieces[1]).value_or(-1);
    if (!time || dayIndex < 0) return std::nullopt;
    return Claim{*time, dayIndex};
}

struct FreeSong {
    DateTime start;
    std::string id;
    /// 0 when the text has none.
    int seconds;
};

/// Reads "<date and time>_<store id>[_<seconds>]", where the id may itself hold "_".
std::optional<FreeSong> ParseFreeSong(const std::string& text) {
    std::vector<std::string> pieces = Strings::Split(text, '_');
    const std::optional<DateTime> start = DateTime::Parse(pieces.front());
    if (pieces.size() < 2 || !start) return std::nullopt;
    pieces.erase(pieces.begin());
    // The last piece can be seconds only with an id before it: "my_song_7200" gives the id
    // "my_song" and 7200, while a lone piece is the id even if it is a number.
    const std::optional<int> seconds = pieces.size() > 1 ? Strings::ParseInt(pieces.back()) : std::nullopt;
    if (seconds) pieces.pop_back();
    return FreeSong{*start, Strings::Join(pieces, "_"), seconds.value_or(0)};
}

SongPtr FindPremiumSong(const std::string& id) {
    for (const SongPtr& song : GameManager::Instance().StoreData().listPremiumSongs)
        if (song->storeID == id) return song;
    return nullptr;
}

bool HasPremiumSongs() {
    return !GameManager::Instance().StoreData().listPremiumSongs.empty();
}

}  // namespace

DailyRewardManager::DailyRewardManager() {
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    const std::optional<DateTime> stored = DateTime::Parse(prefs.GetString(FIRST_LAUNCH_TIME));
    if (stored && stored->Split().year >= EarliestLaunchYear) {
        firstLaunchTime = *stored;
    } else {
        firstLaunchTime = App().clock.LocalNow();
        prefs.SetString(FIRST_LAUNCH_TIME, firstLaunchTime.ToText());
    }
    App().onPause.Connect(*this, [this](bool paused) {
        // The date may have changed while the game was away.
        if (!paused) LoadDailyReward();
    });
}

void DailyRewardManager::Init() {
    initialized = true;
    LoadDailyReward();
    LoadFreeSongLimitedTime();
}

void DailyRewardManager::LoadDailyReward() {
    Reset();
    const std::optional<Claim> last = ParseClaim(PlayerPrefs::Instance().GetString(KEY_DAILY_REWARD));
    if (!last) return;

    // Calendar days count, not spans of 24 hours: a claim at 23:50 allows the next at 00:10.
    const std::int64_t days = App().clock.LocalNow().Day() - last->time.Day();
    if (days < 0) return Log::Info("[Daily reward] Hack detected. Congratulation ;). Enjoy your gift.");
    const auto streakLength = std::ssize(GameConfigs().dailyrewardDiamonds);
    claimable = days > 0 && streakLength > 0;
    // With 7 entries, index 5 yesterday gives 6 today, while 6 yesterday or a missed day leaves
    // the 0 that `Reset` set.
    if (days == 1 && last->dayIndex < streakLength - 1) dayIndex = last->dayIndex + 1;
}

void DailyRewardManager::Reset() {
    claimable = true;
    dayIndex = 0;
}

void DailyRewardManager::CheckToday() {
    if (!claimable) return;
    App().services.Get<ProfileSignals>().onDailyRewardWaiting.Emit();
    AchievementHelper::Instance().ResetAchievementsWithTag(DAILY_REWARD_TAG);
}

// Clears the flag as it reads it, so a repeated call announces nothing. True does not mean that a
// gift is waiting.
bool DailyRewardManager::CheckFirstReward() {
    if (!std::exchange(firstTime, false)) return false;
    CheckToday();
    return true;
}

// Also true when today's gift is already taken. False means that the claim could not be saved;
// `claimable` then stays set, so the call can be tried again.
bool DailyRewardManager::ClaimToday() {
    if (!claimable) return true;
    // The claim is in its file before anything is paid: two files cannot change at once, and a kill
    // in between had better lose today's gift than pay it twice.
    const std::optional<std::string> claim = SaveDailyReward();
    if (!claim) return false;
    claimable = false;
    ProfileHelper& profile = ProfileHelper::Instance();
    // Lives first: the save that a change of diamonds makes then holds both.
    profile.AddLives(LivesToday());
    profile.AddDiamonds(DiamondsToday());
    profile.SaveUserData();
    AnalyticsHelper::Instance().LogClaimDailyReward(*claim);
    return true;
}

std::optional<std::string> DailyRewardManager::SaveDailyReward() {
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    // Tells a missing key from an empty text, so that a failed save can put back exactly what was
    // there.
    const bool claimedBefore = prefs.HasKey(KEY_DAILY_REWARD);
    const std::string before = prefs.GetString(KEY_DAILY_REWARD);
    std::string text = fmt::format("{}_{}", App().clock.LocalNow().ToText(), dayIndex);
    prefs.SetString(KEY_DAILY_REWARD, text);
    if (prefs.Save()) return text;

    // Left in the store, the unpaid claim would reach the file with the next save of any setting.
    if (claimedBefore)
        prefs.SetString(KEY_DAILY_REWARD, before);
    else
        prefs.DeleteKey(KEY_DAILY_REWARD);
    Log::Warning("[Daily reward] The claim could not be kept, so nothing is paid");
    return std::nullopt;
}

int DailyRewardManager::DiamondsToday() const {
    return EntryOrZero(GameConfigs().dailyrewardDiamonds, dayIndex);
}

int DailyRewardManager::LivesToday() const {
    return EntryOrZero(GameConfigs().dailyrewardLives, dayIndex);
}

int DailyRewardManager::DiamondsTomorrow() const {
    return EntryOrZero(GameConfigs().dailyrewardDiamonds, dayIndex + 1);
}

int DailyRewardManager::LivesTomorrow() const {
    return EntryOrZero(GameConfigs().dailyrewardLives, dayIndex + 1);
}

void DailyRewardManager::LoadFreeSongLimitedTime() {
    freeSong = nullptr;
    if (!HasPremiumSongs()) return Log::Info("[Free song] Something went wrong");
    const std::optional<FreeSong> stored =
        ParseFreeSong(PlayerPrefs::Instance().GetString(FREE_SONG_LIMITED_TIME));
    if (!stored) return Log::Info("[Free song] First free song");
    if (stored->start.Day() != App().clock.LocalNow().Day())
        return Log::Info("[Free song] A new day has come with another free song");

    freeSongStartTime = stored->start;
    // The length stored with the offer wins, so a changed configuration does not alter a running
    // one.
    freeSongSeconds = stored->seconds > 0 ? stored->seconds : ConfiguredFreeSeconds();
    // Null when the store no longer lists the song, and then `FreeSongSecondsRemaining` answers 0.
    freeSong = FindPremiumSong(stored->id);
    const PlayerSong* record = ProfileHelper::Instance().GetSong(stored->id);
    if (record && record->trials < 0) Log::Info("[Free song] Free song today already bought");
}

void DailyRewardManager::ResetFreeSongLimitedTime() {
    const int left = FreeSongSecondsRemaining();
    // With 7200 seconds, 1 to 7199 left keeps the running offer. A value of 7200 or more, as after
    // the clock is set back, starts a new one, and so does 0 or less.
    if (freeSong && left >= 1 && left < freeSongSeconds) return;
    if (!HasPremiumSongs()) Log::Info("Something went wrong");
    freeSong = FindPremiumSong(GameConfigs().freeSongId);
    if (!freeSong) return;

    freeSongSeconds = ConfiguredFreeSeconds();
    freeSongStartTime = App().clock.LocalNow();
    PlayerPrefs::Instance().SetString(
        FREE_SONG_LIMITED_TIME,
        fmt::format("{}_{}_{}", freeSongStartTime.ToText(), freeSong->storeID, freeSongSeconds));
    PlayerPrefs::Instance().Save();
}

// 7200 seconds with 1800 gone leave 5400. The result turns negative after the end, and exceeds the
// full length if the clock stands before the start.
int DailyRewardManager::FreeSongSecondsRemaining() const {
    if (!freeSong) return 0;
    return SaturatingAdd(freeSongSeconds,
                         -static_cast<int>(App().clock.LocalNow().SecondsSince(freeSongStartTime)));
}

}  // namespace Tovrenix::Melodrift
