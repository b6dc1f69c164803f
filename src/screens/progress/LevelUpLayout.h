#pragma once

#include "engine/text/Label.h"
#include "kit/PopupFrame.h"
#include "screens/progress/UnlockSongItemView.h"

namespace Tovrenix::Melodrift {

/// The parts of a level-up popup that its controller works with.
struct LevelUpLayout {
    PopupFrame& frame;
    Node& badge;
    Label& lblLevel;
    Node& reward;
    Label& lblRuby;
    Label& lblLevelUnlock;
    Node& grid;
    Button& collect;
    /// Covers the sheet once it is leaving.
    Node& blocker;

    static LevelUpLayout Build(Node& root);

    /// Writes the numbers, and lets the badge and the reward burst in.
    void ShowLevel(int level, int diamonds) const;
    /// Shows the caption over the songs, and makes room for that many rows.
    void ShowUnlocks(Text caption, int rows) const;
    UnlockSongItemView& AddSong(SongPtr song) const;
};

}  // namespace Tovrenix::Melodrift
