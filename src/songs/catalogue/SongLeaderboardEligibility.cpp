/*
 * Compares the player's result at a song with the configured requirement, in stars or in score.
 */
#include "songs/catalogue/SongLeaderboardEligibility.h"

#include "core/data/GameManager.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {

SongGlobalLeaderboardStatus GlobalLeaderboardEligibility(const SongDataModel& song) {
    using enum SongGlobalLeaderboardStatus;
    const ProfileHelper& profile = ProfileHelper::Instance();
    // A star requirement settles the matter alone: with 3 required, 2 stars give LackStars and 3
    // give Eligible, whatever the score.
    if (const int stars = GameConfigs().songLeaderboardStarsRequired; stars > 0)
        return profile.GetStars(song.storeID) < stars ? LackStars : Eligible;
    if (const int score = GameConfigs().songLeaderboardScoreRequired; score > 0)
        return profile.GetScore(song.storeID) < score ? LackScore : Eligible;
    return Eligible;
}

}  // namespace Tovrenix::Melodrift
