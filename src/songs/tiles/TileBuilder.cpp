/*
 * Decodes a MIDI song into a level, checks that its speed can be worked out, and groups its notes
 * into tiles. The constructor sorts the notes and sets the length limits, in ticks for MIDI and in
 * milliseconds for a JSON score. Each call of BuildNextGroup then takes the notes that share one
 * time, and their number picks the kind of tile. What a tile sounds comes from the playback track
 * for MIDI, and from the score's own lists otherwise.
 */
#include "songs/tiles/TileBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/Log.h"
#include "platform/midi/MidiFile.h"
#include "songs/midi/MidiParser.h"

namespace Tovrenix::Melodrift {
namespace {

/// A note may be this share of a row shorter or longer than a row and still make a plain tile.
constexpr double TickTolerance = 0.125;

/// The lengths of a JSON score are milliseconds.
constexpr int ScoreShortestTile = 100;
constexpr int ScoreRowLength = 500;

/// Long dual tiles may overlap, so a hostile file could have every tile sound the whole song.
constexpr std::size_t MaxSounds = 2'000'000;

/// In a long song, neighbouring ticks can round to the same time.
bool IsEarlier(const NoteData& a, const NoteData& b) {
    // Breaking ties by tick keeps the notes in tick order as long as times follow ticks; the
    // binary search in SoundsOf relies on that.
    return a.timeAppear != b.timeAppear ? a.timeAppear < b.timeAppear : a.tickAppear < b.tickAppear;
}

void SortByTime(std::vector<NoteData>& notes) {
    if (!std::ranges::is_sorted(notes, IsEarlier)) std::ranges::stable_sort(notes, IsEarlier);
}

/// Keeps each note's sounds at its index.
void SortByTime(std::vector<NoteData>& notes, std::vector<std::vector<NoteData>>& sounds) {
    if (std::ranges::is_sorted(notes, {}, &NoteData::timeAppear)) return;
    // Sorts indices, so that both lists can be rebuilt in the same order: times 300, 100, 200 give
    // 1, 2, 0. There must be an entry in sounds for every note. Notes of equal time keep their
    // order, which decides whose sounds a chord plays.
    std::vector<std::size_t> order(notes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return notes[index].timeAppear; });
    std::vector<NoteData> sortedNotes;
    std::vector<std::vector<NoteData>> sortedSounds;
    for (const std::size_t index : order) {
        sortedNotes.push_back(notes[index]);
        sortedSounds.push_back(std::move(sounds[index]));
    }
    notes = std::move(sortedNotes);
    sounds = std::move(sortedSounds);
}

bool IsPositive(float value) {
    return std::isfinite(value) && value > 0;
}

}  // namespace

std::optional<LevelDataModel> DecodeMidiLevel(const SongDataModel& song, std::string_view bytes) {
    std::optional<MidiData> midi = MidiParser::ParseNotesData(bytes, {PlaybackTrack, NoteTrack});
    if (!midi || !midi->notesData.contains(NoteTrack)) return {};
    return LevelDataModel{.songData = song,
                          .playbackData = std::move(midi->notesData[PlaybackTrack]),
                          .noteData = std::move(midi->notesData[NoteTrack]),
                          .BPM = midi->beatsPerMinute,
                          .tickPerQuarterNote = static_cast<int>(midi->deltaTickPerQuarterNote),
                          .denominator = midi->denominator};
}

// Both kinds need the BPM. A score adds only maxBPM, while a MIDI song needs its tick counts and
// modifier; ticksPerTile is also a divisor in AddTile.
bool HasPlayableSpeed(const LevelDataModel& level) {
    const SongDataModel& song = level.songData;
    if (!IsPositive(level.BPM)) return false;
    if (level.IsJsonScore()) return IsPositive(song.maxBPM);
    return song.ticksPerTile > 0 && level.tickPerQuarterNote > 0 && IsPositive(song.speedModifier);
}

// In this body `level` is the parameter, which may be changed; the member of that name is const,
// so the notes can be sorted only here.
TileBuilder::TileBuilder(LevelDataModel& level) : level(level) {
    if (level.IsJsonScore()) {
        SortByTime(level.noteData, *level.dicNotePlay);
        minTickPerTile = ScoreShortestTile;
        maxTickPerTile = ScoreRowLength;
    } else {
        SortByTime(level.playbackData);
        SortByTime(level.noteData);
        const double row = level.songData.ticksPerTile;
        minTickPerTile = static_cast<int>(std::floor(row * (1 - TickTolerance)));
        // With 240 ticks per tile the limits are 210 and 270. The cap keeps a huge ticksPerTile
        // within the range of int.
        maxTickPerTile =
            static_cast<int>(std::min<double>(std::ceil(row * (1 + TickTolerance)), MidiFile::MaxTick));
        if (level.playbackData.empty()) Log::Error("playbackData null super error");
    }
    // Enough for every case: a group never makes more tiles than it has notes.
    tiles.reserve(level.noteData.size());
}

std::vector<TileData> TileBuilder::BuildAll(LevelDataModel& level) {
    TileBuilder builder(level);
    while (!builder.IsDone()) builder.BuildNextGroup();
    return builder.TakeTiles();
}

// Call it only while IsDone() is false, as it reads the next note at once. It moves past the group
// before deciding anything, so a group without a tile counts as progress too.
void TileBuilder::BuildNextGroup() {
    const std::vector<NoteData>& notes = level.noteData;
    const std::size_t first = next;
    const NoteData& note = notes[first];
    while (next < notes.size() && notes[next].timeAppear == note.timeAppear) ++next;
    const std::size_t last = next - 1;
    const std::size_t size = next - first;
    if (note.durationInTick < minTickPerTile || note.tickAppear < 0) return;

    // A chord that ends the song has no next note to reach to, and sounds its first instant only.
    const int start = note.tickAppear;
    // IsDone() already looks beyond this group. A last single note at tick 960 with 480 ticks
    // spans 960 to 1440.
    const int end = !IsDone() ? notes[next].tickAppear : size > 1 ? start : start + note.durationInTick;

    if (size == 1) {
        AddTile(note, TileType::Normal, SoundsOf({start, end}, last));
    } else if (size == 2) {
        // The two tiles start together and share the sounds: at tick 960 with 240 ticks, one takes
        // those before 1080 and the other the rest, delayed by half the duration. In a score both
        // get the same list, without a delay.
        const int middle = start + note.durationInTick / 2;
        const float delay = level.IsJsonScore() ? 0 : note.duration / 2;
        for (const std::size_t index : {first, last}) {
            // The index counts through the whole song, not the group. Of two neighbours one is
            // even, so each half is used once, but the delayed tile comes first when the group
            // starts at an odd index.
            if (index % 2 == 0)
                AddTile(note, TileType::Dual, SoundsOf({start, middle}, last));
            else
                AddTile(note, TileType::Dual, SoundsOf({middle, end}, last), delay);
        }
    } else if (size == 3 && tiles.size() >= 2 && tiles.back().startTimeInTicks != start) {
        AddTile(note, TileType::Big, SoundsOf({start, end}, last));
    }

    // Ends the build: IsDone() becomes true and TakeTiles() gives an empty list, which stands for
    // a song that cannot be played.
    if (soundCount > MaxSounds) {
        Log::Error("The song has more than {} sounds", MaxSounds);
        tiles.clear();
        next = notes.size();
    }
}

void TileBuilder::AddTile(const NoteData& note, TileType subType, std::vector<NoteData> sounds,
                          float soundDelay) {
    TileData tile{.notes = std::move(sounds),
                  .subType = subType,
                  .soundDelay = soundDelay,
                  .startTime = note.timeAppear,
                  .startTimeInTicks = static_cast<float>(note.tickAppear),
                  .durationInTicks = note.durationInTick,
                  .duration = note.duration,
                  .score = 1,
                  .duetNode = note.duetNode};
    // The score is the length in rows. At 240 ticks per tile, 600 ticks are 2.5 rows and give 2,
    // as the default rounding takes halves to the even number; 840 ticks give 4. A score's 1200 ms
    // give 2.
    if (note.durationInTick > maxTickPerTile) {
        tile.type = TileType::LongNote;
        tile.score = level.IsJsonScore()
                         ? note.durationInTick / ScoreRowLength
                         : static_cast<int>(std::nearbyint(static_cast<double>(note.durationInTick) /
                                                           level.songData.ticksPerTile));
    }
    // Has to come before the move, which takes the notes out of the tile.
    soundCount += tile.notes.size();
    tiles.push_back(std::move(tile));
}

std::vector<NoteData> TileBuilder::SoundsOf(Span span, std::size_t lastNoteOfGroup) const {
    if (level.IsJsonScore()) return (*level.dicNotePlay)[lastNoteOfGroup];
    const std::vector<NoteData>& notes = level.playbackData;
    const auto from = std::ranges::lower_bound(notes, span.start, {}, &NoteData::tickAppear);
    // Notes on the start tick are taken even when the span is empty. With notes at 0, 120, 120 and
    // 240, the span 120 to 120 gives both notes at 120, and 0 to 240 gives the first three.
    const auto to = std::find_if(from, notes.end(), [span](const NoteData& note) {
        return note.tickAppear > span.start && note.tickAppear >= span.end;
    });
    return {from, to};
}

}  // namespace Tovrenix::Melodrift
