/*
 * Keeps the catalogue's lists in step by filing one shared song object under every list it belongs
 * to. Lookups scan the full list and hand out those same objects, so a change made through one
 * list shows in the others. Saving writes copies of the songs, and reading rebuilds the sharing
 * through `Add`.
 */
#include "core/data/StoreDataModel.h"

#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {
namespace {

std::vector<SongDataModel> Copies(const SongList& songs) {
    std::vector<SongDataModel> copies;
    for (const SongPtr& song : songs) copies.push_back(*song);
    return copies;
}

}  // namespace

SongPtr StoreDataModel::Add(SongDataModel song) {
    const SongPtr added = listAllSongs.emplace_back(std::make_shared<SongDataModel>(std::move(song)));
    // A hot song with a price of 10 ends up in the full, hot and premium lists; at price 0 it goes
    // to the normal list instead of the premium one.
    if (added->type == SongItemType::Hot) listHotSongs.push_back(added);
    if (added->type == SongItemType::New) listNewSongs.push_back(added);
    (added->pricePrimary != 0 ? listPremiumSongs : listNormalSongs).push_back(added);
    return added;
}

SongPtr StoreDataModel::GetSongDataModelById(int id) const {
    // With duplicate ids the earliest song in the table wins.
    for (const SongPtr& song : listAllSongs)
        if (song->ID == id) return song;
    return nullptr;
}

SongList StoreDataModel::GetSongDataModelByLevel(int level) const {
    SongList songs;
    for (const SongPtr& song : listAllSongs)
        if (song->LvToUnlock == level) songs.push_back(song);
    return songs;
}

SongList StoreDataModel::GetSongDataModelByListStoreId(const std::vector<std::string>& ids) const {
    SongList songs;
    // Ids {"a", "b"} give the songs of "b" first, then those of "a". An unknown id adds nothing,
    // and a repeated id adds its songs again.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id)
        for (const SongPtr& song : listAllSongs)
            if (song->storeID == *id) songs.push_back(song);
    return songs;
}

void StoreDataModel::MapFields(JsonFields& map) {
    map("version", version);
    if (map.IsReading()) {
        // The file holds five lists of copies. Sorting the first anew makes them share their songs again.
        std::vector<SongDataModel> songs;
        map("listAllSongs", songs);
        // `Add` only appends, so the model must be empty before reading or its songs would be
        // doubled.
        for (SongDataModel& song : songs) Add(std::move(song));
        return;
    }
    const auto write = [&map](std::string_view key, const SongList& list) {
        std::vector<SongDataModel> songs = Copies(list);
        map(key, songs);
    };
    write("listAllSongs", listAllSongs);
    write("listHotSongs", listHotSongs);
    write("listNewSongs", listNewSongs);
    write("listNormalSongs", listNormalSongs);
    write("listPremiumSongs", listPremiumSongs);
}

}  // namespace Tovrenix::Melodrift
