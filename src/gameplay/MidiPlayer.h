#pragma once

#include <deque>
#include <span>
#include <string_view>
#include <vector>

#include "core/SingletonMono.h"
#include "songs/NoteData.h"

namespace Tovrenix::Melodrift {

/// Sounds the notes of tiles, and the chords with which buttons answer.
class MidiPlayer : public SingletonMono<MidiPlayer> {
public:
    /// The resource that holds the buttons' tune.
    static constexpr std::string_view backgroundMidiFile = "Audio/ButtonTune";

    /// Takes the buttons' chords from track 0 of a MIDI file. One that cannot be decoded has none.
    void LoadSong(std::string_view midiData);
    /// Plays the tune's next chord, unless sound is switched off. The tune repeats without end.
    void PlayNextNote();

    void PlayAudioNotes(std::span<const int> noteID);
    void PlayPianoNote(int noteID, float volume);
    /// Plays a tile's sounds together, or else spaced as in the song, `delay` seconds later and
    /// `timeRatio` times as fast. `secondsAgo` is how long before this frame's game time the tile
    /// crossed the line: counting from there keeps the frame rate out of the rhythm.
    void PlayPianoNotes(std::span<const NoteData> listNotes, float timeRatio, bool respectTimeStampDifferent,
                        float delay, float secondsAgo = 0);

private:
    void BuildNoteData(std::span<const NoteData> notesData);

    std::deque<std::vector<int>> queueNoteData;
};

}  // namespace Tovrenix::Melodrift
