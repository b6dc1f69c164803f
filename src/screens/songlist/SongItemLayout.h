#pragma once

#include "engine/draw/Sprite.h"
#include "engine/text/Icon.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

struct SongItemLayout {
    static constexpr float Height = 216;

    Button& card;
    Panel& cover;
    Sprite& coverPattern;
    Label& lbIndex;
    Node& bannerHot;
    Node& bannerNew;
    /// Holds the title, the author and the marks.
    Node& words;
    Label& lbSongTitle;
    Label& lbAuthor;
    /// Six children each: a filled mark at every even index, and the empty one for its place after it.
    Node& starImages;
    Node& crownImages;
    Button& favoritebtn;
    Node& favoritebtnActive;
    Button& btnPlaySong;
    Button& btnEndless;

    static SongItemLayout Build(Node& root);

    /// Makes room for the endless button beside the play button, or takes it away.
    void ShowEndless(bool unlocked) const;
    /// The same song always gets the same colours and pattern.
    void PaintCover(int songNumber) const;
};

}  // namespace Tovrenix::Melodrift
