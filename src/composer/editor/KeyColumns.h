#pragma once

#include <string>

#include "composer/song/NoteNames.h"
#include "engine/scene/Place.h"

/// What the grid and the keyboard share: 24 columns for two octaves, between two gutters.
namespace Tovrenix::Melodrift::KeyColumns {

using MusicComposer::Utils::Semitones;

inline constexpr int Count = 2 * Semitones;
inline constexpr float Gutter = 132;
/// The columns' box in a node that spans the gutters too.
inline constexpr Place Box = Place::Inset(Gutter, 0, Gutter, 0);

constexpr std::string_view NoteName(int column) {
    return MusicComposer::Utils::GetNoteNameWithoutOctave(column);
}
constexpr int Octave(int column, int lowerOctave) {
    return lowerOctave + column / Semitones;
}
constexpr bool IsSharp(int column) {
    return NoteName(column).size() > 1;
}

/// "C1", "C1_Sharp" ... "B2"
inline std::string ControlName(int column) {
    return NoteName(column).front() + std::to_string(Octave(column, 1)) + (IsSharp(column) ? "_Sharp" : "");
}

/// So many columns wide from the left edge of one, at the parent's full height.
constexpr Place Spanning(float firstColumn, float columns = 1) {
    return {.anchor = {firstColumn / Count, 0}, .stretch = {columns / Count, 1}};
}

}  // namespace Tovrenix::Melodrift::KeyColumns
