// bake_texts OUTPUT FILE...: joins texts/<language>/*.txt, made of `key = text` lines and `#`
// comments, into one comma-separated table.

#include <map>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

using namespace Tovrenix;

namespace {

// Shared by all the input files, so a language may be spread over several of them.
struct TextTable {
    std::set<std::string> languages;
    /// By key, then by language.
    std::map<std::string, std::map<std::string, std::string>> texts;
};

bool ReadFile(const std::string& path, TextTable& table) {
    const std::vector<std::string> folders = Strings::Split(path, '/');
    // The folder that holds the file names the language: texts/en/menu.txt gives "en". A bare file
    // name has no such folder, and `at` throws.
    const std::string& language = folders.at(folders.size() - 2);
    table.languages.insert(language);
    int number = 0;
    for (const std::string& line : Strings::Split(Files::Read(path).value_or(""), '\n')) {
        ++number;
        if (Strings::Trim(line).empty() || line.starts_with('#')) continue;
        // The first separator counts, so `a = b = c` gives the key "a" and the text "b = c".
        const std::size_t equals = line.find(" = ");
        if (equals == std::string::npos) {
            Log::Error("{}:{}: expected `key = text`", path, number);
            return false;
        }
        const std::string key(Strings::Trim(line.substr(0, equals)));
        // emplace leaves an existing text alone and reports false, which catches a key repeated in
        // another file of the language as well.
        if (!table.texts[key].emplace(language, Strings::Trim(line.substr(equals + 3))).second) {
            Log::Error("{}:{}: {} has a text in this language already", path, number, key);
            return false;
        }
    }
    return true;
}

// Doubles the quotes inside a cell, so that `a "b"` is written as `"a ""b"""` and commas or quotes
// cannot end the cell early.
std::string Quoted(std::string_view cell) {
    return '"' + Strings::ReplaceAll(cell, "\"", "\"\"") + '"';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    TextTable table;
    for (int i = 2; i < argc; ++i)
        if (!ReadFile(argv[i], table)) return 1;

    std::string csv = "KEY";
    for (const std::string& language : table.languages) csv += ',' + Quoted(language);
    for (auto& [key, cells] : table.texts) {
        csv += '\n' + Quoted(key);
        // A missing text is added here as an empty cell, so that the columns of every row line up
        // with the header.
        for (const std::string& language : table.languages) csv += ',' + Quoted(cells[language]);
    }
    return Files::WriteAtomically(argv[1], csv + '\n') ? 0 : 1;
}
