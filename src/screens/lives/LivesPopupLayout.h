/*
 * Gives the controller direct references to popup nodes; Build fills the fields by position, so
 * their order matters there.
 */
#pragma once

#include <array>

#include "kit/RollingCounter.h"
#include "screens/lives/LivesExchangeItem.h"

namespace Tovrenix::Melodrift {

struct LivesPopupLayout {
    Node& heart;
    RollingCounter& lbCurrentLives;
    LivesExchangeItem& videoLivesExchangeItem;
    std::array<LivesExchangeItem*, 3> listLivesExchangeItem;

    static LivesPopupLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
