#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrenix {

/// One event of a Standard MIDI File. The functions that make channel events use channel 0.
struct MidiEvent {
    static MidiEvent NoteOn(int tick, int note, int velocity);
    static MidiEvent NoteOff(int tick, int note);
    static MidiEvent Controller(int tick, int controller, int value);
    static MidiEvent ProgramChange(int tick, int program);
    static MidiEvent TrackName(int tick, std::string name);
    static MidiEvent Tempo(int tick, int microsecondsPerQuarter);
    /// `denominator` is a power of two: 4/4 is (4, 2).
    static MidiEvent TimeSignature(int tick, int numerator, int denominator);

    bool StartsNote() const;
    /// A Note-Off, or a Note-On of velocity 0.
    bool EndsNote() const;
    int Note() const { return data1; }
    int Velocity() const { return data2; }
    /// Of a tempo event; it may be 0 in a damaged file.
    std::optional<int> MicrosecondsPerQuarter() const;
    /// Of a time-signature event, as a power of two.
    std::optional<int> Denominator() const;

    bool operator==(const MidiEvent&) const = default;

    /// From the start of the track
    int tick = 0;
    std::uint8_t status = 0;
    /// A meta event keeps its type here.
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
    /// The bytes of a meta or system-exclusive event.
    std::string payload;
};

struct MidiTrack {
    /// In order of their ticks, without the end-of-track event.
    std::vector<MidiEvent> events;
    /// Where the track ends, if that is after its last event.
    int endTick = 0;

    bool operator==(const MidiTrack&) const = default;
};

/// A Standard MIDI File whose time is counted in ticks per quarter note.
struct MidiFile {
    /// No event lies later, so that the sum of two ticks is still an `int`.
    static constexpr int MaxTick = (1 << 30) - 1;

    /// Safe on any bytes. Nothing for a damaged or truncated file, or a division that is 0 or SMPTE.
    static std::optional<MidiFile> Read(std::string_view bytes);
    /// Gives every event its own status byte, and every track its end-of-track event.
    std::string Write() const;

    bool operator==(const MidiFile&) const = default;

    int format = 1;
    /// Ticks per quarter note, 1 to 32767
    int division = 480;
    std::vector<MidiTrack> tracks;
};

}  // namespace Tovrenix
