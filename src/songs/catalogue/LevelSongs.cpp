#include "songs/catalogue/LevelSongs.h"

#include "core/data/GameManager.h"
#include "profile/ProfileHelper.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {

SongList UnlockSongsOfLevel(int level) {
    constexpr std::size_t MostSongs = 3;
    SongList songs = GameManager::Instance().StoreData().GetSongDataModelByLevel(level);
    if (songs.size() > MostSongs) songs.resize(MostSongs);
    for (const SongPtr& song : songs) SongManager::Instance().UnlockSong(song);
    ProfileHelper::Instance().MarkUserDataChanged();
    return songs;
}

}  // namespace Tovrenix::Melodrift
