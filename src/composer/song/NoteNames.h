#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The composer counts octaves from MIDI note 0, so middle C is C5.
namespace Tovrenix::Melodrift::MusicComposer::Utils {

inline constexpr int Semitones = 12;
inline constexpr std::array<std::string_view, Semitones> NoteNames{"C",  "C#", "D",  "D#", "E",  "F",
                                                                   "F#", "G",  "G#", "A",  "A#", "B"};

/// The semitone of a name within its octave; -1 for any other text.
constexpr int GetIndexOfUINote(std::string_view note) {
    const auto found = std::ranges::find(NoteNames, note);
    return found == NoteNames.end() ? -1 : static_cast<int>(found - NoteNames.begin());
}

constexpr std::string_view GetNoteNameWithoutOctave(int note) {
    return NoteNames[note % Semitones];
}

constexpr int NoteNumber(std::string_view name, int octave) {
    return Semitones * octave + GetIndexOfUINote(name);
}

}  // namespace Tovrenix::Melodrift::MusicComposer::Utils
