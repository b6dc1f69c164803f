/*
 * Reads a song source line by line into a header and named sections, each a set of values split
 * into bars and words. Every piece keeps its line and column so that later errors can point at it.
 * The parser remembers the open section and value, which decide where the next line goes. The
 * accessors below then check values when they are asked for.
 */
#include "SongSource.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "songs/score/ScoreNotation.h"

namespace Tovrenix::Melodrift::SongBaker {
namespace {

// Allowed only above the first section, whereas `SectionKeys` may also stand there as defaults for
// the sections.
constexpr std::string_view HeaderKeys[] = {"title", "author", "id",      "category", "level", "price",
                                           "mark",  "format", "version", "speed",    "bar",   "play"};
constexpr std::string_view SectionKeys[] = {"tune",  "chords",  "left",   "right",  "bass",     "bass2",
                                            "drums", "voicing", "octave", "double", "transpose"};

bool IsAmong(std::string_view key, const auto& keys) {
    return std::ranges::find(keys, key) != std::end(keys);
}

// Takes the lines in order through `ReadLine`. After the last one, `source` holds the result.
class Parser {
public:
    void ReadLine(std::string_view text) {
        line = text;
        ++lineNumber;
        const std::string_view content = Strings::Trim(line);
        if (content.empty() || content.starts_with('#')) return;
        // Tested before the indent, so an indented heading still opens a section.
        if (content.starts_with('['))
            OpenSection(content);
        else if (line.starts_with(' '))
            AddBars(content);
        else
            OpenValue(content);
    }

    SongSource source;

private:
    // `part` must be a slice of the current line, as the column comes from the distance between
    // their pointers. Columns count from 1.
    Position At(std::string_view part) const {
        return {lineNumber, static_cast<int>(part.data() - line.data()) + 1};
    }

    /// `[name]`, or `[name: parent]`
    void OpenSection(std::string_view heading) {
        const std::vector<std::string_view> names = ScoreNotation::Pieces(heading, "[]: ");
        if (names.empty() || names.size() > 2 || !heading.ends_with(']'))
            throw SourceError{At(heading), "expected [name] or [name: parent]"};
        // A section without a named parent inherits from the header.
        const Section* parent = &source.header;
        if (names.size() == 2) {
            const auto found = source.sections.find(std::string(names[1]));
            if (found == source.sections.end()) throw SourceError{At(names[1]), "no such section above"};
            parent = &found->second;
        }
        // The parent's values are copied as they stand now, so a section can change its own
        // without affecting the parent.
        const auto [added, isNew] = source.sections.emplace(names[0], Section{At(heading), parent->values});
        if (!isNew) throw SourceError{At(names[0]), "this section exists already"};
        section = &added->second;
        // An indented line right after a heading has no value to continue and must fail.
        value = nullptr;
        // Inherited keys don't count as given, so a section may replace each of them once.
        givenKeys.clear();
    }

    void OpenValue(std::string_view content) {
        const std::size_t colon = content.find(':');
        if (colon == content.npos) throw SourceError{At(content), "expected `key: value`"};
        const std::string key(content.substr(0, colon));
        if (!IsAmong(key, SectionKeys) && !(section == &source.header && IsAmong(key, HeaderKeys)))
            throw SourceError{At(content), fmt::format("`{}` is no key here", key)};
        if (!givenKeys.insert(key).second)
            throw SourceError{At(content), fmt::format("`{}` is given twice", key)};
        const std::string_view text = Strings::Trim(content.substr(colon + 1));
        if (text.empty()) throw SourceError{At(content), fmt::format("`{}` has no value", key)};
        // Replaces an inherited value along with its bars. `whole` holds only the text on the
        // key's own line, and continuation lines add to the bars alone.
        value = &(section->values[key] = Value{.whole = {std::string(text), At(text)}});
        AddBars(text);
    }

    void AddBars(std::string_view text) {
        if (!value) throw SourceError{At(text), "an indented line must follow a key"};
        for (const std::string_view barText : ScoreNotation::Pieces(text, "|")) {
            Bar bar;
            for (const std::string_view word : ScoreNotation::Pieces(barText, " "))
                bar.push_back({std::string(word), At(word)});
            // "Am | % | G" gives three bars, the second a copy of the first. The copy keeps the
            // positions of the original words, so errors in it point there.
            if (bar.size() == 1 && bar.front().text == "%" && !value->bars.empty()) bar = value->bars.back();
            if (!bar.empty()) value->bars.push_back(std::move(bar));
        }
        // Bars from earlier lines count too, so this fails only if the value has none at all.
        if (value->bars.empty()) throw SourceError{At(text), "expected a bar"};
    }

    // Points into the caller's text and is set anew at the start of each `ReadLine`.
    std::string_view line;
    int lineNumber = 0;
    Section* section = &source.header;
    Value* value = nullptr;
    std::set<std::string> givenKeys;
};

}  // namespace

// Both limits are allowed. The error names them and points at the value.
int Value::AsInt(int lowest, int highest) const {
    const std::optional<int> number = Strings::ParseInt(whole.text);
    if (!number || *number < lowest || *number > highest)
        throw SourceError{whole.at, fmt::format("expected a number from {} to {}", lowest, highest)};
    return *number;
}

// Returns the index of the choice, so callers depend on the order of their lists: with "none",
// "hot", "new", the value "hot" gives 1.
int Value::AsChoice(const std::vector<std::string_view>& choices) const {
    const auto found = std::ranges::find(choices, whole.text);
    if (found == choices.end())
        throw SourceError{whole.at,
                          "expected one of: " + Strings::Join({choices.begin(), choices.end()}, ", ")};
    return static_cast<int>(found - choices.begin());
}

const Value* Section::Find(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

// A missing key has no position of its own, so the error points at the section.
const Value& Section::Require(const std::string& key) const {
    if (const Value* value = Find(key)) return *value;
    throw SourceError{at, fmt::format("`{}` is missing", key)};
}

int Section::IntOr(const std::string& key, int fallback, int lowest, int highest) const {
    const Value* value = Find(key);
    // The limits apply to a written value, not to the fallback.
    return value ? value->AsInt(lowest, highest) : fallback;
}

SongSource SongSource::Parse(std::string_view text) {
    Parser parser;
    for (const std::string& line : Strings::Split(text, '\n')) parser.ReadLine(line);
    // A member isn't moved out on return by itself, so without `move` the whole source would be
    // copied.
    return std::move(parser.source);
}

}  // namespace Tovrenix::Melodrift::SongBaker
