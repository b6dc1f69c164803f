/*
 * Gets a song's tiles from one of several sources and reports through callbacks. Load wraps the
 * callbacks, then picks a path: a JSON score is decoded, a cached tile list is passed on as it is,
 * and otherwise MIDI bytes come from the backend for a cover or from a download. Decoded songs go
 * through Parse, a routine that builds the tiles over several frames and can write the cache for
 * the next Load. On every path onDownloadComplete comes before the parse callbacks.
 */
#include "songs/SongLoader.h"

#include "core/Helpers.h"
#include "core/downloads/AssetDownloader.h"
#include "core/files/FileSystem.h"
#include "platform/Encryption.h"
#include "songs/score/ScoreDecoder.h"
#include "songs/tiles/SongTileData.h"
#include "songs/tiles/TileBuilder.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int GroupsPerFrame = 10;
constexpr char NoSpeed[] = "The song has no speed to scroll at";
constexpr char NoTiles[] = "The song has no tiles";

/// Makes every callback safe to call: also one that is not set, and also after the owner's end.
SongLoadCallbacks Guarded(const Owner& owner, SongLoadCallbacks callbacks) {
    // Moves the callback into a wrapper and puts the wrapper in its place, so the rest of the
    // loader can call all six without a check.
    const auto guard = [&owner](auto& callback) {
        callback = owner.Guard([inner = std::move(callback)](auto&&... values) {
            Helpers::CallbackWithValue(inner, std::forward<decltype(values)>(values)...);
        });
    };
    guard(callbacks.onDownloadError);
    guard(callbacks.onDownloadProgress);
    guard(callbacks.onDownloadComplete);
    guard(callbacks.onParseError);
    guard(callbacks.onParseProgress);
    guard(callbacks.onParseComplete);
    return callbacks;
}

/// Store ids come from a downloaded table or from another player, and must not lead to other files.
bool CanBeCached(const SongDataModel& song) {
    // The length of 3 is given because the set contains a null character, at which a plain literal
    // would end.
    return song.storeID.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

std::string CacheFileName(const SongDataModel& song) {
    return song.storeID + ".nuna";
}

/// A built-in cache hides the cache file, whatever its version.
std::optional<SongTileData> FindTileCache(const SongDataModel& song) {
    if (!CanBeCached(song)) return {};
    auto cache = FileSystem::LoadResource<SongTileData>("songs/" + song.storeID);
    if (!cache) cache = FileSystem::Load<SongTileData>(CacheFileName(song));
    // A cache made for another version of the song counts as none, so Load goes on to the MIDI
    // file and Parse can write a new cache under the same name.
    return cache && cache->songDataModel.version == song.version ? std::move(cache) : std::nullopt;
}

void LoadFromCache(const SongDataModel& song, SongTileData cache, const SongLoadCallbacks& callbacks) {
    callbacks.onDownloadComplete();
    // The song comes from the caller, not from the cache. The note lists stay empty, since the
    // tiles are already built.
    LevelDataModel level{.songData = song,
                         .BPM = cache.BPM,
                         .tickPerQuarterNote = cache.tickPerQuarterNote,
                         .denominator = cache.denominator};
    if (!HasPlayableSpeed(level)) return callbacks.onParseError(NoSpeed);
    if (cache.tileList.empty()) return callbacks.onParseError(NoTiles);
    callbacks.onParseComplete(std::move(level), std::move(cache.tileList));
}

}  // namespace

void SongLoader::Load(const SongDataModel& song, const Owner& owner, SongLoadCallbacks callbacks) {
    callbacks = Guarded(owner, std::move(callbacks));
    if (song.isRiredEraze > 0) {
        callbacks.onDownloadComplete();
        JQDecodeData(song, callbacks);
    } else if (std::optional<SongTileData> cache = FindTileCache(song)) {
        LoadFromCache(song, std::move(*cache), callbacks);
    } else {
        callbacks.onDownloadProgress(0);
        if (song.ID == SongDataModel::CoverID)
            FetchCover(song, callbacks);
        else
            DownloadAndParse(song, callbacks);
    }
}

void SongLoader::JQDecodeData(const SongDataModel& song, const SongLoadCallbacks& callbacks) {
    const std::string path = "json/" + song.name;
    std::optional<LevelDataModel> level = DecodeScoreLevel(song, App().LoadResource(path).value_or(""));
    if (!level) {
        const std::string error = "Failed to de-serialize object for file " + path;
        Log::Error("{}", error);
        return callbacks.onParseError(error);
    }
    // No cache is written for a JSON score: Load tests for a score before it looks for a cache, so
    // it would not be read.
    StartRoutine(Parse(std::move(*level), callbacks, false));
}

void SongLoader::DownloadAndParse(const SongDataModel& song, const SongLoadCallbacks& callbacks) {
    // Holds copies of the song and the callbacks, because the download may finish after Load has
    // returned.
    const auto parse = Guard([this, song, callbacks](const std::string& bytes) {
        // Kept in the cache, the same bytes would fail every retry.
        if (!ParseMidi(song, bytes, callbacks)) AssetDownloader::Instance().DropCachedAsset(song.songURL);
    });
    AssetDownloader::Instance().DownloadAndCacheAsset(
        song.songURL, song.version,
        {.finished = parse, .fail = callbacks.onDownloadError, .progress = callbacks.onDownloadProgress});
}

void SongLoader::FetchCover(const SongDataModel& song, const SongLoadCallbacks& callbacks) {
    const CoverReply parse = Guard([this, song, callbacks](const std::optional<std::string>& base64) {
        const std::optional<std::string> bytes = base64 ? Encryption::FromBase64(*base64) : std::nullopt;
        if (!bytes || bytes->empty()) return callbacks.onDownloadError("No cover data for " + song.storeID);
        ParseMidi(song, *bytes, callbacks);
    });
    // Without a backend call the cover takes the same path as a failed one and ends in
    // onDownloadError.
    if (getCoverData)
        getCoverData(song.storeID, parse);
    else
        parse(std::nullopt);
}

bool SongLoader::ParseMidi(const SongDataModel& song, std::string_view bytes,
                           const SongLoadCallbacks& callbacks) {
    callbacks.onDownloadComplete();
    std::optional<LevelDataModel> level = DecodeMidiLevel(song, bytes);
    if (!level) {
        callbacks.onParseError("The file is no MIDI song");
        return false;
    }
    StartRoutine(Parse(std::move(*level), callbacks, CanBeCached(song)));
    return true;
}

// Takes its arguments by value, because the routine goes on in later frames, when the caller's
// objects may be gone.
Routine SongLoader::Parse(LevelDataModel levelData, SongLoadCallbacks callbacks, bool cachingEnabled) {
    if (!HasPlayableSpeed(levelData)) {
        callbacks.onParseError(NoSpeed);
        co_return;
    }
    TileBuilder builder(levelData);
    // Counting from 1 puts the first wait before the tenth group: groups 1 to 9 are built at once,
    // 10 to 19 after that wait, and so on.
    for (int group = 1; !builder.IsDone(); ++group) {
        if (group % GroupsPerFrame == 0) {
            co_await NextFrame();
            callbacks.onParseProgress(builder.Progress());
        }
        builder.BuildNextGroup();
    }

    std::vector<TileData> tiles = builder.TakeTiles();
    if (tiles.empty()) {
        callbacks.onParseError(NoTiles);
        co_return;
    }
    // Has to come before the callback, which takes the level and the tiles by move.
    if (cachingEnabled)
        FileSystem::Save(SongTileData::Of(levelData, tiles), CacheFileName(levelData.songData));
    co_await NextFrame();
    callbacks.onParseComplete(std::move(levelData), std::move(tiles));
}

}  // namespace Tovrenix::Melodrift
