/*
 * Maps list positions to songs, special rows and one closing padding row, and back.
 */
#include "screens/songlist/SongRows.h"

#include <algorithm>

namespace Tovrenix::Melodrift {

SongRows::SongRows(int songCount, const std::vector<int>& indexNativeAds) : songCount(songCount) {
    int entry = 0;
    for (const int position : indexNativeAds) {
        // The limit drops by one per entry, skipped ones included: with 10 songs, {3, 9} keeps 3
        // but drops 9, as 9 < 9 fails.
        if (position >= 0 && position < songCount - entry &&
            std::ranges::count(specialPositions, position) == 0)
            specialPositions.push_back(position);
        ++entry;
    }
}

SongRows::Row SongRows::At(int position) const {
    if (position >= Count() - 1) return {Kind::Padding};
    if (const auto special = std::ranges::find(specialPositions, position); special != specialPositions.end())
        return {special - specialPositions.begin() == 1 ? Kind::CrossPromotion : Kind::EmptySlot};
    // With specials {2, 5}, position 7 has two before it and shows song 5.
    const auto before =
        std::ranges::count_if(specialPositions, [=](int special) { return special < position; });
    return {Kind::Song, position - static_cast<int>(before)};
}

int SongRows::PositionOfSong(int song) const {
    // Special rows only push songs down, so the search can start at the song's own number.
    int position = std::max(song, 0);
    while (position < Count() - 1 && At(position) != Row{Kind::Song, std::max(song, 0)}) ++position;
    return position;
}

}  // namespace Tovrenix::Melodrift
