#pragma once

#include "composer/editor/UIPressAndHold.h"

namespace Tovrenix::Melodrift {

/// Where a row meets a key's column. Each cell draws its own piece of a long note, so the note shows
/// wherever its start has been scrolled to.
class NoteCell : public UIPressAndHold {
public:
    struct Content {
        /// The row holds this note.
        bool enableStatus = false;
        bool starts = false;
        /// The note goes on in the next row.
        bool continues = false;
    };

    NoteCell(std::string controlName, bool sharp) : UIPressAndHold(std::move(controlName)), sharp(sharp) {}

    void Draw(DrawList& list, Vec2 size) const override;

    Content content;

private:
    bool sharp;
};

}  // namespace Tovrenix::Melodrift
