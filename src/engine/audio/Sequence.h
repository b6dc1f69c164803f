#pragma once

#include <vector>

namespace Tovrenix {

/// Music as notes of the sample bank. Times are in seconds.
struct Sequence {
    struct Note {
        double start = 0;
        /// The note is damped after this long.
        double length = 0;
        int id = 0;
        float volume = 1;
    };

    /// In order of their starts.
    std::vector<Note> notes;
    /// Where a loop starts over. Notes ring on across that point, so it has no seam.
    double length = 0;
};

}  // namespace Tovrenix
