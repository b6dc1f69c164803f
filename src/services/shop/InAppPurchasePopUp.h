#pragma once

#include "kit/PopupController.h"
#include "services/shop/ShopLayout.h"

namespace Tovrenix::Melodrift {

struct Message;

/// The diamond shop. It only shows and animates: `IAPManager` and `AdHelper` pay.
class InAppPurchasePopUp : public PopupController {
public:
    InAppPurchasePopUp();

    void OnEnableFS() override;

protected:
    void OnEnable() override;

private:
    void ShowVideoAds();
    void OnProductPurchased(const Message& message);
    void PlayDiamondEffect(const Node& from, int diamonds);

    ShopLayout ui = ShopLayout::Build(*this);
};

}  // namespace Tovrenix::Melodrift
