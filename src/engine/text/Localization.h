#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrenix {

/// The table of texts by key and language.
class Localization {
public:
    static constexpr std::string_view FallbackLanguage = "English";

    static Localization& Instance();

    /// The first row names the languages from its second cell on; each other row is a key and its
    /// texts. A later table is laid over the earlier ones, so a text that it lacks is not lost.
    void Load(const std::vector<std::vector<std::string>>& rows);
    /// Loads comma-separated text, whose cells may be quoted. A written `\n` stands for a line break.
    void LoadCSV(std::string_view csv);

    const std::vector<std::string>& Languages() const { return languages; }
    const std::string& Language() const { return language; }
    void SetLanguage(std::string name);

    /// The text in the chosen language, else in English, else the key itself.
    std::string Get(std::string_view key) const { return Get(key, language); }
    std::string Get(std::string_view key, std::string_view inLanguage) const;
    bool Has(std::string_view key) const { return Find(key, language) || Find(key, FallbackLanguage); }
    /// One cell, without fall-back; null when it is empty.
    const std::string* Find(std::string_view key, std::string_view inLanguage) const;
    std::vector<std::string> Keys() const;

    /// Rises whenever a key may have come to read differently.
    int Revision() const { return revision; }

private:
    std::vector<std::string> languages;
    /// Each key's texts, in the order of `languages`.
    std::map<std::string, std::vector<std::string>, std::less<>> texts;
    std::string language{FallbackLanguage};
    int revision = 0;
};

}  // namespace Tovrenix
