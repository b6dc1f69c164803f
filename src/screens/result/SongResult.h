#pragma once

#include "core/data/SongDataModel.h"
#include "profile/model/PlayerSong.h"

namespace Tovrenix::Melodrift {

struct GameConfigModel;

/// What one solo game came to, beside the song's record as it stood before.
struct SongResult {
    static constexpr int MostMarks = 3;

    int score = 0;
    int star = 0;
    int crown = 0;
    PlayerSong before;

    /// From the tallies of the game that has just ended.
    static SongResult OfLastGame(const PlayerSong& before);

    bool IsNewBest() const { return score > before.score; }
    /// The share of a level that it earns: more for new stars and crowns than for repeated ones.
    float ExperienceShare(const GameConfigModel& config) const;
};

/// Whether the song is of the kind that videos give trial plays of.
bool IsTrialSong(const SongDataModel& song);
/// The song's record. A new one does not own the song.
PlayerSong& RecordOf(const SongDataModel& song);

/// Enters a result in the profile, the achievements, the leaderboards and analytics.
void StoreSongResult(const SongPtr& song, const SongResult& result);
/// Pays the experience, once for each game, and brings up the daily reward or the rating prompt when due.
void AddExp(const SongDataModel& song, const SongResult& result);

}  // namespace Tovrenix::Melodrift
