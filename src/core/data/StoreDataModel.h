#pragma once

#include "core/data/SongDataModel.h"

namespace Tovrenix::Melodrift {

/// The song catalogue. Every list is in table order.
struct StoreDataModel {
    int version = 0;
    SongList listAllSongs;
    SongList listHotSongs;
    SongList listNewSongs;
    SongList listNormalSongs;
    SongList listPremiumSongs;

    /// Adds the song to each list that it belongs in.
    SongPtr Add(SongDataModel song);

    /// Null when there is none.
    SongPtr GetSongDataModelById(int id) const;
    SongList GetSongDataModelByLevel(int level) const;
    /// Takes the ids from the last to the first.
    SongList GetSongDataModelByListStoreId(const std::vector<std::string>& ids) const;

    void MapFields(JsonFields& map);
};

}  // namespace Tovrenix::Melodrift
