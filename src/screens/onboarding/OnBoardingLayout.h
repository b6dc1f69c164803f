#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

/// The welcome's pictures, in the order in which they come. All start inactive.
struct OnBoardingLayout {
    Node& hello;
    Node& welcome;
    Node& lesson;
    Node& ready;
    /// The record behind the offer.
    Node& decor;
    Node& firstSong;
    Label& lbNameSong;
    Label& lbAuthor;
    Button& play;
    /// Takes the rows of the other form of the offer.
    Node& firstSongList;

    static OnBoardingLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
