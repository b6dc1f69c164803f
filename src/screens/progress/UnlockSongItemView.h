#pragma once

#include "core/data/SongDataModel.h"
#include "engine/base/Signal.h"
#include "engine/text/Label.h"
#include "kit/Card.h"

namespace Tovrenix::Melodrift {

/// A song that has just become the player's, with a button named "play".
class UnlockSongItemView : public Card {
public:
    static constexpr float Height = 156;

    UnlockSongItemView();
    void SetSong(SongPtr shown);
    void Play();

    /// Just before the song is asked for. A popup closes itself here, so that it does not close the
    /// lives popup that the request may open.
    Signal<> onLeave;

private:
    Panel& cover;
    Label& lbSongTitle;
    Label& lbAuthor;
    SongPtr song;
};

}  // namespace Tovrenix::Melodrift
