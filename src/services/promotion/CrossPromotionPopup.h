#pragma once

#include "kit/PopupController.h"

namespace Tovrenix::Melodrift {

/// Lists the banners of our other games, or says that there are none.
class CrossPromotionPopup : public PopupController {
public:
    CrossPromotionPopup();
};

}  // namespace Tovrenix::Melodrift
