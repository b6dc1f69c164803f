#pragma once

#include <vector>

#include "songs/NoteData.h"

namespace Tovrenix::Melodrift {

/// The two voices of a pair of tiles in a JSON score. Whichever tile is played first sounds the first.
struct PTDuetNote {
    /// Seconds of real time after which a pair left half played starts over.
    static constexpr double RestartAfter = 3;

    /// The next voice, which may be empty. `now` is in seconds of real time.
    const std::vector<NoteData>& GetSuiableSoundPlay(double now) {
        if (now - lastTimeCheck > RestartAfter) index = 0;
        lastTimeCheck = now;
        return index++ % 2 == 0 ? note1 : note2;
    }

    std::vector<NoteData> note1;
    std::vector<NoteData> note2;
    int index = 0;
    double lastTimeCheck = 0;
};

}  // namespace Tovrenix::Melodrift
