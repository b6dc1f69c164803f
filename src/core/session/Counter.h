#pragma once

#include <array>
#include <map>
#include <string>

#include "core/Singleton.h"

namespace Tovrenix::Melodrift {

/// The tallies of one play. They last until the next play is prepared, so the result screen reads them.
class Counter : public Singleton<Counter> {
public:
    enum Key {
        KeyScore,
        /// Milestones reached: 1 to 3 are stars, 4 to 6 are crowns.
        KeyStar,
        /// How far the run had come towards its next milestone at game over.
        KeyPercenToNextStar,
        KeyCount,
    };

    /// Adds to a tally and returns the new total.
    static int Count(Key key, int value);
    static int GetQuantity(Key key) { return Instance().countData[key]; }
    /// The milestones that the player earned: an endless run is given its three stars.
    static int GetStarQuantity(bool endless);
    static void Remove(Key key) { Instance().countData[key] = 0; }
    static void Clear();
    static void AddNote(const std::string& keyId, int score);

    /// In a battle: the played notes that left the screen since the last report, by spawn index.
    std::map<std::string, int> note;
    /// How many notes have been added since the play began. The server knows it by this name.
    int bad = 0;
    /// When the play's screen was entered, in seconds since the epoch. `Clear` keeps it.
    std::int64_t startTime = 0;

private:
    std::array<int, KeyCount> countData{};
};

}  // namespace Tovrenix::Melodrift
