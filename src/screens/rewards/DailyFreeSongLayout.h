/*
 * Gives the popup references to the nodes it fills or listens to, which live in the tree under
 * `root`.
 */
#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

struct DailyFreeSongLayout {
    Label& title;
    Label& titleLabel;
    Label& authorLabel;
    Label& timeLabel;
    Button& playButton;

    static DailyFreeSongLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
