#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The texts of a JSON score, as described in docs/formats/json-score.md.
namespace Tovrenix::Melodrift::ScoreNotation {

/// What one note text says.
struct InfoANote {
    /// The sound ids: of a chord, or of an ornament in the order they sound.
    std::vector<int> id;
    /// In rows
    float height = 0;
    bool isContinuous = false;
};

/// Brings a track's text into the form that is split at ";" and ",": `5<c1[L],e1[L]>` becomes `5=c1:L$e1:L`.
std::string FixString(std::string_view text);

/// `coff` multiplies the length. Logs and gives nothing when the text is neither a rest nor a note.
std::optional<InfoANote> GetNoteInfo(std::string_view instrument, std::string_view text, int coff);

/// Logs and gives `SoundId::Unknown` for a name that the instrument lacks.
int ConvertStringToNoteId(std::string_view instrument, std::string_view name);

/// The name of a sound id, or nothing when its instrument lacks it.
std::optional<std::string> NameOf(int soundId);

/// The pieces between any of the separators, empty ones dropped.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separators);

}  // namespace Tovrenix::Melodrift::ScoreNotation
