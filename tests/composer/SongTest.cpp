/*
 * Checks the rows of notes, and their way into MIDI files and back, without the composer's screen.
 * Edits are compared as text before and after, while written songs are compared byte for byte,
 * through the midicsv program, or by reading them again. Songs from elsewhere are covered by small
 * hand-built files and by an installed set of game music. Both midicsv and that set have to be on
 * the machine, or the tests that use them fail.
 */
#include <gtest/gtest.h>

#include "composer/RowText.h"
#include "composer/song/SongFile.h"
#include "engine/base/Files.h"
#include "platform/midi/MidiFile.h"
#include "support/TempFolder.h"

namespace Tovrenix::Melodrift {
namespace {

using Event = MidiEvent;

TEST(NoteRows, EditsKeepNotesWholeOrChangeNothing) {
    // One C fills rows 0 to 2 and another starts in row 3, right behind it. The C of octave 10
    // shows that an edit looks at the octave as well as the name.
    constexpr const char* Before = "C:5:3,C:10:1|C:5:0,E:5:1|C:5:0|C:5:1";
    // A row equal to the count, here 4, is appended, while 5 would leave a gap and fails.
    // Lengthening names the row just after the note's end: E ends in row 1, so row 2 with 3 more
    // gives it length 4, and row 3 fails. The first C cannot grow into row 3, where the next one
    // starts. Removing a note by its tail, or deleting a row it passes through, takes the whole
    // note away.
    const struct {
        MidiActionStatus (*edit)(NoteRows&);
        /// Null for an edit that fails.
        const char* after;
    } cases[] = {
        {[](NoteRows& r) { return r.AddNoteAtIndex(4, "", 0, 1); }, "C:5:3,C:10:1|C:5:0,E:5:1|C:5:0|C:5:1|"},
        {[](NoteRows& r) { return r.AddNoteAtIndex(1, "", 0, 1); }, Before},
        {[](NoteRows& r) { return r.AddNoteAtIndex(3, "G#", 4, 2); },
         "C:5:3,C:10:1|C:5:0,E:5:1|C:5:0|C:5:1,G#:4:2|G#:4:0"},
        {[](NoteRows& r) { return r.AddNoteAtIndex(0, "C", 1, 1); },
         "C:5:3,C:10:1,C:1:1|C:5:0,E:5:1|C:5:0|C:5:1"},
        {[](NoteRows& r) { return r.AddNoteAtIndex(2, "C", 5, 1); }, nullptr},
        {[](NoteRows& r) { return r.AddNoteAtIndex(5, "D", 5, 1); }, nullptr},
        {[](NoteRows& r) { return r.AddNoteAtIndex(-1, "D", 5, 1); }, nullptr},
        {[](NoteRows& r) { return r.IncreaseNoteLengthAtIndex(2, "E", 5, 3); },
         "C:5:3,C:10:1|C:5:0,E:5:4|C:5:0,E:5:0|C:5:1,E:5:0|E:5:0"},
        {[](NoteRows& r) { return r.IncreaseNoteLengthAtIndex(3, "E", 5, 1); }, nullptr},
        {[](NoteRows& r) { return r.IncreaseNoteLengthAtIndex(3, "C", 5, 1); }, nullptr},
        {[](NoteRows& r) { return r.RemoveNoteAtIndex(2, "C", 5); }, "C:10:1|E:5:1||C:5:1"},
        {[](NoteRows& r) { return r.RemoveNoteAtIndex(0, "C", 1); }, nullptr},
        {[](NoteRows& r) { return r.RemoveLineAtIndex(1); }, "C:10:1||C:5:1"},
        {[](NoteRows& r) { return r.RemoveLineAtIndex(4); }, nullptr},
        {[](NoteRows& r) { return r.RemoveLineAtIndex(-1); }, nullptr},
    };
    for (const auto& test : cases) {
        // Names the failing case by its place in the table, as the loop has no counter.
        SCOPED_TRACE(&test - cases);
        NoteRows rows = RowsFrom(Before);
        EXPECT_EQ(test.edit(rows) == MidiActionStatus::Success, test.after != nullptr);
        // A failed edit must leave the rows exactly as they were, not half changed.
        EXPECT_EQ(RowText(rows), test.after ? test.after : Before);
    }
}

std::string Hex(std::string_view bytes) {
    std::string hex;
    // As a signed char, a byte from 0x80 up would be negative and would not print as two digits.
    for (const unsigned char byte : bytes) hex += fmt::format("{:02X}", byte);
    return hex;
}

TEST(SongFile, IsWrittenByteForByte) {
    const std::string controllers = "00B07900 00B04000 00B05B30 00B00A33 00B00764";
    // The controllers are written twice in a row. Both tracks have the same set-up and notes here,
    // because this song never sounds two notes at once.
    const std::string setUp = "00C000" + controllers + controllers;
    const std::string notes = "00903C5A 8170803C00 0090405A 8360804000 00FF2F00";
    const std::string expected =
        "4D546864 00000006 0001 0002 03C0"
        "4D54726B 00000059 00FF580404021808 00FF510307A120 00FF03055069616E6F" +
        setUp + notes + "4D54726B 00000049 00FF03044E6F7465" + setUp + notes;
    EXPECT_EQ(Hex(SongFile::CreateSequence(RowsFrom("C:5:1|E:5:2"), 120, 240).Write()),
              Strings::ReplaceAll(expected, " ", ""));
    // A tempo of 3 needs 60,000,000 / 3 = 20,000,000 microseconds per beat, more than three bytes
    // can hold, so the largest value they can hold is written.
    EXPECT_NE(Hex(SongFile::CreateSequence({}, 3, 240).Write()).find("FF5103FFFFFF"), std::string::npos);
}

TEST(SongFile, AnotherReaderFindsEveryNoteInTheFirstTrackAndOneAtATimeInTheSecond) {
    const TempFolder folder;
    const std::string song = SongFile::CreateSequence(RowsFrom("G:5:3,C:5:1|D:5:1|||E:5:1"), 90, 100).Write();
    ASSERT_EQ(
        std::system(fmt::format("midicsv '{}' '{}'", folder.Write("a.mid", song), folder / "a.csv").c_str()),
        0);
    std::vector<std::string> lines = Strings::Split(Files::Read(folder / "a.csv").value(), '\n');
    std::erase_if(lines, [](const std::string& line) {
        return line.find("Note_") == line.npos && line.find("Tempo") == line.npos;
    });
    // A row is 100 ticks, so the E of row 4 starts at 400, and 60,000,000 / 90 gives the tempo of
    // 666666. The second track takes G from the first chord and leaves out D, which would start at
    // 100 while G sounds until 300.
    EXPECT_EQ(Strings::Join(lines, "\n"), R"(1, 0, Tempo, 666666
1, 0, Note_on_c, 0, 67, 90
1, 0, Note_on_c, 0, 60, 90
1, 100, Note_off_c, 0, 60, 0
1, 100, Note_on_c, 0, 62, 90
1, 200, Note_off_c, 0, 62, 0
1, 300, Note_off_c, 0, 67, 0
1, 400, Note_on_c, 0, 64, 90
1, 500, Note_off_c, 0, 64, 0
2, 0, Note_on_c, 0, 67, 90
2, 300, Note_off_c, 0, 67, 0
2, 400, Note_on_c, 0, 64, 90
2, 500, Note_off_c, 0, 64, 0)");
}

TEST(SongFile, ReopensWithoutItsTrailingRests) {
    const auto song =
        SongFile::Read(SongFile::CreateSequence(RowsFrom("|G:5:2,C#:5:1||G:5:1||"), 90, 250).Write());
    ASSERT_TRUE(song);
    // Six rows go in and four come back: the rest at the front keeps its row, while the two after
    // the last note are gone.
    EXPECT_EQ(RowText(song->rows), "|G:5:2,C#:5:1|G:5:0|G:5:1");
    EXPECT_EQ(std::tuple(song->tempo, song->noteDivision, song->endRow), std::tuple(90, 250, 4));
}

TEST(SongFile, ForeignFilesAreRoundedToRowsOrRefused) {
    // A row is a quarter of the division in whole ticks, so 403 gives 100. The steps between
    // events are rounded, halves to the even number: 0.5, 1.5, 2.5 and 1 become 0, 2, 2 and 1,
    // which puts C in rows 0 and 1 and D in row 4. In the second case C rounds to length 0 and D
    // never ends, so D leaves no note. In the third, a second start of a sounding note does not
    // split it.
    const struct {
        int division;
        std::vector<MidiTrack> tracks;
        /// Null for a file that is refused.
        const char* rows;
    } cases[] = {
        // Steps of a half, one and a half, and two and a half rows.
        {403,
         {{{Event::NoteOn(50, 60, 9), Event::NoteOff(200, 60), Event::NoteOn(450, 62, 9),
            Event::NoteOn(550, 62, 0)}}},
         "C:5:2|C:5:0|||D:5:1"},
        {400,
         {{{Event::NoteOn(0, 60, 9), Event::NoteOff(10, 60), Event::NoteOn(110, 62, 9)}, 310}},
         "C:5:0||"},
        {400,
         {{{Event::NoteOn(0, 60, 9), Event::NoteOn(100, 60, 9), Event::NoteOff(200, 60)}}},
         "C:5:2|C:5:0"},
        {400, {}, nullptr},
        {3, {{}}, nullptr},
        {0xE728, {{}}, nullptr},
        {400, {{{Event::Tempo(0, 0)}}}, nullptr},
        {4, {{{}, SongFile::MostRows + 1}}, nullptr},
    };
    for (const auto& test : cases) {
        // Refused are a file without tracks, a division of 3, which leaves no whole tick for a
        // row, a division with its top bit set, which in MIDI does not count ticks per beat, and a
        // tempo of 0. With a division of 4 a row is one tick, so the last case is one row too
        // long.
        const auto song = SongFile::Read(MidiFile{1, test.division, test.tracks}.Write());
        EXPECT_EQ(song ? RowText(song->rows) : "refused", test.rows ? test.rows : "refused");
    }
}

/// All the tracks of a file in one, as a file of format 0.
std::string InOneTrack(const MidiFile& file) {
    MidiTrack merged;
    for (const MidiTrack& track : file.tracks) {
        merged.events.insert(merged.events.end(), track.events.begin(), track.events.end());
        merged.endTick = std::max(merged.endTick, track.endTick);
    }
    // Ticks count from the start of the file, so tracks can be merged by them. The sort has to be
    // stable: events on the same tick keep the order they had within their track.
    std::ranges::stable_sort(merged.events, {}, &MidiEvent::tick);
    return MidiFile{0, file.division, {merged}}.Write();
}

// Counts an entry in each row that a note fills, so a note three rows long counts three times.
int CountEntries(const NoteRows& rows) {
    int entries = 0;
    for (int row = 0; row < rows.Count(); ++row) entries += static_cast<int>(rows[row].size());
    return entries;
}

// Their first tracks hold no notes; laid out in one track, their notes open, also where a Note-On of
// velocity 0 is what ends each note.
TEST(SongFile, OtherPeoplesFilesOpenAndTheirHalvesAreRefused) {
    const std::string folder = "/usr/share/games/openttd/baseset/openmsx/";
    int opened = 0;
    for (const std::string& name : Files::List(folder)) {
        if (!SongFile::IsSongName(name)) continue;
        const std::string bytes = Files::Read(folder + name).value();
        const auto song = SongFile::Read(bytes);
        ASSERT_TRUE(song) << name;
        ++opened;
        // Half a file must be refused as a whole, not opened with the notes read so far.
        EXPECT_FALSE(SongFile::Read(std::string_view(bytes).substr(0, bytes.size() / 2))) << name;

        const auto notes = SongFile::Read(InOneTrack(MidiFile::Read(bytes).value()));
        ASSERT_TRUE(notes) << name;
        EXPECT_GT(CountEntries(notes->rows), 100) << name;
    }
    // Without this, an empty folder would pass, as the loop would check nothing.
    EXPECT_GT(opened, 20);
}

TEST(SongFile, TypedNamesBecomeFileNames) {
    // A name is kept if mid, in capitals or not, is all that follows its first dot. So a.MID
    // stays, while a.b.mid gets a second ending. Slashes, backslashes and line breaks are refused
    // instead of being replaced.
    const std::pair<const char*, const char*> cases[] = {{"tune", "tune.mid"},
                                                         {"a.MID", "a.MID"},
                                                         {"a.b.mid", "a.b.mid.mid"},
                                                         {"a.", "a..mid"},
                                                         {"a.mid.txt", "a.mid.txt.mid"},
                                                         {"../../x", "refused"},
                                                         {"a\\b", "refused"},
                                                         {"a\nb", "refused"}};
    for (const auto& [typed, fileName] : cases)
        EXPECT_EQ(SongFile::NameFor(typed).value_or("refused"), fileName);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
