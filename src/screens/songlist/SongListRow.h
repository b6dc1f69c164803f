#pragma once

#include "screens/songlist/SongItemView.h"
#include "screens/songlist/SongRows.h"

namespace Tovrenix::Melodrift {

class CrossPromotionItemView;
class MoreSongsLabel;

/// A recycled row of a tab's list, which can show any kind of content.
class SongListRow : public Node {
public:
    /// Shows nothing.
    void Clear();
    void ShowSong(int index, SongPtr song);
    void ShowMoreSongs();
    void ShowCrossPromotion();

    SongItemView& item = Add<SongItemView>(Place::Fill());

private:
    // Built when first needed
    MoreSongsLabel* moreSongs = nullptr;
    CrossPromotionItemView* xPromoView = nullptr;
};

}  // namespace Tovrenix::Melodrift
