/*
 * Writes the arrangement as score text, one track for the tiles and one for each line with sounds
 * left over. The functions named Take remove from the line what they write, so each sound is
 * written once. The tile track must therefore be made first, and the other tracks pick up what it
 * leaves. All tracks break into segments at the same rows.
 */
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "Export.h"
#include "engine/base/Strings.h"
#include "platform/Json.h"
#include "songs/score/ScoreNotation.h"

namespace Tovrenix::Melodrift::SongBaker {
namespace {

// The finest step that a row can be cut into without an ornament, 120 ticks.
constexpr int Quarter = TicksPerRow / 4;
/// By rows
constexpr std::array<std::string_view, 9> NoteLetters{"", "L", "K", "KL", "J", "JL", "JK", "JKL", "I"};
// Indexed like `NoteLetters`, with letters that add up in the same way: 3 rows are "KL" as a note
// and "TU" as a rest.
constexpr std::array<std::string_view, 9> RestLetters{"", "U", "T", "TU", "S", "SU", "ST", "STU", "R"};
/// By quarters of a row; three of them take a rest to fill.
constexpr std::array<std::string_view, 5> ShortNoteEndings{"", "[N]", "[M]", "[M],W", "[L]"};
// Four quarters are a whole row, hence the same "U" as in `RestLetters`.
constexpr std::array<std::string_view, 5> ShortRests{"", "W", "V", "V,W", "U"};

/// The sounds of one line that are still to be written, by tick.
using Onsets = std::map<int, std::vector<Sound>>;
/// The note texts that begin on each row.
using Track = std::map<int, std::string>;

std::string NameOf(const Sound& sound) {
    return ScoreNotation::NameOf(sound.id).value();
}

// The line must have sounds at `tick`. Several are joined as "(a.b)", while a single one goes
// without brackets.
std::string TakeChord(Onsets& line, int tick) {
    std::vector<std::string> names;
    for (const Sound& sound : line.at(tick)) names.push_back(NameOf(sound));
    line.erase(tick);
    return names.size() == 1 ? names.front() : '(' + Strings::Join(names, ".") + ')';
}

/// Takes the rows' notes as an ornament, if they are single notes that fill them evenly.
std::optional<std::string> TakeOrnament(Onsets& line, int row, int rows) {
    const auto from = line.lower_bound(row * TicksPerRow);
    const auto to = line.lower_bound((row + rows) * TicksPerRow);
    const auto count = std::distance(from, to);
    // A lone note is no ornament, and neither are fewer notes than rows.
    if (count < 2 || count < rows) return {};
    std::vector<std::string> names;
    for (auto onset = from; onset != to; ++onset) {
        // Three notes in one row must lie at 0, 160 and 320 ticks from its start.
        const auto offset = rows * TicksPerRow * std::ssize(names) / count;
        if (onset->second.size() != 1 || onset->first != row * TicksPerRow + offset) return {};
        names.push_back(NameOf(onset->second.front()));
    }
    // Erased only once all notes fit, so a refusal leaves the line whole for other ways of writing
    // it.
    line.erase(from, to);
    return fmt::format("({})[{}]", Strings::Join(names, "@"), NoteLetters[rows]);
}

// Half a row of a dual tile: the last note of the chord at `tick`, or a rest if there is none. The
// chord's other notes stay for the line's own track.
std::string TakeDuetPiece(Onsets& tune, int tick) {
    if (!tune.contains(tick)) return "V";
    std::vector<Sound>& chord = tune[tick];
    const std::string piece = NameOf(chord.back()) + "[M]";
    chord.pop_back();
    // An empty chord must go, because `contains` and `empty` are used to tell whether sounds are
    // left.
    if (chord.empty()) tune.erase(tick);
    return piece;
}

std::string TakeTile(std::map<Line, Onsets>& lines, const Tile& tile) {
    if (tile.rows >= std::ssize(NoteLetters))
        throw SourceError{tile.at, "a score's tile is at most 8 rows long"};
    const int tick = tile.row * TicksPerRow;
    Onsets& tune = lines[Line::Tune];
    if (tile.subType == TileType::Dual) {
        // Taken in a statement of its own, as the order in which arguments are evaluated isn't
        // fixed.
        const std::string first = TakeDuetPiece(tune, tick);
        return fmt::format("5<{},{}>", first, TakeDuetPiece(tune, tick + TicksPerRow / 2));
    }
    if (std::optional<std::string> ornament = TakeOrnament(tune, tile.row, tile.rows)) return *ornament;
    // A tile's sounds are timed from its first, which therefore has to be on the tile's own beat.
    for (auto& [line, onsets] : lines)
        if (line < Line::Bass && onsets.contains(tick))
            return fmt::format("{}[{}]", TakeChord(onsets, tick), NoteLetters[tile.rows]);
    // Sounds that start later within the tile stay in their lines and are written in those tracks.
    return std::string(RestLetters[tile.rows]);
}

// Cuts the row at each onset. With a single chord at tick 120 it becomes a rest of one quarter,
// "W", then the chord with "[M],W" for the remaining three.
std::string TakeRow(Onsets& line, int row) {
    if (std::optional<std::string> ornament = TakeOrnament(line, row, 1)) return *ornament;
    const int end = (row + 1) * TicksPerRow;
    std::vector<std::string> texts;
    for (int tick = row * TicksPerRow; tick < end;) {
        const auto next = line.upper_bound(tick);
        const int until = next == line.end() ? end : std::min(next->first, end);
        // `end` is itself a multiple of `Quarter`, so this can only fail at an onset, and `next`
        // is then valid.
        if (until % Quarter != 0)
            throw SourceError{next->second.front().at,
                              "a score divides a row into quarters or into even single notes"};
        const int quarters = (until - tick) / Quarter;
        texts.push_back(line.contains(tick) ? TakeChord(line, tick) + std::string(ShortNoteEndings[quarters])
                                            : std::string(ShortRests[quarters]));
        tick = until;
    }
    return Strings::Join(texts, ",");
}

// A tile has one entry, at its first row, and the rows between tiles get rests. `Join` relies on
// this to see which rows lie inside a tile. Tiles must be in order of row and not overlap.
Track TileTrack(const Arrangement& song, std::map<Line, Onsets>& lines) {
    Track track;
    int row = 0;
    for (const Tile& tile : song.tiles) {
        for (; row < tile.row; ++row) track[row] = RestLetters[1];
        track[row] = TakeTile(lines, tile);
        row += tile.rows;
    }
    for (; row < song.rowCount; ++row) track[row] = RestLetters[1];
    return track;
}

/// A segment ends at each bar line that no tile lies across.
std::string Join(const Track& track, const Track& tiles, const std::vector<int>& barLines) {
    std::string text;
    for (const auto& [row, notes] : track) {
        // With a bar line at row 4 and a tile over rows 3 and 4, row 4 has no entry in `tiles`, so
        // the segment runs on. The search needs `barLines` in ascending order.
        if (row > 0) text += tiles.contains(row) && std::ranges::binary_search(barLines, row) ? ';' : ',';
        text += notes;
    }
    return text + ';';
}

const char* InstrumentOf(Line line) {
    switch (line) {
        case Line::Bass: return "bass";
        case Line::SecondBass: return "bass2";
        case Line::Drums: return "drum";
        default: return "piano";
    }
}

}  // namespace

std::string ToScore(const Arrangement& song, int baseBpm) {
    std::map<Line, Onsets> lines;
    for (const Sound& sound : song.sounds) lines[sound.line][sound.tick].push_back(sound);

    // Has to run before the loop below, which writes only what is left in `lines`.
    const Track tiles = TileTrack(song, lines);
    Json scores = Json::Array({Join(tiles, tiles, song.barLines)});
    Json instruments = Json::Array({"piano"});
    for (auto& [line, onsets] : lines) {
        // A line whose sounds all went into tiles gets no track.
        if (onsets.empty()) continue;
        Track track;
        for (int row = 0; row < song.rowCount; ++row) track[row] = TakeRow(onsets, row);
        scores.Append(Join(track, tiles, song.barLines));
        // Appended in step with `scores`, since the two arrays are matched by index.
        instruments.Append(InstrumentOf(line));
    }
    const Json chapter =
        Json::Object({{"id", 1}, {"baseBeats", 0.5}, {"scores", scores}, {"instruments", instruments}});
    return Json::Object({{"baseBpm", baseBpm}, {"musics", Json::Array({chapter})}}).Dump();
}

}  // namespace Tovrenix::Melodrift::SongBaker
