#pragma once

#include "engine/base/Strings.h"

namespace Tovrenix::Melodrift {

/// Typed rows from tab-separated text. The first line is a header; empty lines and lines that begin with
/// "//" are skipped. A row reads itself with `static std::optional<T> FromCells(cells)`.
template <class T>
class GConfigDataTable {
public:
    /// Keeps the present rows. False, and nothing changes, unless the text is one or more readable rows.
    bool AppendConfigFromData(std::string_view data) {
        const std::vector<std::string> lines = Strings::Split(data, '\n');
        std::vector<T> rows;
        for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
            if (Strings::Trim(*line).empty() || line->starts_with("//")) continue;
            std::optional<T> row = T::FromCells(Strings::Split(*line, '\t'));
            if (!row) return false;
            rows.push_back(std::move(*row));
        }
        records.insert(records.end(), rows.begin(), rows.end());
        return !rows.empty();
    }

    /// The first row whose field has the value, or null.
    template <class Key>
    const T* FindRecordByIndex(Key T::*field, const Key& value) const {
        for (const T& record : records)
            if (record.*field == value) return &record;
        return nullptr;
    }

    /// In text order.
    std::vector<T> records;
};

}  // namespace Tovrenix::Melodrift
