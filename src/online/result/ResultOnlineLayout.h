#pragma once

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

class ResultOnlineItemView;

/// The parts of a battle's result panel that its controller works with.
struct ResultOnlineLayout {
    static constexpr int Rows = 4;

    Sprite& emblem;
    Label& lbStatusGame;
    Label& songTitle;
    std::vector<ResultOnlineItemView*> listItem;
    Button& home;
    Button& playAgain;

    static ResultOnlineLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
