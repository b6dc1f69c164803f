#pragma once

#include <fmt/core.h>

#include "composer/song/NoteNames.h"
#include "composer/song/NoteRows.h"
#include "engine/base/Strings.h"

namespace Tovrenix::Melodrift {

/// Rows as text, such as "C:5:2,E:5:1|C:5:0||G:5:1": each entry is a name, an octave and a length.
inline std::string RowText(const NoteRows& rows) {
    std::vector<std::string> lines;
    for (int row = 0; row < rows.Count(); ++row) {
        std::vector<std::string> entries;
        for (const auto [note, length] : rows[row])
            entries.push_back(fmt::format("{}:{}:{}", MusicComposer::Utils::GetNoteNameWithoutOctave(note),
                                          note / 12, length));
        lines.push_back(Strings::Join(entries, ","));
    }
    return Strings::Join(lines, "|");
}

/// Builds rows from the start entries of such a text.
inline NoteRows RowsFrom(std::string_view text) {
    NoteRows rows;
    int row = 0;
    for (const std::string& line : Strings::Split(text, '|')) {
        rows.AddNoteAtIndex(row, "", 0, 1);
        for (const std::string& entry : Strings::Split(line, ',')) {
            const std::vector<std::string> parts = Strings::Split(entry, ':');
            if (parts.size() == 3 && parts[2] != "0")
                rows.AddNoteAtIndex(row, parts[0], std::stoi(parts[1]), std::stoi(parts[2]));
        }
        ++row;
    }
    return rows;
}

}  // namespace Tovrenix::Melodrift
