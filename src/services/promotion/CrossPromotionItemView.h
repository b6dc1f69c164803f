#pragma once

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "services/promotion/CrossPromotionManager.h"

namespace Tovrenix::Melodrift {

/// A row of a list, about 216 high, that promotes one of our other games. The whole row is the button
/// "promotion". It picks a game whenever it is shown or pressed.
class CrossPromotionItemView : public Button {
public:
    CrossPromotionItemView();

    /// False, and no change, when there is nothing to promote.
    bool Randomize();

protected:
    void OnEnable() override { Randomize(); }

private:
    void OnClickPlay();

    Sprite& icon;
    Label& lblTitle;
    std::optional<CrossPromotion> item;
    /// A late icon must not land beside the next game's title.
    Owner download;
};

}  // namespace Tovrenix::Melodrift
