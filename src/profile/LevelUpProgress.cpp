/*
 * Converts the share of a level that a game earned into whole points and hands them to the
 * profile, which decides whether a level is reached. `AddExp` then pays the diamonds of a level
 * gained and announces it. Apart from that, counters gather what is played and bought, and go to
 * the preferences at every count. `OnLevelUp` reports them to analytics and attribution, and only
 * then clears the play counters and restarts the date.
 */
#include "profile/LevelUpProgress.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticsHelper.h"
#include "analytics/Attribution.h"
#include "analytics/FirebaseHelper.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "platform/PlayerPrefs.h"
#include "profile/ProfileHelper.h"
#include "profile/ProfileSignals.h"
#include "profile/SaturatingAdd.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr std::string_view LEVEL_UP_PROGRESS_DATE = "Level Up Progress - Days";
constexpr int LastAttributedLevel = 12;
constexpr int LevelsWithToken[] = {3, 4, 5, 6, 9};

/// In single precision throughout: the rounding up makes its errors part of the rule.
float ExperienceFor(const SongDataModel& song, float share, int percentToNextStar,
                    const ConfigUserLevelItem& row) {
    const GameConfigModel& config = GameConfigs();
    const auto levelLength = static_cast<float>(row.ExpNeedtoNextLevel);
    float exp = row.MultiExp * levelLength * share;
    // Only the star part is rounded up here. With a level of 200 points, a factor of 1, a share of
    // 0.25, 50 percent and 0.25 for the star, the sum is 50 + 25 = 75.
    exp += static_cast<float>(
        LevelUpProgress::MathRoundUp(levelLength * (static_cast<float>(percentToNextStar) / 100) *
                                     config.receivedExpForStar * row.MultiExp));

    const int levelsAbove =
        song.LvToUnlock > 0 && song.LvToUnlock < row.level ? row.level - song.LvToUnlock : 0;
    // At level 10, a song unlocked at 7 lies 3 levels below: at 0.125 each that is 0.375, and a
    // cap of 0.25 turns 75 into 56.25.
    exp -= exp *
           std::min(static_cast<float>(levelsAbove) * config.expDeductPerLevel, config.MaxexpDeductPerLevel);
    // The test is for a value, not for its size: at the very last moment `DoubleXPLeft` answers 0,
    // and the points still double.
    return LevelUpProgress::DoubleXPLeft() ? 2 * exp : exp;
}

void ReportToAttribution(int level) {
    if (level < 1 || level > LastAttributedLevel) return;
    const std::string number = std::to_string(level);
    Attribution::TrackEvent("af_level_achieved_" + number, {{"af_level", number}});
    if (std::ranges::count(LevelsWithToken, level) > 0) Attribution::TrackToken("tokenLevel" + number);
}

}  // namespace

int LevelUpProgress::AddExp(const SongDataModel& song, float exp, int percentToNextStar) {
    ProfileHelper& profile = ProfileHelper::Instance();
    const ConfigUserLevel& table = GameManager::Instance().configUserLevel;
    const ConfigUserLevelItem* row = table.GetConfigUserByLevel(profile.Level());
    if (!row) return 0;

    const float earned = ExperienceFor(song, exp, percentToNextStar, *row);
    const int points = MathRoundUp(earned);
    const std::vector<int> levels = profile.AddExpForUser(points, table);

    // The level may have risen by now, so this is the row after the new one. Without such a row,
    // or with its total already reached, no `ExpIncreased` goes out.
    const ConfigUserLevelItem* next = table.GetConfigUserByLevel(SaturatingAdd(profile.Level(), 1));
    if (earned >= 0 && next && profile.TotalExp() < next->EXPInTotal)
        MessageBus::Annouce({MessageBusType::ExpIncreased, points});
    for (const int level : levels) {
        onLevelReached.Emit(level);
        profile.AddDiamonds(RewardOf(level));
    }
    if (!levels.empty()) App().services.Get<ProfileSignals>().onLevelsGained.Emit(levels);
    FirebaseHelper::SetLevel(profile.Level());
    return static_cast<int>(levels.size());
}

std::optional<float> LevelUpProgress::DoubleXPLeft() {
    const double length = GameConfigs().timeInMinDoubleXPPopup * 60.0;
    const double elapsed = App().clock.UtcNow().SecondsSince(ProfileHelper::Instance().LastTimeUseDoubleXP());
    if (elapsed > length) return std::nullopt;
    // With 10 minutes, 150 s gone leave 1 - 150 / 600 = 0.75. A clock set back makes the elapsed
    // time negative, hence the cap at 1.
    return length > 0 ? static_cast<float>(std::min(1 - elapsed / length, 1.0)) : 0.f;
}

int LevelUpProgress::RewardOf(int level) {
    const ConfigUserLevelItem* row = GameManager::Instance().configUserLevel.GetConfigUserByLevel(level);
    return row ? row->RewardRuby : 0;
}

int LevelUpProgress::MathRoundUp(float n) {
    constexpr float Limit = 2e9f;
    // Converting a float beyond the range of int is undefined, so it is clamped first. 2.1 gives
    // 3, and -2.1 gives -2.
    return std::isnan(n) ? 0 : static_cast<int>(std::clamp(std::ceil(n), -Limit, Limit));
}

void LevelUpProgress::OnLevelUp(int level) {
    const auto days = static_cast<int>(App().clock.LocalNow().Day() - lastLevelUpDate.Day());
    AnalyticsHelper& analytics = AnalyticsHelper::Instance();
    analytics.LogLevelUp(level, songs, days);
    analytics.LogLevelUp(level, songs, days, normalSongs, premiumSongs, normalBattles, friendBattles,
                         paid4Songs, paid4Lives, paid4Continue);
    ReportToAttribution(level);
    Reset();
}

void LevelUpProgress::CountPlay(int& counter) {
    // Raised before `Count`, whose save then writes both numbers.
    songs = SaturatingAdd(songs, 1);
    Count(counter, 1);
}

void LevelUpProgress::Count(int& counter, int amount) {
    counter = SaturatingAdd(counter, amount);
    Save();
}

// Pairs each counter with its key for `Load` and `Save` alike, so a counter added here is both
// read and written. A changed key would lose the count stored under the old one.
template <class Visit>
void LevelUpProgress::ForEachCounter(Visit visit) {
    visit("Level Up Progress - Songs", songs);
    visit("Level Up Progress - Normal Songs", normalSongs);
    visit("Level Up Progress - Premium Songs", premiumSongs);
    visit("Level Up Progress - Normal Battles", normalBattles);
    visit("Level Up Progress - Friend Battles", friendBattles);
    visit("Level Up Progress - Paid 4 Songs", paid4Songs);
    visit("Level Up Progress - Paid 4 Lives", paid4Lives);
    visit("Level Up Progress - Paid 4 Continue", paid4Continue);
}

void LevelUpProgress::Load() {
    const PlayerPrefs& prefs = PlayerPrefs::Instance();
    ForEachCounter([&prefs](std::string_view key, int& counter) { counter = prefs.GetInt(key); });
    // Without a date that parses, the days count from now; that date is stored with the next save.
    lastLevelUpDate =
        DateTime::Parse(prefs.GetString(LEVEL_UP_PROGRESS_DATE)).value_or(App().clock.LocalNow());
}

void LevelUpProgress::Save() {
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    ForEachCounter([&prefs](std::string_view key, int counter) { prefs.SetInt(key, counter); });
    prefs.SetString(LEVEL_UP_PROGRESS_DATE, lastLevelUpDate.ToDateText());
}

void LevelUpProgress::Reset() {
    songs = normalSongs = premiumSongs = normalBattles = friendBattles = 0;
    lastLevelUpDate = App().clock.LocalNow();
    Save();
}

}  // namespace Tovrenix::Melodrift
