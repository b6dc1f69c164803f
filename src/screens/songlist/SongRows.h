#pragma once

#include <vector>

namespace Tovrenix::Melodrift {

/// What stands in each row of a tab's list: its songs, the special rows among them, and the padding.
class SongRows {
public:
    enum class Kind { Song, EmptySlot, CrossPromotion, Padding };
    struct Row {
        Kind kind;
        /// The position among the songs, for `Kind::Song`.
        int song = 0;

        bool operator==(const Row&) const = default;
    };

    /// The second special position takes the cross-promotion tile; the others stay empty. Negative and
    /// repeated ones are ignored, as are those beyond the songs.
    explicit SongRows(int songCount = 0, const std::vector<int>& indexNativeAds = {});

    int Count() const { return songCount + static_cast<int>(specialPositions.size()) + 1; }
    Row At(int position) const;
    int PositionOfSong(int song) const;

private:
    int songCount;
    std::vector<int> specialPositions;
};

}  // namespace Tovrenix::Melodrift
