#pragma once

#include <map>
#include <optional>
#include <vector>

#include "songs/LevelDataModel.h"

namespace Tovrenix::Melodrift {

/// A JSON score while it is being decoded: the view notes, which become tiles, each with its sounds.
class PTConvertData {
public:
    /// A view note's place in the order they were added.
    using View = std::size_t;

    View AddView(const NoteData& note);
    /// Gives the view note a sound, unless that is silence.
    void AddNote(View view, const NoteData& sound);
    /// Gives a sound to the view note that starts on its tick, or else to the one before.
    void AddSubForViewNote(const NoteData& sound);
    /// Piece 0 is the first voice of the duet on that tick, any other piece the second. A voice is all that
    /// the view note sounds in the end.
    void AddNoteDuetCache(int location, int piece, View view);

    /// Moves the notes up so that no silence of a row or more is left between them.
    void CloseSilences();
    /// Fills the level's notes, sounds and duets, without the view notes that sound nothing.
    void MoveInto(LevelDataModel& level);

private:
    struct ViewNote {
        NoteData note;
        std::vector<NoteData> sounds;
        /// The latest tick of this and all earlier view notes. Their own ticks can step back, because plain
        /// notes round theirs down.
        int latestTick;
    };
    struct Duet {
        std::optional<View> first;
        std::optional<View> second;
    };

    std::vector<ViewNote> trackView;
    std::map<int, Duet> duets;
};

}  // namespace Tovrenix::Melodrift
