#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

struct DailyRewardLayout {
    Node& gift;
    Label& day;
    // Each of these four is hidden through its parent, which also holds its picture.
    Label& diamondsTodayText;
    Label& livesTodayText;
    Label& diamondsTomorrowText;
    Label& livesTomorrowText;
    Node& tomorrow;
    Button& claim;

    static DailyRewardLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
