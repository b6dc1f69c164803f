/*
 * Works out what a game earned and enters it in the player's profile. `OfLastGame` splits the
 * session's tally into stars and crowns beside a copy of the old record; `StoreSongResult` then
 * raises the live record and reports to achievements, leaderboards and analytics. `AddExp` pays
 * experience by comparing the result with that old copy, so the copy must be taken before storing.
 */
#include "screens/result/SongResult.h"

#include <algorithm>

#include "analytics/AnalyticsHelper.h"
#include "analytics/FirebaseHelper.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "core/session/Counter.h"
#include "profile/DailyRewardManager.h"
#include "profile/LevelUpProgress.h"
#include "profile/ProfileHelper.h"
#include "profile/SaturatingAdd.h"
#include "profile/achievements/AchievementHelper.h"
#include "services/leaderboards/LeaderboardManager.h"
#include "services/leaderboards/SongLeaderboardManager.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr const char* RatingReason = "Rate in first 3 stars";

// Pays marks up to the earlier best at the repeat rate and those beyond it at the first rate.
// Earning 3 after an earlier 1 gives 2 × `firstRate` + 1 × `repeatRate`; earning 1 after 3 gives
// just 1 × `repeatRate`.
float ShareFor(int earned, int earnedBefore, float firstRate, float repeatRate) {
    const int repeated = std::min(earned, earnedBefore);
    return static_cast<float>(earned - repeated) * firstRate + static_cast<float>(repeated) * repeatRate;
}

/// True when the stars or the crowns rose.
bool RaiseMarks(PlayerSong& record, const SongResult& result) {
    const ProfileHelper& profile = ProfileHelper::Instance();
    AchievementHelper& achievements = AchievementHelper::Instance();
    // Both updates run before their results are combined; calling them inside the `||` would skip
    // the crowns whenever the stars rose.
    const bool moreStars = record.UpdateStars(result.star);
    const bool moreCrowns = record.UpdateCrowns(result.crown);
    if (moreCrowns) {
        // Logged only when the record rises to three crowns, unlike "turn6Stars", which
        // `StoreSongResult` logs for every game that reaches them.
        if (result.crown == SongResult::MostMarks) achievements.LogAchievement("song6Stars");
        FirebaseHelper::SetNumCrowns(profile.TotalCrowns());
    }
    if (moreStars) {
        if (result.star == SongResult::MostMarks) achievements.LogAchievement("song3Stars");
        FirebaseHelper::SetNumStars(profile.TotalStars());
    }
    return moreStars || moreCrowns;
}

void CountPlay(const SongPtr& song, PlayerSong& record, int crowns) {
    AchievementHelper::Instance().LogAchievement("songFinish");
    record.plays = SaturatingAdd(record.plays, 1);
    FirebaseHelper::SetNumPlays(ProfileHelper::Instance().TotalPlays());
    // Refills the trials of a trial song once they are used up; a remaining count is left as it
    // is.
    if (IsTrialSong(*song) && record.trials == 0) record.trials = GameConfigs().songAdTrials;

    // A primary price of 0 makes it a normal song, which ends here. Others count as premium and
    // also pass on their crowns.
    if (song->pricePrimary == 0) return LevelUpProgress::Instance().OnNormalSongPlayed();
    LevelUpProgress::Instance().OnPremiumSongPlayed();
    SongManager::Instance().OnPremiumSongPlayed(song, crowns);
}

}  // namespace

SongResult SongResult::OfLastGame(const PlayerSong& before) {
    const int marks = Counter::GetStarQuantity(GameManager::Instance().SessionData().endless);
    // The first three marks are stars and the next three crowns: 5 marks give 3 stars and 2
    // crowns, while 2 give 2 stars and, as -1 is clamped, no crowns.
    return {Counter::GetQuantity(Counter::KeyScore), std::clamp(marks, 0, MostMarks),
            std::clamp(marks - MostMarks, 0, MostMarks), before};
}

float SongResult::ExperienceShare(const GameConfigModel& config) const {
    return ShareFor(star, before.stars, config.FirstExpForStar, config.receivedExpForStar) +
           ShareFor(crown, before.crowns, config.FirstExpForCrown, config.receivedExpForCrown);
}

bool IsTrialSong(const SongDataModel& song) {
    return song.category == static_cast<int>(SongTab::Other);
}

PlayerSong& RecordOf(const SongDataModel& song) {
    // Finds the record or adds one, so callers always get a live profile entry and never a null.
    // Merely asking can therefore enlarge the profile.
    if (PlayerSong* record = ProfileHelper::Instance().GetSong(song.storeID)) return *record;
    PlayerSong& record = ProfileHelper::Instance().AddSong(song.storeID);
    record.trials = 0;
    return record;
}

void StoreSongResult(const SongPtr& song, const SongResult& result) {
    ProfileHelper& profile = ProfileHelper::Instance();
    AchievementHelper& achievements = AchievementHelper::Instance();
    AnalyticsHelper& analytics = AnalyticsHelper::Instance();

    PlayerSong& record = RecordOf(*song);
    // Raises the score and the marks separately, as a game can better one without the other.
    // `RaiseMarks` must run whether or not the score rose.
    const bool newBest = record.UpdateScore(result.score);
    const bool moreMarks = RaiseMarks(record, result);
    analytics.LogLevelFinished(song->name, result.score, result.star, result.crown);

    if (result.crown == SongResult::MostMarks) achievements.LogAchievement("turn6Stars");
    if (result.star == SongResult::MostMarks) achievements.LogAchievement("turn3Stars");
    // A listening session counts no play and refills no trials, though its score and marks were
    // entered above.
    if (GameManager::Instance().SessionData().listen)
        achievements.LogAchievement("listenSong");
    else
        CountPlay(song, record, result.crown);
    profile.MarkUserDataChanged();

    if (moreMarks) LeaderboardManager::Instance().UpdateMyNewRecord();
    // The row is replaced whole, so it takes the best of each value and not this game's.
    if (newBest || moreMarks)
        SongLeaderboardManager::Instance().UpdateMySongRecord(record.id, record.crowns, record.stars,
                                                              record.score);
    analytics.LogSongEnd(*song, result.star, result.crown, result.score);
}

void AddExp(const SongDataModel& song, const SongResult& result) {
    // Takes the flag and clears it in one step, so a second call for the same game pays nothing.
    if (!std::exchange(GameManager::Instance().sessionLevel, false)) return;
    const int levelsGained = LevelUpProgress::Instance().AddExp(
        song, result.ExperienceShare(GameConfigs()), Counter::GetQuantity(Counter::KeyPercenToNextStar));

    // Requires three stars in this game, not in the record, and enough songs played.
    const bool mayAskForRating = result.star == SongResult::MostMarks &&
                                 ProfileHelper::Instance().PlaySongCount() >= GameConfigs().ratingCondition;
    // A level gained skips the daily reward check. Otherwise that check runs even when no rating
    // is due, and the rating prompt follows only if it returns false.
    if (levelsGained > 0) {
        if (mayAskForRating) SceneManager::Instance().CheckShowRatingPopUpAfterLevelUp(RatingReason);
    } else if (!DailyRewardManager::Instance().CheckFirstReward() && mayAskForRating) {
        SceneManager::Instance().CheckShowRatingInGame(RatingReason);
    }
}

}  // namespace Tovrenix::Melodrift
