/*
 * Gathers references to nodes that Build adds under `root`, so a layout must not be used after
 * those nodes are gone.
 */
#pragma once

#include "kit/Amount.h"
#include "kit/PopupFrame.h"
#include "services/shop/DiamondIAPItem.h"

namespace Tovrenix::Melodrift {

struct ShopLayout {
    PopupFrame& frame;
    Table& column;
    Amount& balance;
    /// By `StorePackage`.
    std::vector<DiamondIAPItem*> packs;
    Button& videoButton;
    Amount& videoReward;

    static ShopLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
