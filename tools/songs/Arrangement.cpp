/*
 * Turns a song's source into timed sounds and tiles. For each name in `play`, Arranger::Play
 * appends the section's rows with their chords, then lays the tune and the accompaniment over
 * them. The rows must come first, because chord voices look up their row's chord and look ahead
 * for its end. The place in the bar and the held sounds carry over from section to section, so an
 * upbeat or a hold can cross the seam. Finish comes last and only once: it sorts the sounds, drops
 * duplicates and derives the tiles from the rest.
 */
#include "Arrangement.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "Harmony.h"
#include "engine/base/Strings.h"
#include "songs/score/ScoreNotation.h"

namespace Tovrenix::Melodrift::SongBaker {
namespace {

constexpr int Octave = 12;
/// G3
constexpr int DefaultVoicing = 55;
constexpr int DownbeatAccent = 8;
constexpr int OffbeatEase = 6;

// A line's key in the section, the offset that turns its note numbers into sound ids, and its
// velocity before stress.
struct LineInfo {
    Line line;
    const char* key;
    int soundBase;
    int velocity;
};

constexpr LineInfo Tune{Line::Tune, "tune", 0, 104};
// Has the key of the tune, so it reads the same words and strips the same tile marks, but plays
// them more softly.
constexpr LineInfo Double{Line::Double, "tune", 0, 66};
constexpr LineInfo Accompaniment[] = {{Line::Right, "right", 0, 66},
                                      {Line::Left, "left", 0, 60},
                                      {Line::Bass, "bass", SoundId::Bass, 80},
                                      {Line::SecondBass, "bass2", SoundId::SecondBass, 80},
                                      {Line::Drums, "drums", SoundId::Drums, 80}};

const std::map<std::string, int> DrumNumbers{{"kick", 36},  {"rim", 37},   {"snare", 38}, {"tom", 45},
                                             {"hat", 44},   {"crash", 57}, {"ride", 59},  {"bongo", 60},
                                             {"conga", 63}, {"shaker", 70}};

/// One row of the tune, and the harmony that goes with it.
struct Row {
    const Word* word;
    std::optional<Chord> chord;
    /// Rows since the chord or the bar began
    int phase = 0;
    /// The chord is struck once, in place of the figures.
    bool isStruck = false;
    bool isDownbeat = false;
};

/// Writes the sections out, one after the other.
class Arranger {
public:
    explicit Arranger(int rowsPerBar) : rowsPerBar(rowsPerBar) {}

    // Rows of this section run from `first` on. The same section may be played again, and then
    // gets new rows.
    void Play(const Section& played) {
        section = &played;
        const int first = RowCount();
        const Value& tune = section->Require("tune");
        const Value* chords = section->Find("chords");
        if (chords) RequireSameBarCount(*chords, tune);
        for (std::size_t bar = 0; bar < tune.bars.size(); ++bar) {
            CheckLength(tune.bars[bar], bar == 0, bar + 1 == tune.bars.size());
            AddRows(tune.bars[bar], chords ? &chords->bars[bar] : nullptr);
        }

        const int octave = section->IntOr("octave", 0, -2, 2);
        const int doubling = section->IntOr("double", 0, -2, 2);
        for (int row = first; row < RowCount(); ++row) {
            AddSounds(Tune, *rows[row].word, row, Octave * octave);
            // The doubling counts from the shifted tune: with an octave of 1 and a double of -1
            // the copy sounds at the written pitch.
            if (doubling != 0) AddSounds(Double, *rows[row].word, row, Octave * (octave + doubling));
        }
        for (const LineInfo& line : Accompaniment)
            if (const Value* value = section->Find(line.key)) Accompany(line, *value, tune, first);
    }

    Arrangement Finish() {
        // Both the removal of duplicates and the search in AddToTiles rely on this order. Of equal
        // ids on one tick, the one whose line sorts first stays, with its own length and velocity.
        std::ranges::stable_sort(song.sounds, {}, [](const Sound& s) { return std::pair(s.tick, s.line); });
        std::set<std::pair<int, int>> struck;
        std::erase_if(song.sounds, [&](const Sound& s) { return !struck.emplace(s.tick, s.id).second; });
        song.rowCount = RowCount();
        for (int row = 0; row < RowCount(); ++row) AddToTiles(row);
        // The song is a member, so without the move it would be copied. The arranger is spent
        // afterwards.
        return std::move(song);
    }

private:
    int RowCount() const { return static_cast<int>(rows.size()); }

    static void RequireSameBarCount(const Value& line, const Value& tune) {
        if (line.bars.size() != tune.bars.size())
            throw SourceError{line.whole.at, fmt::format("{} bars, but the tune has {}", line.bars.size(),
                                                         tune.bars.size())};
    }

    /// A section may begin with an upbeat, which completes the short last bar of the one before.
    void CheckLength(const Bar& bar, bool isFirst, bool isLast) {
        const int length = static_cast<int>(bar.size());
        // A short first bar of the song is an upbeat and is set against the end of its bar: 2 rows
        // of 8 start at row 6. Later on, a section's last bar of 6 rows leaves room for 2 in the
        // next section's first bar.
        if (rows.empty() && length < rowsPerBar) rowInBar = rowsPerBar - length;
        const int room = rowsPerBar - rowInBar;
        if (length == room || (length < room && isLast)) return;
        throw SourceError{bar.front().at,
                          fmt::format("{} rows, but this bar has room for {}{}", length, room,
                                      isFirst && rowInBar > 0 ? " after the section before" : "")};
    }

    void AddRows(const Bar& bar, const Bar* chords) {
        if (chords && bar.size() % chords->size() != 0)
            throw SourceError{chords->front().at, "these chords do not divide their bar evenly"};
        for (std::size_t index = 0; index < bar.size(); ++index) {
            // Until the loop below adjusts it, the phase is the place in the bar, which is right
            // for the song's first row even when that is an upbeat.
            Row row{.word = &bar[index], .phase = rowInBar, .isDownbeat = rowInBar == 0};
            if (!rows.empty()) {
                row.chord = rows.back().chord;
                row.isStruck = rows.back().isStruck;
                // The phase starts again at each bar line, except under a struck chord. There it
                // counts on, so that phase 0 marks nothing but the strike.
                if (!row.isDownbeat || row.isStruck) row.phase = rows.back().phase + 1;
            }
            // Spreads the chords evenly over the bar: with 2 chords in 8 rows, row 0 takes the
            // first and row 4 the second.
            if (chords && index * chords->size() % bar.size() == 0)
                SetChord(row, (*chords)[index * chords->size() / bar.size()]);
            // Comes before the push, while the row count is still this row's index. An upbeat gets
            // no bar line.
            if (row.isDownbeat) song.barLines.push_back(RowCount());
            rows.push_back(row);
            rowInBar = (rowInBar + 1) % rowsPerBar;
        }
    }

    // A "-" keeps the chord carried over from the row before, and a "." leaves the row without
    // one. The "!" is cut off before the name is looked up.
    static void SetChord(Row& row, const Word& word) {
        if (word.text == "-") return;
        row.phase = 0;
        row.isStruck = word.text.ends_with('!');
        row.chord = Chord::Named(word.text.substr(0, word.text.size() - row.isStruck));
        if (!row.chord && word.text != ".")
            throw SourceError{word.at, fmt::format("`{}` is no chord", word.text)};
    }

    // A single bar is a figure to repeat if the tune has more bars or the section has chords.
    // Otherwise the line is written out and must match the tune bar by bar and row by row.
    void Accompany(const LineInfo& line, const Value& value, const Value& tune, int row) {
        if (value.bars.size() == 1 && (tune.bars.size() > 1 || section->Find("chords")))
            return RepeatFigure(line, value.bars.front(), row);
        RequireSameBarCount(value, tune);
        for (std::size_t bar = 0; bar < value.bars.size(); ++bar) {
            if (value.bars[bar].size() != tune.bars[bar].size())
                throw SourceError{value.bars[bar].front().at,
                                  fmt::format("{} rows, but the tune's bar has {}", value.bars[bar].size(),
                                              tune.bars[bar].size())};
            for (const Word& word : value.bars[bar]) AddSounds(line, word, row++);
        }
    }

    void RepeatFigure(const LineInfo& line, const Bar& figure, int first) {
        for (int index = first; index < RowCount(); ++index) {
            const Row& row = rows[index];
            if (!row.chord && section->Find("chords")) continue;
            // A figure of 4 rows gives its second word at phase 5. Under a struck chord only phase
            // 0 sounds: the left hand plays the whole chord, lines with a sound base play the
            // first slot of their figure, and the right hand is silent.
            if (!row.isStruck)
                AddSounds(line, figure[row.phase % figure.size()], index);
            else if (row.phase == 0 && line.line == Line::Left)
                AddSounds(line, {"1+a+b+c", figure.front().at}, index);
            else if (row.phase == 0 && line.soundBase != 0)
                AddSounds(line, {Strings::Split(figure.front().text, ',').front(), figure.front().at}, index);
        }
    }

    // Commas divide the row into equal slots, and "+" joins notes that start together. A "-"
    // prolongs what the line last started, even in an earlier row, while a "." ends it.
    void AddSounds(const LineInfo& line, const Word& word, int row, int transposition = 0) {
        const bool isMarked = line.key == std::string_view(Tune.key) && SubTypeOf(word) != TileType::Normal;
        // The flag counts as 1 here, which cuts off the tile mark in front of the notes.
        const std::vector<std::string> slots = Strings::Split(word.text.substr(isMarked), ',');
        if (TicksPerRow % slots.size() != 0) throw SourceError{word.at, "a row cannot be divided like this"};
        const int length = TicksPerRow / static_cast<int>(slots.size());
        std::vector<std::size_t>& held = heldSounds[line.line];

        for (int tick = row * TicksPerRow; const std::string& slot : slots) {
            if (slot != "-") held.clear();
            for (const std::size_t index : held) {
                Sound& sound = song.sounds[index];
                // Stretches the sound to the end of this slot, so "C4,-" lasts a whole row. A
                // chord tone that rings longer already is not shortened.
                sound.length = std::max(sound.length, tick + length - sound.tick);
            }
            if (slot != "-" && slot != ".") {
                // A tune note of velocity 104 gets 112 on a downbeat, 98 between rows and 104 at
                // the start of other rows.
                const int stress = tick % TicksPerRow != 0 ? -OffbeatEase
                                   : rows[row].isDownbeat  ? DownbeatAccent
                                                           : 0;
                for (const std::string& name : Strings::Split(slot, '+')) {
                    // Where no chord is set, its voices are silent rather than an error.
                    if (Chord::IsVoice(name) && !rows[row].chord) continue;
                    held.push_back(song.sounds.size());
                    const int ringing = Chord::IsVoice(name) ? ChordEnd(row) * TicksPerRow - tick : length;
                    const int id = SoundNamed(line, {name, word.at}, rows[row], transposition);
                    song.sounds.push_back({tick, ringing, id, line.velocity + stress, line.line, word.at});
                }
            }
            tick += length;
        }
    }

    /// Chord tones ring on to this row, as if under the pedal.
    int ChordEnd(int row) const {
        // Looks at the rows written so far, so a chord tone ends with its section at the latest. A
        // struck chord rings across bar lines, since its phase does not return to 0 there.
        do ++row;
        while (row < RowCount() && rows[row].phase != 0);
        return row;
    }

    int SoundNamed(const LineInfo& line, const Word& name, const Row& row, int transposition) const {
        std::optional<int> number;
        if (line.line == Line::Drums && DrumNumbers.contains(name.text))
            number = DrumNumbers.at(name.text);
        else if (line.line != Line::Drums)
            number =
                Chord::IsVoice(name.text) ? row.chord->Voice(name.text, Voicing()) : PitchNamed(name.text);
        if (!number) throw SourceError{name.at, fmt::format("`{}` is no note", name.text)};
        // Transposing moves chord voices after they have been voiced, just like written notes.
        // Drums are left out, as their numbers choose an instrument and not a pitch.
        if (line.line != Line::Drums) *number += transposition + section->IntOr("transpose", 0, -11, 11);
        const int id = line.soundBase + *number;
        if (!ScoreNotation::NameOf(id))
            throw SourceError{name.at, fmt::format("`{}` is out of the instrument's range", name.text)};
        return id;
    }

    int Voicing() const {
        const Value* value = section->Find("voicing");
        if (!value) return DefaultVoicing;
        if (const std::optional<int> pitch = PitchNamed(value->whole.text)) return *pitch;
        throw SourceError{value->whole.at, "expected a note"};
    }

    static TileType SubTypeOf(const Word& word) {
        if (word.text.starts_with('=')) return TileType::Dual;
        return word.text.starts_with('*') ? TileType::Big : TileType::Normal;
    }

    // A sound of any line on the row's first tick starts a tile, unless the tune's word begins
    // with "-". Such a hold, or a sound later in the row, lengthens the last tile if that ends
    // right before this row: one at row 4 with 2 rows can grow into row 6. A silent row without a
    // hold adds nothing.
    void AddToTiles(int row) {
        const Word& word = *rows[row].word;
        const int tick = row * TicksPerRow;
        const auto next = std::ranges::lower_bound(song.sounds, tick, {}, &Sound::tick);
        // Without a later sound this points to the next row's start, which the tests below take
        // for a silent row.
        const int nextTick = next == song.sounds.end() ? tick + TicksPerRow : next->tick;
        const bool holds = word.text.starts_with('-');

        if (!holds && nextTick == tick) return song.tiles.push_back({row, 1, SubTypeOf(word), word.at});
        if (!song.tiles.empty() && song.tiles.back().row + song.tiles.back().rows == row &&
            (holds || nextTick < tick + TicksPerRow)) {
            ++song.tiles.back().rows;
        } else if (nextTick < tick + TicksPerRow) {
            throw SourceError{word.at,
                              "this row sounds, but has no note to start a tile and no tile to hold"};
        }
    }

    const int rowsPerBar;
    // The section being played, from which the helpers read its chords, voicing and transposition.
    const Section* section = nullptr;
    std::vector<Row> rows;
    // The place in the bar of the next row to be added, kept between sections.
    int rowInBar = 0;
    /// What a "-" in each line prolongs, as indexes of sounds.
    std::map<Line, std::vector<std::size_t>> heldSounds;
    Arrangement song;
};

}  // namespace

// The rows point to words inside the source, which therefore has to stay in place until Finish has
// made the tiles.
Arrangement Arrangement::Of(const SongSource& source) {
    Arranger arranger(source.header.Require("bar").AsInt(1, 32));
    for (const Bar& names : source.header.Require("play").bars) {
        for (const Word& name : names) {
            const auto section = source.sections.find(name.text);
            if (section == source.sections.end())
                throw SourceError{name.at, fmt::format("there is no section [{}]", name.text)};
            arranger.Play(section->second);
        }
    }
    return arranger.Finish();
}

}  // namespace Tovrenix::Melodrift::SongBaker
