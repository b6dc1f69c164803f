#pragma once

#include <algorithm>
#include <string>

#include "core/data/SongDataModel.h"

namespace Tovrenix::Melodrift {

/// The numbers are the song table's categories.
enum class SongTab { Main, Western, Holiday, Classical, Folk, Kid, Asia, Other, Favorite, Search };

/// One tab of the song list.
class SongCategory {
public:
    const SongList& Songs() const { return songs; }
    bool Contains(const SongPtr& song) const {
        return std::find(songs.begin(), songs.end(), song) != songs.end();
    }

    void AddSong(SongPtr song) { Insert(songs.size(), std::move(song)); }
    void Insert(std::size_t index, SongPtr song) {
        songs.insert(songs.begin() + std::min(index, songs.size()), std::move(song));
        IsModified = true;
    }
    /// Its first place only.
    void RemoveSong(const SongPtr& song) {
        if (const auto found = std::find(songs.begin(), songs.end(), song); found != songs.end())
            songs.erase(found);
        IsModified = true;
    }
    void ClearSongs() {
        songs.clear();
        IsModified = true;
    }

    SongTab Tab = SongTab::Main;
    /// The name of `Tab` in the enumeration.
    std::string Name;
    /// Set by the song list.
    std::string LocalizedName;
    /// Set by every change; the song list clears it when it has rebuilt its rows.
    bool IsModified = false;

private:
    SongList songs;
};

}  // namespace Tovrenix::Melodrift
