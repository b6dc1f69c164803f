// bake_songs RESOURCES MIDI_FOLDER FILE...: compiles song sources into tile caches, JSON scores, tunes and
// the song table under RESOURCES, and leaves each song's MIDI file in MIDI_FOLDER.

#include <algorithm>
#include <cstdio>
#include <utility>

#include "Audit.h"
#include "Export.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "songs/catalogue/LevelSongs.h"
#include "songs/score/ScoreDecoder.h"
#include "songs/tiles/SongTileData.h"
#include "songs/tiles/TileBuilder.h"

using namespace Tovrenix;
using namespace Tovrenix::Melodrift;
using namespace Tovrenix::Melodrift::SongBaker;

namespace {

/// The top speed over the starting speed. Crowns stop at the top speed, and the third runs at up to 1.8.
constexpr float Headroom = 2.2f;

/// The index of a format is its `isRiredEraze`.
const std::vector<std::string_view> Formats{"midi", "score 1", "score 2", "score 3", "score 4", "tune"};
// Must stay the index of "tune" in `Formats`.
constexpr int TuneFormat = 5;

// In rows a minute. `Bake` and `Describe` both read it here, so the same limits hold for each
// format.
int SpeedOf(const Section& header) {
    return header.Require("speed").AsInt(30, 600);
}

// Format 0 stores its top speed: 100 rows a minute become a `maxBPM` of 220. A score keeps 100
// there, and `Bake` passes 100 / 2.2, cut to 45, as its `baseBpm`.
SongDataModel Describe(const Section& header, const std::string& storeID, int format) {
    // A missing mark counts as "none", which is also 0.
    const Value* mark = header.Find("mark");
    const auto speed = static_cast<float>(SpeedOf(header));
    return {.ID = header.Require("id").AsInt(1, SongDataModel::CoverID - 1),
            .name = header.Require("title").whole.text,
            .author = header.Require("author").whole.text,
            .storeID = storeID,
            .version = header.IntOr("version", 1, 1, 9999),
            .pricePrimary = header.IntOr("price", 0, 0, 9999),
            .LvToUnlock = header.Require("level").AsInt(1, 999),
            // A score starts at `maxBPM` rows a minute, and finds its headroom in `baseBpm`.
            .maxBPM = format > 0 ? speed : static_cast<int>(speed * Headroom),
            .ticksPerTile = TicksPerRow,
            .speedModifier = 1,
            .type = static_cast<SongItemType>(mark ? mark->AsChoice({"none", "hot", "new"}) : 0),
            .isRiredEraze = format,
            .category =
                header.Require("category")
                    .AsChoice({"Main", "Western", "Holiday", "Classical", "Folk", "Kid", "Asia", "Other"})};
}

// Makes a table cell that may hold commas. Quotes inside are doubled, so `a "b"` becomes `"a
// ""b"""`.
std::string Quoted(std::string_view cell) {
    return '"' + Strings::ReplaceAll(cell, "\"", "\"\"") + '"';
}

// Bakes sources one after another and gathers their table rows in `songs`. Each new song is
// checked against those baked before it, so the order of the files decides which of two clashing
// songs is reported.
class Bakery {
public:
    Bakery(std::string resources, std::string midiFolder)
        : resources(std::move(resources)), midiFolder(std::move(midiFolder)) {}

    // Throws `SourceError` for a faulty source. Failed writes don't throw but set `failed`, so one
    // run can report on all files.
    void Bake(const std::string& name, std::string_view text) {
        const SongSource source = SongSource::Parse(text);
        const Arrangement arrangement = Arrangement::Of(source);
        const int format = source.header.Require("format").AsChoice(Formats);
        const int speed = SpeedOf(source.header);
        const std::string midi = ToMidi(arrangement, speed, format != TuneFormat);
        // Written ahead of the checks below, so a source that they reject still leaves its MIDI
        // file.
        Write(midiFolder, name + ".mid", midi);
        // A tune has no tiles to audit and no row in the table.
        if (format == TuneFormat) return Write(resources + "/Audio", name, midi);

        const SongDataModel song = Describe(source.header, name, format);
        CheckIdentity(song, source.header);
        const std::string score = format > 0 ? ToScore(arrangement, static_cast<int>(speed / Headroom)) : "";
        // Decodes the very text or MIDI bytes made above, so the audit covers what the game's own
        // decoder makes of them.
        LevelDataModel level =
            (format > 0 ? DecodeScoreLevel(song, score) : DecodeMidiLevel(song, midi)).value();
        const std::vector<TileData> tiles = TileBuilder::BuildAll(level);
        // Must come before the writes below, so that a level that fails leaves the resources as
        // they were.
        Audit(arrangement, level, tiles);
        // A score is filed under its title and a tile cache under its `storeID`, which is the
        // source's file name.
        if (format > 0)
            Write(resources + "/json", song.name, score);
        else
            Write(resources + "/songs", song.storeID, SongTileData::Of(level, tiles).Serialize());
        // Added last, so a rejected song can't clash with later ones.
        songs.push_back(song);
    }

    void WriteTable() {
        // Sorting by level, then ID, makes the table independent of the order of the files.
        std::ranges::sort(songs, {},
                          [](const SongDataModel& song) { return std::pair(song.LvToUnlock, song.ID); });
        std::string table =
            "ID,name,author,songURL,fileVersion,storeID,price,starsToUnlock,LvToUnlock,maxBPM,tickPerTile,"
            "speedModifier,category,speedPerStar,type,isRiredEraze,BattleSpeedChange\n";
        // The cells must follow the heading's order. The two empty ones are `songURL` and
        // `speedPerStar`.
        for (const SongDataModel& song : songs)
            table += fmt::format("{},{},{},,{},{},{},{},{},{},{},{},{},,{},{},{}\n", song.ID,
                                 Quoted(song.name), Quoted(song.author), song.version, Quoted(song.storeID),
                                 song.pricePrimary, song.starsToUnlock, song.LvToUnlock, song.maxBPM,
                                 song.ticksPerTile, song.speedModifier, song.category,
                                 static_cast<int>(song.type), song.isRiredEraze, song.battleSpeedFactor);
        failed |= !Files::WriteAtomically(resources + "/SongData", table);
    }

    bool failed = false;

private:
    void CheckIdentity(const SongDataModel& song, const Section& header) const {
        // The title becomes a file name when a score is written.
        if (!Files::IsPlainName(song.name))
            throw SourceError{header.Require("title").whole.at, "a title must do as a file name"};
        for (const SongDataModel& other : songs) {
            // A clash in either the ID or the title is enough. If both clash, the error points at
            // the ID.
            if (other.ID != song.ID && other.name != song.name) continue;
            throw SourceError{header.Require(other.ID == song.ID ? "id" : "title").whole.at,
                              fmt::format("{} has this already", other.storeID)};
        }
        // The new song isn't in `songs` yet, so reaching the limit already means there is no room
        // for it. Level 1 has no limit.
        const auto sameLevel = std::ranges::count(songs, song.LvToUnlock, &SongDataModel::LvToUnlock);
        if (song.LvToUnlock > 1 && std::cmp_greater_equal(sameLevel, MostSongsALevel))
            throw SourceError{header.Require("level").whole.at,
                              fmt::format("level {} unlocks {} songs already", song.LvToUnlock, sameLevel)};
    }

    void Write(const std::string& folder, const std::string& name, const std::string& bytes) {
        const std::string path = folder + '/' + name;
        // A file that already holds these bytes is left untouched. If the folder can't be made,
        // the write isn't tried.
        if (Files::Read(path) != bytes)
            failed |= !Files::MakeFolders(folder) || !Files::WriteAtomically(path, bytes);
    }

    const std::string resources;
    const std::string midiFolder;
    std::vector<SongDataModel> songs;
};

std::string NameWithoutEnding(const std::string& path) {
    const std::string file = Strings::Split(path, '/').back();
    // Only the last ending goes: "songs/a.b.txt" gives "a.b". Without a dot, `rfind` gives `npos`
    // and the whole name stays.
    return file.substr(0, file.rfind('.'));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    Bakery bakery(argv[1], argv[2]);
    for (const std::string path : std::vector<const char*>(argv + 3, argv + argc)) {
        // Caught for each file, so an error in one doesn't keep the others from being checked.
        try {
            bakery.Bake(NameWithoutEnding(path), Files::Read(path).value_or(""));
        } catch (const SourceError& error) {
            fmt::print(stderr, "{}:{}:{}: error: {}\n", path, error.at.line, error.at.column, error.message);
            bakery.failed = true;
        }
    }
    // After any failure `songs` may be incomplete, so the old table stays in place.
    if (!bakery.failed) bakery.WriteTable();
    return bakery.failed ? 1 : 0;
}
