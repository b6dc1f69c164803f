#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The compiler of the song sources that docs/songs.md describes.
namespace Tovrenix::Melodrift::SongBaker {

/// Counted from 1.
struct Position {
    int line = 1;
    int column = 1;
};

/// Thrown at the first mistake in a source.
struct SourceError {
    Position at;
    std::string message;
};

struct Word {
    std::string text;
    Position at;
};

using Bar = std::vector<Word>;

/// What stands after a key, on its own line and the indented ones below.
struct Value {
    /// The first line as it stands.
    Word whole;
    std::vector<Bar> bars;

    int AsInt(int lowest, int highest) const;
    /// The index of the choice.
    int AsChoice(const std::vector<std::string_view>& choices) const;
};

struct Section {
    /// Null when the key is not given.
    const Value* Find(const std::string& key) const;
    const Value& Require(const std::string& key) const;
    int IntOr(const std::string& key, int fallback, int lowest, int highest) const;

    Position at;
    std::map<std::string, Value> values;
};

/// A source file, split into keys, bars and words. Each section includes the values that it inherits.
struct SongSource {
    static SongSource Parse(std::string_view text);

    Section header;
    std::map<std::string, Section> sections;
};

}  // namespace Tovrenix::Melodrift::SongBaker
