/*
 * Writes the arrangement as MIDI tracks. Events are gathered in whatever order is handy, then
 * sorted by tick, and both tracks end with the song's last row.
 */
#include <algorithm>

#include "Export.h"
#include "platform/midi/MidiFile.h"

namespace Tovrenix::Melodrift::SongBaker {
namespace {

/// Tile notes never sound; only how many start together matters.
constexpr int FirstTileNote = 60;
constexpr int TileVelocity = 100;

int NotesInTile(const Tile& tile) {
    return tile.subType == TileType::Dual ? 2 : tile.subType == TileType::Big ? 3 : 1;
}

/// Notes end before others start on the same tick.
MidiTrack Ordered(std::vector<MidiEvent> events, int endTick) {
    // Without this order, the end of one note could silence the next on the same key. The sort is
    // stable, so the time signature and tempo stay in the order they were added.
    std::ranges::stable_sort(events, {},
                             [](const MidiEvent& e) { return std::pair(e.tick, e.StartsNote()); });
    return {std::move(events), endTick};
}

MidiTrack SoundTrack(const Arrangement& song, int rowsPerMinute) {
    const int endTick = song.rowCount * TicksPerRow;
    std::vector<MidiEvent> events{MidiEvent::TimeSignature(0, 4, 2),
                                  MidiEvent::Tempo(0, 60'000'000 / rowsPerMinute)};
    // A key that is struck again must have been let go.
    std::map<int, int> nextStrike;
    // Walking backwards, the next strike of each key is already known. A sound at tick 0 with
    // length 960 ends at 480 if its key is struck again there.
    for (auto sound = song.sounds.rbegin(); sound != song.sounds.rend(); ++sound) {
        // Ids from `Bass` up aren't piano sounds and stay out of the MIDI file.
        if (sound->id >= SoundId::Bass) continue;
        int& limit = nextStrike.try_emplace(sound->id, endTick).first->second;
        events.push_back(MidiEvent::NoteOn(sound->tick, sound->id, sound->velocity));
        events.push_back(MidiEvent::NoteOff(std::min(sound->tick + sound->length, limit), sound->id));
        limit = sound->tick;
    }
    return Ordered(std::move(events), endTick);
}

MidiTrack TileTrack(const Arrangement& song) {
    std::vector<MidiEvent> events;
    for (const Tile& tile : song.tiles) {
        for (int note = FirstTileNote; note < FirstTileNote + NotesInTile(tile); ++note) {
            events.push_back(MidiEvent::NoteOn(tile.row * TicksPerRow, note, TileVelocity));
            // A tile at row 2 that is 3 rows long lasts from tick 960 to 2400.
            events.push_back(MidiEvent::NoteOff((tile.row + tile.rows) * TicksPerRow, note));
        }
    }
    return Ordered(std::move(events), song.rowCount * TicksPerRow);
}

}  // namespace

std::string ToMidi(const Arrangement& song, int rowsPerMinute, bool withTiles) {
    MidiFile file{.division = TicksPerRow, .tracks = {SoundTrack(song, rowsPerMinute)}};
    if (withTiles) file.tracks.push_back(TileTrack(song));
    return file.Write();
}

}  // namespace Tovrenix::Melodrift::SongBaker
