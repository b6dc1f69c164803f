/*
 * Holds the texts as one list of cells per key, where a cell's place is the index of its language.
 * Loading merges tables into it, Find reads a single cell, and Get adds the fall-back to English
 * and then to the key. Loading and changing the language raise the revision, by which holders of
 * resolved text notice that theirs is stale.
 */
#include "engine/text/Localization.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/base/CSVReader.h"
#include "engine/base/Strings.h"

namespace Tovrenix {

Localization& Localization::Instance() {
    return App().services.Get<Localization>();
}

void Localization::Load(const std::vector<std::vector<std::string>>& rows) {
    if (rows.empty()) return;
    for (std::size_t column = 1; column < rows[0].size(); ++column) {
        const std::string name(Strings::Trim(rows[0][column]));
        // A new name gets the index one past the end, which is where the next line puts it.
        const std::size_t index = std::find(languages.begin(), languages.end(), name) - languages.begin();
        if (index == languages.size()) languages.push_back(name);
        for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
            // Skipping short rows and empty cells keeps the text of an earlier table.
            if (column >= row->size() || (*row)[column].empty()) continue;
            std::vector<std::string>& cells = texts[row->front()];
            cells.resize(std::max(cells.size(), index + 1));
            cells[index] = Strings::ReplaceAll((*row)[column], "\\n", "\n");
        }
    }
    ++revision;
}

void Localization::LoadCSV(std::string_view csv) {
    Load(CSVReader::LoadFromString(csv));
}

void Localization::SetLanguage(std::string name) {
    language = std::move(name);
    ++revision;
}

std::string Localization::Get(std::string_view key, std::string_view inLanguage) const {
    const std::string* text = Find(key, inLanguage);
    if (!text) text = Find(key, FallbackLanguage);
    return text ? *text : std::string(key);
}

const std::string* Localization::Find(std::string_view key, std::string_view inLanguage) const {
    const auto row = texts.find(key);
    const std::size_t index = std::find(languages.begin(), languages.end(), inLanguage) - languages.begin();
    // An unknown language has an index past the end of each row, so the length check covers it as
    // well as rows that were never filled that far.
    if (row == texts.end() || index >= row->second.size() || row->second[index].empty()) return nullptr;
    return &row->second[index];
}

std::vector<std::string> Localization::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const auto& row : texts) keys.push_back(row.first);
    return keys;
}

}  // namespace Tovrenix
