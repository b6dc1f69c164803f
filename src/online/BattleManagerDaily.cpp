// The day's battles and their reward.

#include "analytics/AnalyticsHelper.h"
#include "core/data/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "online/BattleManager.h"
#include "platform/PlayerPrefs.h"
#include "profile/DailyRewardManager.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr std::string_view DAILY_BATTLE_EVENT_KEY = "Daily Battle Event";
constexpr std::string_view DAILY_BATTLE_REWARD = "DailyBattleReward";
/// Whatever the reward asks for.
constexpr int BattlesForEvent = 5;

// The order of the fields matters: `ParseRecord` fills them by position, and `DailyRecord{today}`
// sets the date alone and leaves zero counts and no claim.
struct DailyRecord {
    DateTime date;
    int battles = 0;
    bool claimed = false;
    int friendBattles = 0;
};

// Takes 0 to 999,999 and rejects the rest, so the sum of two loaded counts stays far inside an
// int.
std::optional<int> ParseCount(std::string_view text) {
    const std::optional<int> count = Strings::ParseInt(text);
    return count && *count >= 0 && *count < 1'000'000 ? count : std::nullopt;
}

/// "2026-12-31_3_False_1"; older records lack the last field.
std::optional<DailyRecord> ParseRecord(std::string_view text) {
    const std::vector<std::string> fields = Strings::Split(text, '_');
    if (fields.size() < 3) return std::nullopt;
    const std::optional<DateTime> date = DateTime::Parse(fields[0]);
    const std::optional<int> battles = ParseCount(fields[1]);
    const std::string claimed = Strings::ToLower(fields[2]);
    // A missing fourth field counts as 0, but one that is present and malformed rejects the whole
    // record.
    const std::optional<int> friendBattles = fields.size() > 3 ? ParseCount(fields[3]) : 0;
    if (!date || !battles || !friendBattles || (claimed != "true" && claimed != "false")) return std::nullopt;
    return DailyRecord{*date, *battles, claimed == "true", *friendBattles};
}

}  // namespace

void BattleManager::Reload() {
    LoadDailyReward();
    dailyEventSent = PlayerPrefs::Instance().GetInt(DAILY_BATTLE_EVENT_KEY) != 0;
}

void BattleManager::LoadDailyReward() {
    const DateTime today = App().clock.LocalNow();
    // A missing or unreadable record gives way to one of today with zero counts.
    DailyRecord record =
        ParseRecord(PlayerPrefs::Instance().GetString(DAILY_BATTLE_REWARD)).value_or(DailyRecord{today});
    // Drops the counts and the claim of another day but keeps its date. `PlayedBattleToday` then
    // still answers false, and the next `OnBattlePlayed` starts the new day.
    if (record.date.Day() != today.Day()) record = {record.date};
    lastBattleDate = record.date;
    lastDailyBattles = record.battles;
    dailyBattleRewardClaimed = record.claimed;
    lastDailyFriendBattles = record.friendBattles;
}

void BattleManager::SaveDailyReward() const {
    PlayerPrefs::Instance().SetString(
        DAILY_BATTLE_REWARD,
        fmt::format("{}_{}_{}_{}", lastBattleDate.ToDateText(), lastDailyBattles,
                    dailyBattleRewardClaimed ? "True" : "False", lastDailyFriendBattles));
    // Written through: the stake of a battle and the diamonds of a claim are on disk already.
    PlayerPrefs::Instance().Save();
}

bool BattleManager::PlayedBattleToday() const {
    return lastBattleDate.Day() == App().clock.LocalNow().Day();
}

void BattleManager::OnBattlePlayed() {
    // The day can also change while the game runs, without a `Reload` in between, so the counts
    // are reset here too.
    if (!PlayedBattleToday()) {
        lastBattleDate = App().clock.LocalNow();
        lastDailyBattles = lastDailyFriendBattles = 0;
        dailyBattleRewardClaimed = dailyEventSent = false;
        if (lastBattleDate.Day() == DailyRewardManager::Instance().FirstLaunchTime().Day())
            AnalyticsHelper::Instance().LogOnline("MP Player Day 1");
    }
    // Picks the counter to raise by the kind of the last battle that was entered.
    ++(playingWithFriends ? lastDailyFriendBattles : lastDailyBattles);
    // Both kinds count together: three ordinary battles and two with friends reach 5. The total
    // grows by one at a time, so it cannot jump over the number.
    if (TodayBattles() == BattlesForEvent && !dailyEventSent) {
        dailyEventSent = true;
        AnalyticsHelper::Instance().LogDailyBattleCount(BattlesForEvent);
        PlayerPrefs::Instance().SetInt(DAILY_BATTLE_EVENT_KEY, 1);
    }
    // Its `Save` also writes out the event flag set just above.
    SaveDailyReward();
}

// Stays true after the claim, so a caller that wants to know whether a reward is still open must
// ask `DailyRewardClaimed` as well. The check of the day keeps yesterday's counts from qualifying
// after midnight.
bool BattleManager::DailyRewardClaimable() const {
    return PlayedBattleToday() && TodayBattles() >= GameConfigs().dailyBattlesForReward;
}

void BattleManager::ClaimDailyReward() {
    if (!DailyRewardClaimable() || dailyBattleRewardClaimed) return;
    ProfileHelper::Instance().AddDiamonds(GameConfigs().dailyBattleRewardAmount);
    // Set and saved right after the payment, so a second call on the same day stops at the check
    // above.
    dailyBattleRewardClaimed = true;
    SaveDailyReward();
}

}  // namespace Tovrenix::Melodrift
