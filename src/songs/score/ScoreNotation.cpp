/*
 * Reads the text notation of a score. `FixString` comes first and turns a track's brackets into
 * ':', '=' and '$'; `Pieces` then splits the result at the level the caller needs, and
 * `GetNoteInfo` turns one note text into sound ids and a height in rows. An id is built from a
 * note name and its instrument, and `NameOf` goes back from id to name. No state is kept between
 * calls.
 */
#include "songs/score/ScoreNotation.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "songs/NoteData.h"

namespace Tovrenix::Melodrift::ScoreNotation {
namespace {

constexpr int MaxFixRounds = 101;
constexpr std::size_t NotFound = std::string_view::npos;

struct Length {
    std::string_view letters;
    float rows;
};

/// In both tables, the first entry that a text contains decides.
constexpr Length RestLengths[] = {{"R", 8},  {"UTS", 7},  {"STU", 7},   {"ST", 6}, {"TS", 6},
                                  {"SU", 5}, {"US", 5},   {"SV", 4.5f}, {"S", 4},  {"TUV", 3.5f},
                                  {"UT", 3}, {"TU", 3},   {"TV", 2.5f}, {"T", 2},  {"UV", 1.5f},
                                  {"U", 1},  {"V", 0.5f}, {"W", 0.25f}};
// A combination is worth the sum of its letters, as "JKL" is 4 + 2 + 1 = 7. It has to stand before
// its own parts, or "JK" would be read as "J" and last 4 rows instead of 6.
constexpr Length NoteLengths[] = {{"I", 8},      {"JJ", 8}, {"JKL", 7},  {"LKJ", 7},   {"JK", 6},
                                  {"KJ", 6},     {"JL", 5}, {"LJ", 5},   {"JM", 4.5f}, {"J", 4},
                                  {"KLM", 3.5f}, {"KL", 3}, {"LK", 3},   {"KM", 2.5f}, {"K", 2},
                                  {"LM", 1.5f},  {"L", 1},  {"M", 0.5f}, {"N", 0.25f}};

// A sound id is `base` plus the note number, which must lie between `lowest` and `highest`, both
// included.
struct Instrument {
    int base;
    int lowest;
    int highest;
    std::string_view complaint;
};

constexpr Instrument Piano{0, 12, 108, "Super Error Note:"};
constexpr Instrument Bass{SoundId::Bass, 40, 75, "Super Error Bass1:"};
constexpr Instrument SecondBass{SoundId::SecondBass, 35, 75, "Super Error Bass2:"};
constexpr Instrument Drums{SoundId::Drums, 28, 70, "Super Error Note Drum:"};

struct Drum {
    std::string_view name;
    int number;
};

/// "f" and "g" lie an octave above the notes of those names.
constexpr Drum DrumNames[] = {{"E-2", 28}, {"F-2", 29}, {"B-2", 35}, {"C-1", 36},  {"#C-1", 37},
                              {"D-1", 38}, {"F-1", 41}, {"G-1", 43}, {"#G-1", 44}, {"A-1", 45},
                              {"a", 57},   {"b", 59},   {"c1", 60},  {"#c1", 61},  {"d1", 62},
                              {"#d1", 63}, {"e1", 64},  {"f", 65},   {"g", 67},    {"#a1", 70}};

/// The MIDI number of "c", whose octave has no digit.
constexpr int SmallC = 48;
constexpr std::array<std::string_view, 12> SmallNames{"c",  "#c", "d",  "#d", "e",  "f",
                                                      "#f", "g",  "#g", "a",  "#a", "b"};
constexpr std::array<std::string_view, 12> GreatNames{"C",  "#C", "D",  "#D", "E",  "F",
                                                      "#F", "G",  "#G", "A",  "#A", "B"};

const Instrument& InstrumentNamed(std::string_view name) {
    // This test comes first because "bass2" also contains "bass". A name that matches nothing
    // plays as piano.
    if (name.find("bass2") != NotFound) return SecondBass;
    if (name.find("bass") != NotFound) return Bass;
    return name.find("drum") != NotFound ? Drums : Piano;
}

// The digit is the octave, counted up from small c, or down after a '-': "c1" is 48 + 12 = 60, and
// "C-1" is 36. Capitals need the '-' and small letters must not have it, so "C" and "c-1" are
// unreadable.
std::optional<int> PitchOf(std::string_view name) {
    int octave = 0;
    if (!name.empty() && name.back() >= '1' && name.back() <= '9') {
        octave = name.back() - '0';
        name.remove_suffix(1);
        if (name.ends_with('-')) {
            octave = -octave;
            name.remove_suffix(1);
        }
    }
    const auto& names = octave < 0 ? GreatNames : SmallNames;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return {};
    return SmallC + 12 * octave + static_cast<int>(found - names.begin());
}

std::optional<int> DrumOf(std::string_view name) {
    const auto found = std::ranges::find(DrumNames, name, &Drum::name);
    return found == std::end(DrumNames) ? std::nullopt : std::optional(found->number);
}

std::optional<float> LengthIn(std::string_view text, std::span<const Length> table) {
    for (const Length& length : table)
        if (text.find(length.letters) != NotFound) return length.rows;
    return {};
}

// Chords and ornaments come out as one flat list in the order written. An unreadable name still
// takes a place, as `SoundId::Unknown`. With no signs, the names form a single piece.
std::vector<int> ConvertToNote(std::string_view instrument, std::string_view names, std::string_view signs) {
    std::vector<int> ids;
    for (const std::string_view piece : Pieces(names, signs))
        for (const std::string_view name : Pieces(piece, "."))
            ids.push_back(ConvertStringToNoteId(instrument, name));
    return ids;
}

/// The sounds of an ornament, which share its length evenly; nothing when the names hold no sign.
std::optional<std::vector<int>> Ornament(std::string_view instrument, std::string_view names, float rows,
                                         int coff) {
    const auto has = [names](std::string_view signs) { return names.find_first_of(signs) != NotFound; };
    std::vector<int> ids;
    if (has("^&")) {
        const std::vector<int> once = ConvertToNote(instrument, names, "^&");
        // The figure sounds once more than there are whole rows: two names over 2 rows make 6 ids,
        // and the closing silence is the seventh.
        for (int round = 0; round <= static_cast<int>(rows); ++round)
            ids.insert(ids.end(), once.begin(), once.end());
        ids.push_back(SoundId::Silence);
    } else if (has("@")) {
        ids = ConvertToNote(instrument, names, "@");
        // Silences fill the list up to one id per row of the final height: two names over 4 rows
        // with a `coff` of 1 get two silences. A longer list is kept whole.
        ids.resize(std::max(ids.size(), static_cast<std::size_t>(coff * rows)), SoundId::Silence);
    } else if (has("~%")) {
        ids = ConvertToNote(instrument, names, "~%");
        ids.push_back(SoundId::Silence);
    } else {
        return {};
    }
    return ids;
}

}  // namespace

// Any one character of `separators` splits, and empty pieces are left out, so "a,,b" gives two.
// The pieces point into `text`, which must outlive them.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        if (end > 0) pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::string FixString(std::string_view text) {
    std::string fixed(text);
    std::ranges::replace(fixed, '[', ':');
    std::erase_if(fixed, [](char c) { return c == ']' || c == '(' || c == ')'; });

    for (int round = 0; round < MaxFixRounds; ++round) {
        const std::size_t open = fixed.find('<');
        const std::size_t close = fixed.find('>');
        // A '<' at the very start has no kind before it, and `open - 1` would wrap around.
        if (open == NotFound || open == 0 || close == NotFound || close < open) return fixed;
        // The form runs from the character before '<' to the '>': "5<c1:K,d1:K>" becomes
        // "5=c1:K$d1:K". With its commas gone, it stays one text when the segment is split into
        // notes.
        const std::string form = fixed.substr(open - 1, close - open + 2);
        std::string replacement = form.substr(0, form.size() - 1);
        std::ranges::replace(replacement, '<', '=');
        std::ranges::replace(replacement, ',', '$');
        fixed = Strings::ReplaceAll(fixed, form, replacement);
    }
    Log::Error("error Fix String");
    return fixed;
}

std::optional<InfoANote> GetNoteInfo(std::string_view instrument, std::string_view text, int coff) {
    // The letters R to W appear in no note name or note length, so one of them anywhere makes the
    // whole text a rest.
    if (const std::optional<float> rest = LengthIn(text, RestLengths))
        return InfoANote{.id = {SoundId::Silence}, .height = *rest * coff};
    if (std::ranges::count(text, ':') != 1) {
        Log::Error("Error:{}", text);
        return {};
    }
    const std::string_view names = text.substr(0, text.find(':'));
    const float rows = LengthIn(text, NoteLengths).value_or(0);
    if (std::optional<std::vector<int>> ornament = Ornament(instrument, names, rows, coff))
        return InfoANote{.id = std::move(*ornament), .height = rows * coff, .isContinuous = true};
    return InfoANote{.id = ConvertToNote(instrument, names, {}), .height = rows * coff};
}

int ConvertStringToNoteId(std::string_view instrumentName, std::string_view name) {
    const Instrument& instrument = InstrumentNamed(instrumentName);
    // The address tells the drums apart, so `InstrumentNamed` must return the constants themselves
    // and not copies.
    const std::optional<int> number = &instrument == &Drums ? DrumOf(name) : PitchOf(name);
    if (number && *number >= instrument.lowest && *number <= instrument.highest)
        return instrument.base + *number;
    Log::Error("{}{}", instrument.complaint, name);
    return SoundId::Unknown;
}

std::optional<std::string> NameOf(int soundId) {
    if (const auto drum = std::ranges::find(DrumNames, soundId - Drums.base, &Drum::number);
        drum != std::end(DrumNames))
        return std::string(drum->name);
    for (const Instrument& instrument : {Piano, Bass, SecondBass}) {
        const int pitch = soundId - instrument.base;
        if (pitch < instrument.lowest || pitch > instrument.highest) continue;
        // Reverses `PitchOf`: pitch 60 has octave 5 - 4 = 1 and is "c1", while 36 has octave -1
        // and is "C-1", whose '-' comes from the number itself.
        const int octave = pitch / 12 - SmallC / 12;
        const std::string letter((octave < 0 ? GreatNames : SmallNames)[pitch % 12]);
        return octave == 0 ? letter : letter + std::to_string(octave);
    }
    return {};
}

}  // namespace Tovrenix::Melodrift::ScoreNotation
