#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SingletonMono.h"
#include "songs/LevelDataModel.h"
#include "songs/TileData.h"

namespace Tovrenix::Melodrift {

/// Each is optional. A load ends with exactly one of the two errors or `onParseComplete`, possibly before
/// `Load` returns. Progress runs from 0 to 1.
struct SongLoadCallbacks {
    std::function<void(const std::string&)> onDownloadError;
    std::function<void(float)> onDownloadProgress;
    std::function<void()> onDownloadComplete;
    std::function<void(const std::string&)> onParseError;
    std::function<void(float)> onParseProgress;
    /// There is at least one tile, and every number that the scroll speed comes from is above 0.
    std::function<void(LevelDataModel, std::vector<TileData>)> onParseComplete;
};

/// Turns a song of the catalogue, or a player's cover, into its tiles. Main thread only.
class SongLoader : public SingletonMono<SongLoader> {
public:
    /// Takes the first source that the song has: its JSON score, its built-in tile cache, its cache file,
    /// its MIDI file. Nothing is called back after `owner` has ended.
    void Load(const SongDataModel& song, const Owner& owner, SongLoadCallbacks callbacks);

    /// Takes a cover's MIDI file as base64 text, or nothing when the call failed.
    using CoverReply = std::function<void(std::optional<std::string> base64)>;
    /// Asks the backend for the cover with that song id. Set by the boot scene.
    std::function<void(const std::string& songId, CoverReply reply)> getCoverData;

private:
    void JQDecodeData(const SongDataModel& song, const SongLoadCallbacks& callbacks);
    void DownloadAndParse(const SongDataModel& song, const SongLoadCallbacks& callbacks);
    void FetchCover(const SongDataModel& song, const SongLoadCallbacks& callbacks);
    /// False when the bytes are no song.
    bool ParseMidi(const SongDataModel& song, std::string_view bytes, const SongLoadCallbacks& callbacks);
    Routine Parse(LevelDataModel levelData, SongLoadCallbacks callbacks, bool cachingEnabled);
};

}  // namespace Tovrenix::Melodrift
