/*
 * Shows one kind of content at a time in a reused row. Each Show method only turns its own content
 * on, so Clear has to run first or the previous content would stay visible.
 */
#include "screens/songlist/SongListRow.h"

#include "screens/songlist/MoreSongsLabel.h"
#include "services/promotion/CrossPromotionItemView.h"

namespace Tovrenix::Melodrift {

void SongListRow::Clear() {
    for (const auto& child : Children()) child->SetActive(false);
}

void SongListRow::ShowSong(int index, SongPtr song) {
    item.Set(index, std::move(song));
    item.SetActive(true);
}

void SongListRow::ShowMoreSongs() {
    // Kept after the first use, so later calls only renew its text.
    if (!moreSongs) moreSongs = &Add<MoreSongsLabel>(Place::TopBand(150, 0, Theme::Margin));
    moreSongs->Refresh();
    moreSongs->SetActive(true);
}

void SongListRow::ShowCrossPromotion() {
    if (!xPromoView) xPromoView = &AddInactive<CrossPromotionItemView>(Place::Fill());
    xPromoView->SetActive(true);
}

}  // namespace Tovrenix::Melodrift
