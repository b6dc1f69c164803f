#pragma once

#include "engine/widgets/Button.h"
#include "services/promotion/CrossPromotionManager.h"

namespace Tovrenix::Melodrift {

/// A game's banner in the popup, named by its tracking code. Its title shows until the picture arrives.
class CrossPromotionButton : public Button {
public:
    static constexpr float Height = 330;

    CrossPromotionButton(const CrossPromotion& item, Fill placeholder);
};

}  // namespace Tovrenix::Melodrift
