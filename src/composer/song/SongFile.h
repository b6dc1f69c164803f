#pragma once

#include <optional>
#include <string>

#include "composer/song/NoteRows.h"

namespace Tovrenix {
struct MidiFile;
}

/// A composer's song as a Standard MIDI file: docs/formats/composer-midi.md.
namespace Tovrenix::Melodrift::SongFile {

/// A longer file counts as unreadable.
inline constexpr int MostRows = 100000;

struct Contents {
    NoteRows rows;
    /// Ticks per row
    int noteDivision = 0;
    /// Beats a minute; none when the file does not say.
    std::optional<int> tempo;
    /// The row in which track 0 ends.
    int endRow = 0;
};

MidiFile CreateSequence(const NoteRows& rows, int tempo, int noteDivision);
/// Reads track 0 of any MIDI file. Safe on any bytes.
std::optional<Contents> Read(std::string_view bytes);

/// The file name for a name that a player typed; none when it could lead out of the folder.
std::optional<std::string> NameFor(std::string typed);
/// Whether a file name ends in ".mid", in whatever case.
bool IsSongName(std::string_view fileName);

}  // namespace Tovrenix::Melodrift::SongFile
