#pragma once

#include "engine/text/Label.h"
#include "kit/Card.h"
#include "kit/PillButton.h"
#include "services/shop/DiamondPack.h"

namespace Tovrenix::Melodrift {

/// One pack's row in the shop. Its button is named after the pack.
class DiamondIAPItem : public Card {
public:
    static constexpr float Height = 250;

    explicit DiamondIAPItem(const DiamondPack& pack);

    /// Hides the row when the configuration has no amount for its pack.
    void InitUI();

    Node& picture;

private:
    void BuyDiamond();

    const DiamondPack& pack;
    Label& lblQuantityDiamond;
    Node& lblDouble;
    PillButton& buyButton;
};

}  // namespace Tovrenix::Melodrift
