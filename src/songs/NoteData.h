#pragma once

namespace Tovrenix::Melodrift {

/// What a note sounds. Piano notes are their MIDI numbers; the other instruments add theirs to a base.
namespace SoundId {
constexpr int Silence = 200;
constexpr int Unknown = 201;
/// Stands for whichever voice of a duet is chosen in play.
constexpr int Duet = 202;
constexpr int Bass = 1000;
constexpr int SecondBass = 2000;
constexpr int Drums = 3000;
}  // namespace SoundId

/// One note of a song.
struct NoteData {
    /// Seconds from the start of the song
    float timeAppear = 0;
    /// See `SoundId`.
    int nodeID = 0;
    /// Seconds
    float duration = 0;
    /// Ticks in a MIDI song, milliseconds in a JSON score
    int durationInTick = 0;
    int tickAppear = 0;
    /// 0 to 1
    float volume = 0;
    /// Not 0 on the tile notes of a duet.
    int duetNode = 0;
    /// JSON scores: the tick as written, before silences were closed. Duets are looked up by it.
    int indexId = 0;
    /// JSON scores: the first or last note of its segment.
    bool isEndLine = false;

    bool operator==(const NoteData&) const = default;
};

}  // namespace Tovrenix::Melodrift
