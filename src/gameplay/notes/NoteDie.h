#pragma once

#include "gameplay/notes/NoteSimple.h"

namespace Tovrenix::Melodrift {

/// The red tile that shows where a wrong tap landed.
struct NoteDie {
    /// Seconds
    static constexpr double Life = 2;

    TilePlacement tile;
    double shownAt = 0;
};

}  // namespace Tovrenix::Melodrift
