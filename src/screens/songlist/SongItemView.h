#pragma once

#include "core/data/SongDataModel.h"
#include "screens/songlist/SongItemLayout.h"

namespace Tovrenix::Melodrift {

struct PlayerSong;

/// One row of the song list: a song with the player's record of it. It is named by the song's store id.
class SongItemView : public Node {
public:
    SongItemView();

    /// `index` is the number shown, from 1.
    void Set(int index, SongPtr song);
    void Refresh();
    const SongPtr& Song() const { return song; }

    Signal<SongItemView&> OnSongSelected;
    Signal<PlayerSong&, const SongPtr&> OnToogleFavorite;

private:
    void RefreshSongInfo();
    void RefreshLockStatus(const PlayerSong* songRecord);
    void ShowStarsOrCrowns(const PlayerSong* songRecord);
    void Select(bool endless);
    void OnSongFavoriteItemClicked();
    /// Looked up each time, since an unlock or a cloud profile replaces it.
    PlayerSong* Record() const;

    SongItemLayout ui = SongItemLayout::Build(*this);
    SongPtr song;
    int index = 0;
};

}  // namespace Tovrenix::Melodrift
