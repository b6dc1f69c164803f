/*
 * Replays the built tiles as a player who hits them all would hear them, and compares the result
 * with the arrangement. Tiles are matched in order while a multiset gathers what they sound.
 * Written notes are then struck off it, so a leftover on either side is an error.
 */
#include "Audit.h"

#include <cmath>
#include <set>

namespace Tovrenix::Melodrift::SongBaker {
namespace {

constexpr double ScoreSecondsPerRow = 0.5;

struct Listener {
    int TickAt(double seconds) const {
        // Rounding absorbs floating-point error: at 0.5 seconds a row, 0.25 seconds is tick 240.
        return static_cast<int>(std::lround(seconds / secondsPerRow * TicksPerRow));
    }

    void Play(const TileData& tile) {
        const std::vector<NoteData>& notes =
            tile.duetNode == 0 ? tile.notes
                               : level.dicDuetNote[tile.notes.front().indexId].GetSuiableSoundPlay(0);
        for (const NoteData& note : notes) {
            // Delays count from the tile's first note and never run backwards.
            const double delay = std::max(note.timeAppear - notes.front().timeAppear + tile.soundDelay, 0.f);
            if (note.nodeID != SoundId::Duet) heard.emplace(TickAt(tile.startTime + delay), note.nodeID);
        }
    }

    LevelDataModel& level;
    double secondsPerRow;
    /// Ticks and sound ids
    std::multiset<std::pair<int, int>> heard;
};

}  // namespace

void Audit(const Arrangement& song, LevelDataModel level, const std::vector<TileData>& tiles) {
    Listener listener{level, level.IsJsonScore() ? ScoreSecondsPerRow : 60. / level.BPM};
    auto built = tiles.begin();
    for (const Tile& tile : song.tiles) {
        if (tile.subType == TileType::Dual && tile.rows > 1)
            throw SourceError{tile.at, "a dual tile is one row long"};
        if (tile.subType == TileType::Big && level.IsJsonScore())
            throw SourceError{tile.at, "scores have no big tiles"};
        // A dual tile is built as two tiles, both starting on its row.
        for (int half = tile.subType == TileType::Dual ? 2 : 1; half > 0; --half, ++built) {
            if (built == tiles.end() || built->subType != tile.subType || built->score != tile.rows ||
                listener.TickAt(built->startTime) != tile.row * TicksPerRow)
                throw SourceError{tile.at, "the game would drop this tile or move it"};
            listener.Play(*built);
        }
    }
    for (const Sound& sound : song.sounds) {
        const auto heard = listener.heard.find({sound.tick, sound.id});
        if (heard == listener.heard.end())
            throw SourceError{sound.at, "the game would not sound this note on time"};
        // Erasing by iterator removes one entry, so a sound heard twice must also be written
        // twice.
        listener.heard.erase(heard);
    }
    // Checked last, since only now is everything that was written accounted for.
    if (built != tiles.end() || !listener.heard.empty())
        throw SourceError{{}, "the game would play more than is written"};
}

}  // namespace Tovrenix::Melodrift::SongBaker
