#pragma once

#include <array>

#include "composer/editor/KeyColumns.h"
#include "engine/draw/Panel.h"

namespace Tovrenix {
class Label;
class Button;
}  // namespace Tovrenix

namespace Tovrenix::Melodrift {

class ComposerManager;
class PianoKey;

/// The keyboard: two octaves whose keys stand under the grid's columns, a blank key for rests, and a
/// small picture of all octaves between the two buttons that shift it.
class PianoManager : public Panel {
public:
    static constexpr float Height = 356;

    explicit PianoManager(ComposerManager& screen);

    /// Labels the keys for a lower octave.
    void Setup(int octave);
    /// Lights the keys of the notes that start in a row.
    void FlashRow(int row);

private:
    void BuildKeys(Node& bed);
    void AddKey(Node& bed, int column, const Place& where);
    void ShiftOctave(int by);
    void OnPianoNoteClick(std::string_view noteName, int octave);
    void OnPianoNoteHold(std::string_view noteName, int octave);

    ComposerManager& screen;
    Node& overview;
    Panel& selection;
    Button& leftButton;
    Button& rightButton;
    std::array<PianoKey*, KeyColumns::Count> keys{};
    std::array<Label*, 2> noteLables{};
};

}  // namespace Tovrenix::Melodrift
