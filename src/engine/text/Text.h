#pragma once

#include <cstdint>
#include <string>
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

    /// Fills the next placeholder, "{0}" first, by plain replacement.
    Text With(std::string value) const;
    Text With(std::int64_t number) const { return With(std::to_string(number)); }

    std::string Resolve() const;
    bool IsKey() const { return isKey; }
    /// The key, or the words.
    const std::string& Source() const { return source; }
    bool IsEmpty() const { return source.empty(); }
    bool operator==(const Text&) const = default;

private:
    std::string source;
    std::vector<std::string> values;
    bool isKey = false;
};

}  // namespace Tovrenix
