/*
 * Follows a song's way from MIDI bytes to tiles and on to the cached tile data. The reader is
 * compared with the midicsv program on real files and given damaged ones; the writer is compared
 * byte for byte. For the tile builder, Tiles turns notes into a small MIDI file, decodes it,
 * builds the tiles and describes them as one line of text, so an expectation reads as a list. Two
 * tests need the real files under RealFiles, and one of them also needs midicsv.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "songs/midi/MidiParser.h"
#include "songs/tiles/SongTileData.h"
#include "songs/tiles/TileBuilder.h"
#include "support/ChildProcess.h"
#include "support/TestMidi.h"

namespace Tovrenix::Melodrift {
namespace {

using namespace std::string_literals;

const std::string RealFiles = "/usr/share/games/openttd/baseset/openmsx/";
// With 480 ticks to a beat a tile of 240 ticks is half a beat. The lengths in the tile tests below
// are to be read against this 240.
const SongDataModel Song{.name = "Test", .ticksPerTile = 240, .speedModifier = 1, .speedPerStar = {1, 2}};

std::string FileOf(const std::string& track, const std::string& division = "\x01\xE0") {
    // The track's length goes into the last of four bytes, so a track may have at most 255 bytes.
    // The s suffix keeps the zero bytes, at which a plain literal would end.
    return "MThd\0\0\0\6\0\0\0\1"s + division + "MTrk\0\0\0"s + static_cast<char>(track.size()) + track;
}

/// Start tick, pitch, length and velocity of each note, by track.
using Notes = std::map<int, std::vector<std::array<int, 4>>>;

Notes NotesByMidicsv(const std::string& path) {
    ChildProcess midicsv({"midicsv", path});
    EXPECT_EQ(midicsv.Wait(), 0);
    Notes notes;
    // For each track and pitch, the notes that have started but not ended, the latest at the back.
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> open;
    for (const std::string& line : Strings::Split(midicsv.Output(), '\n')) {
        int track = 0, tick = 0, pitch = 0, velocity = 0;
        char kind[4];
        // Lines other than note lines fill fewer than five fields and are skipped; the channel is
        // read but not counted. At most three letters go into kind, which leaves room for the
        // closing zero.
        if (std::sscanf(line.c_str(), "%d, %d, Note_%3[onf]_c, %*d, %d, %d", &track, &tick, kind, &pitch,
                        &velocity) != 5)
            continue;
        auto& started = open[{track, pitch}];
        // In MIDI a note-on with velocity 0 ends a note, so it falls through to the branch below.
        if (kind == "on"s && velocity > 0) {
            started.emplace_back(tick, velocity);
        } else if (!started.empty()) {
            // An end closes the latest start of its pitch. midicsv counts tracks from 1, the
            // parser from 0. Notes are listed in the order in which they end, and since the lists
            // are compared in order, the parser must do the same.
            notes[track - 1].push_back(
                {started.back().first, pitch, tick - started.back().first, started.back().second});
            started.pop_back();
        }
    }
    return notes;
}

TEST(MidiReader, AgreesWithMidicsvOnRealFiles) {
    int compared = 0;
    for (const std::string& name : Files::List(RealFiles)) {
        if (!name.ends_with(".mid")) continue;
        const std::optional<MidiData> data =
            MidiParser::ParseNotesData(Files::Read(RealFiles + name).value());
        ASSERT_TRUE(data) << name;
        Notes ours;
        for (const auto& [track, notes] : data->notesData)
            for (const NoteData& note : notes)
                ours[track].push_back({note.tickAppear, note.nodeID, note.durationInTick,
                                       static_cast<int>(std::lround(note.volume * 127))});
        EXPECT_FALSE(ours.empty()) << name;
        EXPECT_TRUE(ours == NotesByMidicsv(RealFiles + name)) << name;
        ++compared;
    }
    // Without this, an empty folder would pass with nothing compared.
    EXPECT_GE(compared, 20) << "is openttd-openmsx installed?";
}

TEST(MidiReader, RefusesWhatIsDamaged) {
    const std::string note = "\0\x90\x3C\x40\x10\x3C\0"s;
    // The undamaged track has to be accepted first; otherwise the refusals below would prove
    // nothing about the damage.
    ASSERT_TRUE(MidiParser::ParseNotesData(FileOf(note)));
    const std::pair<const char*, std::string> cases[] = {
        {"no header", "<html>"},
        {"division 0", FileOf(note, "\0\0"s)},
        {"SMPTE division", FileOf(note, "\xE7\x28")},
        {"tempo 0", FileOf("\0\xFF\x51\3\0\0\0"s + note)},
        {"data without a status", FileOf("\0\x3C\x40"s)},
        {"pitch above 127", FileOf("\0\x90\xBC\x40"s)},
        {"meta event longer than its track", FileOf("\0\xFF\3\x7F"s)},
        {"endless delta time", FileOf("\xFF\xFF\xFF\xFF\x7F\x90\x3C\x40")},
        {"time beyond any song", FileOf(Strings::ReplaceAll("xxxxxxxxx", "x", "\xFF\xFF\xFF\x7F\xC0\1"))}};
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(MidiParser::ParseNotesData(bytes)) << what;

    const std::string whole = TestMidi::Scale(8);
    // Each shorter beginning of a good file must be refused, the empty one included.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(MidiFile::Read(whole.substr(0, size))) << size;
}

TEST(MidiReader, TakesTheFirstTempoAndClosesTheLatestNote) {
    // The end of pitch 50 has no start and must be ignored, and so must the second tempo. Pitch 60
    // starts at 0 and again at 480; the end at 600 closes the later one, the end at 960 the
    // earlier.
    const MidiFile file{.tracks = {{{MidiEvent::TimeSignature(0, 6, 3), MidiEvent::Tempo(0, 490'000),
                                     MidiEvent::NoteOff(0, 50), MidiEvent::NoteOn(0, 60, 127),
                                     MidiEvent::Tempo(10, 100'000), MidiEvent::NoteOn(480, 60, 1),
                                     MidiEvent::NoteOn(600, 60, 0), MidiEvent::NoteOff(960, 60)},
                                    1000}}};
    EXPECT_EQ(MidiFile::Read(file.Write()), file);

    MidiData data = MidiParser::ParseNotesData(file.Write()).value();
    // At 490,000 microseconds a quarter note there are 122.4 quarters a minute. The 6/8 signature
    // counts eighths, so that makes 244.9, with the fraction dropped.
    EXPECT_EQ(data.beatsPerMinute, 244);
    ASSERT_EQ(data.notesData[0].size(), 2u);
    // The note that ended first comes first: it starts at tick 480, one beat or 0.49 s in. The
    // other lasts 960 ticks, or 0.98 s.
    EXPECT_FLOAT_EQ(data.notesData[0][0].timeAppear, 0.49f);
    EXPECT_EQ(data.notesData[0][0].durationInTick, 120);
    EXPECT_FLOAT_EQ(data.notesData[0][1].duration, 0.98f);
    EXPECT_EQ(data.notesData[0][1].volume, 1);
}

TEST(MidiWriter, GivesEveryEventItsStatus) {
    const MidiFile file{.format = 0,
                        .tracks = {{{MidiEvent::ProgramChange(0, 0), MidiEvent::NoteOn(0, 60, 90),
                                     MidiEvent::NoteOn(240, 64, 90)}}}};
    // The second note repeats the status byte although it equals the one before, and an
    // end-of-track event is added that the list above does not have.
    EXPECT_EQ(file.Write(), FileOf("\0\xC0\0\0\x90\x3C\x5A\x81\x70\x90\x40\x5A\0\xFF\x2F\0"s));
}

/// Each tile as its kind, its score unless 1, "~" when delayed, and its sounds.
std::string Tiles(const std::vector<TestMidi::Note>& sounds, const std::vector<TestMidi::Note>& tileNotes) {
    LevelDataModel level = DecodeMidiLevel(Song, TestMidi::Song(sounds, tileNotes)).value();
    std::vector<std::string> texts;
    for (const TileData& tile : TileBuilder::BuildAll(level)) {
        std::string text = tile.subType == TileType::Dual  ? "dual"
                           : tile.subType == TileType::Big ? "big"
                                                           : "";
        text += tile.type == TileType::LongNote ? "long" + std::to_string(tile.score)
                : text.empty()                  ? "tap"
                                                : "";
        // A delay of half the tile's duration is the one expected. Any other delay becomes "?", so
        // that it spoils the comparison.
        if (tile.soundDelay > 0) text += tile.soundDelay == tile.duration / 2 ? "~" : "?";
        for (const NoteData& note : tile.notes) text += ' ' + std::to_string(note.nodeID);
        texts.push_back(text);
    }
    return Strings::Join(texts, ", ");
}

TEST(TileBuilder, LengthDecidesKindAndScore) {
    // Six notes give five tiles, as the one of 209 ticks is too short. Up to 270 ticks a note is a
    // tap. Beyond that the score is the length in tiles, rounded with halves going to the even
    // number: 600 / 240 = 2.5 gives 2, 840 / 240 = 3.5 gives 4.
    EXPECT_EQ(Tiles({}, {{0, 209}, {1000, 210}, {2000, 270}, {3000, 271}, {4000, 600}, {5000, 840}}),
              "tap, tap, long1, long2, long4");
}

TEST(TileBuilder, GroupSizeDecidesTheSubKind) {
    std::vector<TestMidi::Note> notes;
    // A group is the notes that start on one tick. Three together give no tile at all, four give
    // one big tile, and a single note gives a tap.
    for (int tick = 0; const int size : {3, 1, 3, 1, 3, 4, 1}) {
        for (int pitch = 0; pitch < size; ++pitch) notes.push_back({tick, 240, pitch});
        tick += 240;
    }
    EXPECT_EQ(Tiles({}, notes), "tap, tap, big, tap");
}

TEST(TileBuilder, TilesShareOutTheSounds) {
    const std::vector<TestMidi::Note> sounds{{0, 9, 1},   {120, 9, 2}, {240, 9, 3}, {360, 9, 4},
                                             {470, 9, 5}, {480, 9, 6}, {720, 9, 7}};
    // The pair splits its time at half a tile, tick 120: sound 1 goes to the first, sounds 2 to 5
    // to the delayed one. The last tile ends at 720, so sound 7 falls outside it.
    EXPECT_EQ(Tiles(sounds, {{0, 240, 1}, {0, 240, 2}, {480, 240}}), "dual 1, dual~ 2 3 4 5, tap 6");
    // An odd first index turns the pair round; a last pair has no span to its end.
    EXPECT_EQ(Tiles(sounds, {{0, 240}, {240, 240, 1}, {240, 240, 2}}), "tap 1 2, dual~ 4, dual 3");
    // More tile notes than sounds so far.
    EXPECT_EQ(Tiles({{480, 9, 6}}, {{0, 240}, {240, 240}, {480, 240}}), "tap, tap, tap 6");
}

TEST(TileBuilder, GivesUpOnTilesThatWouldEachSoundTheWholeSong) {
    constexpr int NoteCount = 6000;
    std::vector<TestMidi::Note> notes;
    notes.reserve(NoteCount);
    // Pairs start one tick apart and last 10,000 ticks, while the last one starts at 2,999. Each
    // tile would therefore reach past the end of the song, and 6,000 tiles could hold up to 36
    // million sounds.
    for (int index = 0; index < NoteCount; ++index) notes.push_back({index / 2, 10'000, index % 2});
    EXPECT_EQ(Tiles(notes, notes), "");
}

TEST(TileBuilder, SurvivesAnyDamageToARealFile) {
    MidiFile real = MidiFile::Read(Files::Read(RealFiles + "chuggachugga.mid").value()).value();
    real.tracks.resize(3);
    for (MidiTrack& track : real.tracks) track.events.resize(std::min<std::size_t>(track.events.size(), 80));
    const std::string whole = real.Write();
    // The fixed seed repeats the same damage in each run, so the two limits at the end hold
    // steadily.
    Random random(1);
    int playable = 0;
    for (int round = 0; round < 1000; ++round) {
        std::string bytes = whole;
        // The index below relies on Range leaving out its upper end, so a round damages one to
        // three bytes.
        for (int hits = random.Range(1, 4); hits > 0; --hits)
            bytes[random.Range(0, bytes.size())] = random.Next();
        std::optional<LevelDataModel> level =
            DecodeMidiLevel({.ticksPerTile = random.Range(1, 99), .speedModifier = 1}, bytes);
        if (level && HasPlayableSpeed(*level)) playable += !TileBuilder::BuildAll(*level).empty();
    }
    // Both outcomes must occur often enough: levels that still give tiles, and levels that are
    // refused or come out empty.
    EXPECT_GT(playable, 20);
    EXPECT_LT(playable, 900);
}

TEST(TileCache, ReadsBackWhatWasWrittenAndNothingElse) {
    LevelDataModel level =
        DecodeMidiLevel(Song, TestMidi::Song({{0, 9}, {120, 9}}, {{0, 480, 1}, {0, 480, 2}})).value();
    const SongTileData cache = SongTileData::Of(level, TileBuilder::BuildAll(level));
    const std::string bytes = cache.Serialize();
    EXPECT_EQ(SongTileData::Deserialize(bytes), cache);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        std::string damaged = bytes;
        // One flipped bit in any byte must be noticed, so a new field in the cache has to be
        // covered by its check as well.
        damaged[index] ^= 0x40;
        EXPECT_FALSE(SongTileData::Deserialize(damaged)) << index;
        EXPECT_FALSE(SongTileData::Deserialize(bytes.substr(0, index))) << index;
    }
}

}  // namespace
}  // namespace Tovrenix::Melodrift
