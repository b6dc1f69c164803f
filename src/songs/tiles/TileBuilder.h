#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "songs/LevelDataModel.h"
#include "songs/TileData.h"

namespace Tovrenix::Melodrift {

/// The tracks of a song's MIDI file.
constexpr int PlaybackTrack = 0;
constexpr int NoteTrack = 1;

/// Nothing when the bytes are no MIDI file with both tracks.
std::optional<LevelDataModel> DecodeMidiLevel(const SongDataModel& song, std::string_view bytes);

/// Whether every number that the scroll speed comes from is above 0.
bool HasPlayableSpeed(const LevelDataModel& level);

/// Turns a level's notes into tiles, a group of simultaneous notes at a time, so that the work can be
/// spread over frames.
class TileBuilder {
public:
    /// Sorts the level's notes. The level must have a playable speed, and outlive the builder.
    explicit TileBuilder(LevelDataModel& level);

    static std::vector<TileData> BuildAll(LevelDataModel& level);

    bool IsDone() const { return next >= level.noteData.size(); }
    /// 0 to 1
    float Progress() const { return static_cast<float>(next) / level.noteData.size(); }
    void BuildNextGroup();
    /// Empty for a song that cannot be played.
    std::vector<TileData> TakeTiles() { return std::move(tiles); }

private:
    /// The ticks whose notes a tile sounds: the start itself, and those before the end.
    struct Span {
        int start;
        int end;
    };

    void AddTile(const NoteData& note, TileType subType, std::vector<NoteData> sounds, float soundDelay = 0);
    std::vector<NoteData> SoundsOf(Span span, std::size_t lastNoteOfGroup) const;

    const LevelDataModel& level;
    std::vector<TileData> tiles;
    std::size_t next = 0;
    std::size_t soundCount = 0;
    int minTickPerTile;
    int maxTickPerTile;
};

}  // namespace Tovrenix::Melodrift
