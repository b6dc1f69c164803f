/*
 * Turns note names into MIDI numbers and chord symbols into sets of pitch classes with a bass
 * note. A chord's voices are then found by climbing from a starting pitch to the next pitch whose
 * class is in the set.
 */
#include "Harmony.h"

#include <algorithm>
#include <array>

namespace Tovrenix::Melodrift::SongBaker {
namespace {

constexpr int Octave = 12;
/// E2: lower notes turn to mud on a small speaker.
constexpr int LowestBass = 40;
// The search for the "5" voice starts here, so that it can also find a diminished fifth.
constexpr int Fourth = 5;

struct Quality {
    std::string_view suffix;
    /// Semitones above the root
    std::array<int, 3> intervals;
};

constexpr Quality Qualities[] = {{"", {4, 7}},        {"m", {3, 7}},        {"7", {4, 7, 10}},
                                 {"m7", {3, 7, 10}},  {"dim", {3, 6}},      {"5", {7}},
                                 {"dim7", {3, 6, 9}}, {"maj7", {4, 7, 11}}, {"sus2", {2, 7}},
                                 {"sus4", {5, 7}},    {"aug", {4, 8}}};
constexpr std::string_view Voices[] = {"1", "5", "8", "10", "v", "a", "b", "c", "d"};

/// Takes a letter and its accidental off the front. C is 0, so "Cb" is -1.
std::optional<int> TakeStep(std::string_view& text) {
    // A letter's place in this string is its distance from C in semitones: E is at 4, G at 7.
    const std::size_t step = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text.front());
    if (step == text.npos) return {};
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(step) + accidental;
}

int InBassRange(int pitch) {
    // Results run from 40 to 51: C (0) gives 48. The added octaves keep the remainder from going
    // negative for a step such as -1.
    return LowestBass + (pitch + 4 * Octave - LowestBass) % Octave;
}

// The lowest tone at or above `pitch`, which mustn't be negative. At least one tone must be set,
// or the search wouldn't end.
int ToneFrom(int pitch, const std::bitset<12>& tones) {
    while (!tones[pitch % Octave]) ++pitch;
    return pitch;
}

}  // namespace

std::optional<int> PitchNamed(std::string_view name) {
    const std::optional<int> step = TakeStep(name);
    if (!step || name.size() != 1 || name[0] < '0' || name[0] > '8') return {};
    // The octave belongs to the letter, so "Cb4" is 59, just below "C4".
    return *step + Octave * (name[0] - '0' + 1);
}

std::optional<Chord> Chord::Named(std::string_view symbol) {
    const std::optional<int> root = TakeStep(symbol);
    const std::size_t slash = symbol.find('/');
    const auto quality = std::ranges::find(Qualities, symbol.substr(0, slash), &Quality::suffix);
    std::string_view bassName = slash == symbol.npos ? "" : symbol.substr(slash + 1);
    const std::optional<int> bass = slash == symbol.npos ? root : TakeStep(bassName);
    // Text left over after the bass name also makes the symbol invalid.
    if (!root || !bass || !bassName.empty() || quality == std::end(Qualities)) return {};

    Chord chord;
    chord.root = (*root + Octave) % Octave;
    // The bass isn't added to the tones, so in "C/D" only voices built directly on the bass play
    // D.
    chord.bass = InBassRange(*bass);
    chord.tones.set(chord.root);
    for (const int interval : quality->intervals) chord.tones.set((chord.root + interval) % Octave);
    return chord;
}

bool Chord::IsVoice(std::string_view name) {
    return std::ranges::find(Voices, name) != std::end(Voices);
}

int Chord::Voice(std::string_view name, int voicing) const {
    if (name == "1") return bass;
    if (name == "5") return ToneFrom(bass + Fourth, tones);
    // For C the bass is 48 and the fifth 55, which folds down to 43.
    if (name == "v") return InBassRange(ToneFrom(bass + Fourth, tones));
    if (name == "8") return bass + Octave;
    if (name == "10") return ToneFrom(bass + Octave + 2, tones);

    // A chord of four tones leaves its root to the bass.
    std::bitset<12> upper = tones;
    // G7 from voicing 60 thus gives 62, 65, 71 and 74 for "a" to "d".
    if (upper.count() == 4 && bass % Octave == root) upper.reset(root);
    int pitch = ToneFrom(voicing, upper);
    for (char voice = 'a'; voice < name.front(); ++voice) pitch = ToneFrom(pitch + 1, upper);
    return pitch;
}

}  // namespace Tovrenix::Melodrift::SongBaker
