#pragma once

#include <bitset>
#include <optional>
#include <string_view>

namespace Tovrenix::Melodrift::SongBaker {

/// The MIDI number of a name like "C4" (60), "F#5" or "Bb2".
std::optional<int> PitchNamed(std::string_view name);

/// A chord symbol like "Am", "G7" or "D/F#".
class Chord {
public:
    static std::optional<Chord> Named(std::string_view symbol);

    /// The pitch of one of the chord's voices: "1", "5", "8" and "10" rise from the bass, "v" is the
    /// alternating bass, and "a" to "d" are the chord's tones from the pitch `voicing` up.
    int Voice(std::string_view name, int voicing) const;
    static bool IsVoice(std::string_view name);

private:
    /// By pitch class, C being 0.
    std::bitset<12> tones;
    int root = 0;
    int bass = 0;
};

}  // namespace Tovrenix::Melodrift::SongBaker
