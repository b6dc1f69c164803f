#pragma once

#include <string>

namespace Tovrenix {
class JsonFields;
}

namespace Tovrenix::Melodrift {

/// The profile's record of one song.
struct PlayerSong {
    /// The value of `trials` for a song that was bought or unlocked.
    static constexpr int Owned = -1;

    /// The song's store id.
    std::string id;
    int score = 0;
    int stars = 0;
    int crowns = 0;
    int plays = 0;
    /// Plays left from rewarded videos, or `Owned`.
    int trials = 0;
    bool favorite = false;
    /// Unix seconds of the last start, or of the unlock.
    int lastTime = 0;

    /// Each keeps the better value, and answers whether that was the new one.
    bool UpdateScore(int value) { return Raise(score, value); }
    bool UpdateStars(int value) { return Raise(stars, value); }
    bool UpdateCrowns(int value) { return Raise(crowns, value); }

    void MapFields(JsonFields& map);

private:
    static bool Raise(int& best, int value) {
        if (value <= best) return false;
        best = value;
        return true;
    }
};

/// A best result as saves older than model version 1 hold it.
struct ScoreItemModel {
    int highestScore = 0;
    int highestStar = 0;
    int highestCrown = 0;
    /// The song's store id.
    std::string itemName;

    void MapFields(JsonFields& map);
};

}  // namespace Tovrenix::Melodrift
