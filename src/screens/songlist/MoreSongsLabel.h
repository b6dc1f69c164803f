#pragma once

#include "engine/text/Label.h"
#include "kit/Theme.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {

/// Says how many of the catalogue's songs are not yet among the player's own.
class MoreSongsLabel : public Label {
public:
    MoreSongsLabel() : Label("", Theme::Body.Colored(Theme::Muted).Wrapped()) {}

    void Refresh() {
        const int count = SongManager::Instance().LockedSongCount();
        SetText(count <= 0 ? Text::Key("more_song") : Text::Key("xxx_more_songs").With(count));
    }
};

}  // namespace Tovrenix::Melodrift
