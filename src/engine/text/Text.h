#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrenix {

/// What a label says: words as they stand, or a localization key, which follows the language.
class Text {
public:
    Text() = default;
    Text(std::string words) : source(std::move(words)) {}
    Text(const char* words) : source(words) {}

    static Text Key(std::string key);
    static Text Number(std::int64_t number) { return std::to_string(number); }

    /// Fills the next placeholder, "{0}" first, by plain replacement. A key put there follows the language
    /// too.
    Text With(Text value) const;
    Text With(std::int64_t number) const { return With(std::to_string(number)); }

    std::string Resolve() const;
    std::string ResolveIn(std::string_view language) const;
    bool IsKey() const { return isKey; }
    /// It is a key, or is filled with one.
    bool FollowsLanguage() const;
    /// The key, or the words.
    const std::string& Source() const { return source; }
    bool IsEmpty() const { return source.empty(); }
    bool operator==(const Text& other) const;

private:
    std::string source;
    std::vector<Text> values;
    bool isKey = false;
};

}  // namespace Tovrenix
