#pragma once

#include "engine/widgets/RecycledList.h"
#include "screens/songlist/SongListRow.h"
#include "songs/catalogue/SongCategory.h"

namespace Tovrenix::Melodrift {

/// One tab's list. It is brought up to date whenever it is shown, so a tab that is never opened builds
/// no rows.
class SongListView : public Node {
public:
    explicit SongListView(SongTab tab);

    /// Fills the rows anew; when the tab's songs have changed, from the top.
    void Refresh();
    void ScrollToSong(const SongDataModel& song);
    SongCategory& Category() const;

protected:
    void OnEnable() override;

    RecycledList<SongListRow>& list;
    /// Only the Favorite and Search tabs have one.
    Node* lblMessage = nullptr;

private:
    void Initialize(SongListRow& row);
    void OnSongItemNeedInitialized(SongListRow& row, int position);

    SongTab tab;
    /// The songs as of the last refresh, so that the rows hold still when a favourite is taken back.
    std::vector<SongPtr> songs;
    SongRows rows;
};

}  // namespace Tovrenix::Melodrift
