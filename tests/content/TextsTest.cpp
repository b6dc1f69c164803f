/*
 * Holds the localization table against the code that uses it and against the languages the game
 * offers. KeyUses gathers string literals from the sources and key names from the achievement
 * table, sorted by how surely each is a key. The first test compares that with the table in both
 * directions, strictly for what the code needs and loosely for what the table may hold. The other
 * tests compare translations with the English text, look for missing glyphs, and search for
 * wordings that a number would make wrong. The helpers work on UTF-8 bytes, so character
 * boundaries matter in them.
 */
#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "core/data/GameManager.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/draw/Atlas.h"
#include "engine/text/Localization.h"
#include "engine/text/TextBlock.h"
#include "kit/Theme.h"
#include "support/Paths.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

/// What the sources and the achievement table say about keys.
struct KeyUses {
    /// Sure to be looked up.
    std::set<std::string> keys;
    /// The beginnings of keys that are put together, as in `Text::Key("shop_" + name)`.
    std::set<std::string> prefixes;
    /// Every string literal, as a key may reach `Text::Key` through a table or a parameter.
    std::set<std::string> literals;

    // Reads regular files of any extension, at any depth. The value() call throws on a file that
    // can't be read, so the test fails instead of missing its keys.
    void ReadFolder(const std::string& folder) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) ReadSource(Files::Read(entry.path().string()).value());
    }

    // A single pass over the characters, without parsing C++. It tracks how deep in the
    // parentheses of a `Text::Key` call it is, and files each literal by that depth and by what
    // follows it.
    void ReadSource(std::string_view code) {
        int depthInCall = 0;
        for (std::size_t i = 0; i < code.size(); ++i) {
            // Once inside a call, further parentheses count too, so in `Text::Key(Pick(a), "b")`
            // the depth goes 1, 2, 1 and "b" still belongs to the call. Parentheses within
            // literals are never counted, as the scan jumps over literals.
            if (code[i] == '(' && (depthInCall > 0 || code.substr(0, i).ends_with("Text::Key")))
                ++depthInCall;
            if (code[i] == ')' && depthInCall > 0) --depthInCall;
            if (code[i] != '"') continue;
            // A line break ends a literal as well, so an unpaired quote can't swallow the lines
            // after it.
            const std::size_t end = code.find_first_of("\"\n", i + 1);
            if (end == std::string_view::npos) return;
            const std::string literal(code.substr(i + 1, end - i - 1));
            const std::string_view after = code.substr(end + 1);
            literals.insert(literal);
            // `Text::Key("shop_" + name)` leaves " + name)" after the literal, so "shop_" is a
            // prefix; ") +" does the same for a literal wrapped in a constructor. Outside a call,
            // a literal is a sure key if it begins with "er_" or "pu_".
            if (depthInCall > 0 && (after.starts_with(" +") || after.starts_with(") +")))
                prefixes.insert(literal);
            else if (depthInCall > 0 || literal.starts_with("er_") || literal.starts_with("pu_"))
                keys.insert(literal);
            // The loop's own increment then steps past the closing quote, which would otherwise be
            // taken for the start of a literal.
            i = end;
        }
    }

    // The second and third columns of each row hold keys. A row with fewer than three cells throws
    // from at().
    void ReadAchievements(std::string_view table) {
        const std::vector<std::string> lines = Strings::Split(Strings::Trim(table), '\n');
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::vector<std::string> cells = Strings::Split(lines[i], ',');
            keys.insert({cells.at(1), cells.at(2)});
        }
    }

    // Deliberately generous: a literal anywhere in the sources is enough, since a key may travel
    // through a table before it is looked up. An empty prefix would match every key and make the
    // check for unused keys worthless.
    bool Mentions(const std::string& key) const {
        return keys.contains(key) || literals.contains(key) ||
               std::ranges::any_of(prefixes,
                                   [&](const std::string& start) { return key.starts_with(start); });
    }
};

/// The placeholders and colour tags of a text, in any order.
std::multiset<std::string> Marks(const std::string& text) {
    // A multiset, so that a translation which repeats or drops one of two equal marks differs from
    // the English. "[ff0000]{0}[-] of {1}" gives "[ff0000]", "{0}", "[-]" and "{1}".
    std::multiset<std::string> marks;
    for (std::size_t at = 0; (at = text.find_first_of("{[", at)) != std::string::npos; ++at)
        marks.insert(text.substr(at, text.find_first_of("}]", at) - at + 1));
    return marks;
}

/// The word that follows each placeholder after a space, as in "{0} battles"; empty where none does.
std::vector<std::string> WordsAfterPlaceholders(const std::string& text) {
    // The second is the no-break space, which takes two bytes in UTF-8.
    constexpr std::string_view Spaces[] = {" ", "\u00A0"};
    std::vector<std::string> words;
    for (std::size_t at = 0; (at = text.find('{', at)) != std::string::npos; ++at) {
        std::string_view after = std::string_view(text).substr(text.find('}', at) + 1);
        // A colour tag may close between the number and its noun, as in "{0}[-] battles".
        if (after.starts_with("[-]")) after.remove_prefix(3);
        const auto space =
            std::ranges::find_if(Spaces, [&](std::string_view gap) { return after.starts_with(gap); });
        if (space == std::end(Spaces)) {
            // Keeps one entry for each placeholder. An empty word has length 0 and so passes the
            // unit check.
            words.emplace_back();
            continue;
        }
        after.remove_prefix(space->size());
        // The no-break space is searched for as a whole string, because one of its bytes also
        // occurs inside letters such as "à". A full stop does not end a word, so "Std." keeps the
        // stop by which it is recognised as a unit. If neither search finds anything, the word
        // runs to the end.
        words.emplace_back(after.substr(0, std::min(after.find_first_of(" !?,:;"), after.find("\u00A0"))));
    }
    return words;
}

/// Characters, not bytes.
std::size_t Length(std::string_view words) {
    // Bytes of the form 10xxxxxx continue a character and are skipped, so "мин" counts 3 although
    // it takes 6 bytes.
    return std::ranges::count_if(words, [](char byte) { return (byte & 0xC0) != 0x80; });
}

// Sandbox is a base class, so it is set up before the table loads through App() and is torn down
// after the table is gone.
class Texts : public testing::Test, public Sandbox {
protected:
    Texts() { table.LoadCSV(App().LoadResource("Localization").value()); }

    Localization table;
};

TEST_F(Texts, EveryKeyThatIsLookedUpHasEnglishWordsAndNoOtherHas) {
    KeyUses uses;
    uses.ReadFolder(Paths::Source() + "/src");
    uses.ReadAchievements(App().LoadResource("AchievementData").value());
    const std::vector<std::string> keys = table.Keys();
    // Goes through the sure keys alone. The loose literals can't be demanded of the table, as many
    // strings in the sources are no keys.
    for (const std::string& key : uses.keys) EXPECT_TRUE(table.Has(key)) << "no English text for " << key;
    for (const std::string& prefix : uses.prefixes)
        EXPECT_TRUE(
            std::ranges::any_of(keys, [&](const std::string& key) { return key.starts_with(prefix); }))
            << "no key begins with " << prefix;
    for (const std::string& key : keys) EXPECT_TRUE(uses.Mentions(key)) << "nothing looks up " << key;
}

TEST_F(Texts, EveryLanguageOfferedHasAFlagAndEveryTextWithItsMarksAndGlyphs) {
    const std::vector<std::string> offered = GameConfigs().localizeConfig;
    // With the lookups below, equal counts mean that the table holds no language which the game
    // doesn't offer, as long as no entry is repeated.
    EXPECT_EQ(offered.size(), table.Languages().size());
    for (const std::string& entry : offered) {
        // An entry is the language and its flag joined by '#'. One without a flag throws at at(1).
        const std::vector<std::string> nameAndFlag = Strings::Split(entry, '#');
        const std::string& language = nameAndFlag.at(0);
        EXPECT_TRUE(Atlas::Instance().Find("Flags/" + nameAndFlag.at(1))) << "no flag for " << language;
        for (const std::string& key : table.Keys()) {
            const std::string* words = table.Find(key, language);
            EXPECT_TRUE(words) << language << " lacks " << key;
            // The checks below dereference the text, so a missing one is reported once and then
            // passed over.
            if (!words) continue;
            EXPECT_EQ(Marks(*words), Marks(table.Get(key, "English"))) << language << ": " << key;
            EXPECT_FALSE(TextBlock(*words, Theme::Body.With(&TextStyle::overflow, Overflow::Extend), {})
                             .HasMissingGlyphs())
                << language << " lacks a glyph in " << key;
        }
    }
}

TEST_F(Texts, ACountReadsRightWhateverTheNumber) {
    // The texts whose placeholders the game fills with a count.
    constexpr const char* Counts[] = {"300",
                                      "183",
                                      "357",
                                      "372",
                                      "378",
                                      "doublexp_promise",
                                      "xxx_more_songs",
                                      "comeback_reward",
                                      "resultscene_loginmessage",
                                      "pu_continue_supportive",
                                      "pu_continue_encourage_1"};
    // Where a noun after a number must agree with it; a short unit, as "min" or "Std.", need not.
    constexpr const char* Inflecting[] = {"English", "German",     "French",  "Italian",
                                          "Spanish", "Portuguese", "Russian", "Arabic"};
    // In characters. "min" passes by its length and "Std." by its stop, while "battles" fails,
    // since it would read wrongly after a 1.
    constexpr std::size_t LongestUnit = 3;
    for (const char* language : Inflecting)
        for (const char* key : Counts) {
            const std::string words = table.Get(key, language);
            for (const std::string& word : WordsAfterPlaceholders(words))
                EXPECT_TRUE(Length(word) <= LongestUnit || word.ends_with('.')) << language << ": " << words;
        }
    // In German a number before a full stop is read as an ordinal: "Duelle heute: 5." is the fifth.
    const std::regex ordinal(R"(\{\d\}(\[-\])?\.)");
    // Matches "{0}." and "{0}[-]." but not "{0} Duelle.", where a word stands between the number
    // and the stop.
    for (const char* key : Counts) {
        const std::string words = table.Get(key, "German");
        EXPECT_FALSE(std::regex_search(words, ordinal)) << words;
    }
}

}  // namespace
}  // namespace Tovrenix::Melodrift
