#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/midi/MidiFile.h"

/// Song files for tests and benchmarks: 480 ticks to the quarter note, at 120 beats a minute.
namespace Tovrenix::Melodrift::TestMidi {

struct Note {
    int tick;
    int length;
    int pitch = 60;
};

inline MidiTrack Track(const std::vector<Note>& notes) {
    MidiTrack track;
    for (const Note& note : notes) {
        track.events.push_back(MidiEvent::NoteOn(note.tick, note.pitch, 100));
        track.events.push_back(MidiEvent::NoteOff(note.tick + note.length, note.pitch));
    }
    std::stable_sort(track.events.begin(), track.events.end(),
                     [](const MidiEvent& a, const MidiEvent& b) { return a.tick < b.tick; });
    return track;
}

inline std::string Song(const std::vector<Note>& sounds, const std::vector<Note>& tiles) {
    return MidiFile{.tracks = {Track(sounds), Track(tiles)}}.Write();
}

/// That many tiles of 240 ticks, each with one sound.
inline std::string Scale(int tileCount) {
    std::vector<Note> notes;
    notes.reserve(static_cast<std::size_t>(tileCount));
    for (int index = 0; index < tileCount; ++index) notes.push_back({240 * index, 240, 60 + index % 12});
    return Song(notes, notes);
}

}  // namespace Tovrenix::Melodrift::TestMidi
