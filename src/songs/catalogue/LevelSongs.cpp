/*
 * Unlocks the first songs of a level through SongManager, which puts them in the profile and the
 * main tab.
 */
#include "songs/catalogue/LevelSongs.h"

#include "core/data/GameManager.h"
#include "profile/ProfileHelper.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {

SongList UnlockSongsOfLevel(int level) {
    SongList songs = GameManager::Instance().StoreData().GetSongDataModelByLevel(level);
    // The test keeps resize from padding a shorter list with null songs, which UnlockSong would
    // dereference.
    if (songs.size() > MostSongsALevel) songs.resize(MostSongsALevel);
    for (const SongPtr& song : songs) SongManager::Instance().UnlockSong(song);
    ProfileHelper::Instance().MarkUserDataChanged();
    return songs;
}

}  // namespace Tovrenix::Melodrift
